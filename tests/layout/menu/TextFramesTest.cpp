// Every guide, story, help and credits text of every language, laid out by the game's
// own text zone with the game's font on the screen that shows it, must stay inside the
// frame its picture draws for it: within the scroll's inked border, the help sheet's
// inner rule or the book page's inner border, off the book's spine, the corner
// flourishes and the page's picture, and not cut off by its own box.

#include "MenuFixture.h"
#include "layout/games/level/gHelp.h"
#include "layout/items/gTextZone.h"

#include <QImage>

#include <optional>
#include <string>
#include <vector>

namespace {

using menu_test::MenuFixture;

// Where the pictures leave room for text, measured on the pictures, a few pixels inside
// every border and its rounded corners.
namespace frames {
// The guide's scroll ("info2", 600 x 86), from its corner: right of the bird, inside
// the inked border (x 21..573, y 8..75), which stops short of the rods.
const QRect scroll(QPoint(80, 11), QPoint(567, 72));
// The help sheet ("info", 246 x 607), from its corner: inside its inner rule (x 11..233)
// and above its two buttons.
const QRect helpSheet(QPoint(14, 14), QPoint(230, 488));
// The open book of the menus: each page inside the inner border the story's page
// draws (x 218..506 and 540..828), so off the spine at 523, and above the buttons.
const QRect leftPage(QPoint(222, 154), QPoint(502, 628));
const QRect rightPage(QPoint(544, 154), QPoint(824, 628));
} // namespace frames

// Parts of the picture that text must leave free.
struct KeepOut {
    const char* what;
    QRect place;
};
// The book's four corner flourishes.
const KeepOut kFlourishes[] = {
    {"the top-left flourish", QRect(QPoint(219, 129), QPoint(269, 195))},
    {"the top-right flourish", QRect(QPoint(781, 149), QPoint(847, 199))},
    {"the bottom-left flourish", QRect(QPoint(199, 619), QPoint(265, 669))},
    {"the bottom-right flourish", QRect(QPoint(777, 623), QPoint(827, 689))}};
// The story's volcano in its gilt oval on the right page, and the worlds' emblems.
const KeepOut kStoryPictures[] = {
    {"the volcano picture", QRect(QPoint(596, 424), QPoint(814, 574))},
    {"the worlds' emblems", QRect(QPoint(236, 578), QPoint(824, 606))}};

enum class Frame { Scroll, HelpSheet, LeftPage, RightPage };

// One text as a screen shows it: the dictionary id of the text the zone shows (perhaps
// with more around it), the action that opens the screen, and the frame it belongs in.
struct Framed {
    std::string id;
    std::string screen;
    Frame frame;
};

std::vector<Framed> bookTexts() {
    std::vector<Framed> all{
        {"info.story1", "STORY", Frame::LeftPage},
        {"info.story2", "STORY", Frame::RightPage},
        {"credits.development", "CREDITS", Frame::LeftPage},
        {"credits.artwork", "CREDITS", Frame::RightPage},
    };
    for (int page = 1; page <= 6; ++page) {
        const std::string id = "help" + std::to_string(page);
        const std::string screen = "HELP" + std::to_string(page);
        all.push_back({id + "_1", screen, Frame::LeftPage});
        all.push_back({id + "_2", screen, Frame::RightPage});
    }
    return all;
}

// The painted pixels of a zone's text, laid out by a zone of the same kind at the same
// width with no limit below: what the zone would show if it were tall enough.
QImage inkOf(const items::gTextZone& zone) {
    constexpr int kTall = 1200;
    QImage sheet(zone.width(), kTall, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::transparent);
    items::gTextZone copy(zone.alignment(), zone.width(), kTall, zone.text(), zone.font(),
                          Qt::black);
    copy.render(&sheet, QPoint(), QRegion(), QWidget::DrawChildren);
    return sheet;
}

bool inked(const QImage& ink, int x, int y) {
    return qAlpha(ink.pixel(x, y)) > 0x30;
}

// The bounding box of the ink that lies inside `area` (zone coordinates).
QRect inkWithin(const QImage& ink, const QRect& area) {
    const QRect clipped = area.intersected(ink.rect());
    QRect found;
    for (int y = clipped.top(); y <= clipped.bottom(); ++y)
        for (int x = clipped.left(); x <= clipped.right(); ++x)
            if (inked(ink, x, y))
                found |= QRect(x, y, 1, 1);
    return found;
}

std::string span(const QRect& r) {
    return QStringLiteral("x %1..%2, y %3..%4")
        .arg(r.left())
        .arg(r.right())
        .arg(r.top())
        .arg(r.bottom())
        .toStdString();
}

class TextFramesTest : public MenuFixture, public ::testing::WithParamInterface<const char*> {
protected:
    QString language() const { return QString::fromLatin1(GetParam()); }

    // The visible zone that shows the text of `id`, or null.
    items::gTextZone* zoneShowing(QWidget* top, const QString& id) {
        const QString text = items::gTextZone::stripIndentation(service().getText(id));
        for (auto* zone : top->findChildren<items::gTextZone*>())
            if (zone->isVisibleTo(top) && zone->text().contains(text))
                return zone;
        return nullptr;
    }

    // The frame the zone's text belongs in, in the screen's coordinates.
    static QRect frameOf(Frame frame, const items::gTextZone& zone, QWidget* top,
                         const std::optional<QPixmap>& scrollPicture) {
        switch (frame) {
        case Frame::Scroll:
            for (auto* label :
                 zone.parentWidget()->findChildren<items::gLabel*>(Qt::FindDirectChildrenOnly))
                if (label->isVisibleTo(top) &&
                    menu_test::samePicture(label->icon(), scrollPicture) &&
                    label->geometry().contains(zone.geometry().topLeft()))
                    return frames::scroll.translated(label->mapTo(top, QPoint(0, 0)));
            return {};
        case Frame::HelpSheet:
            return frames::helpSheet.translated(zone.parentWidget()->mapTo(top, QPoint(0, 0)));
        case Frame::LeftPage:
            return frames::leftPage;
        case Frame::RightPage:
            return frames::rightPage;
        }
        return {};
    }

    // What the page's own picture covers: the opaque part of a picture shown on the
    // same page as the text (the help book's drawings), in the screen's coordinates.
    static std::vector<KeepOut> picturesBeside(const items::gTextZone& zone, QWidget* top) {
        std::vector<KeepOut> found;
        for (auto* label :
             zone.parentWidget()->findChildren<items::gLabel*>(Qt::FindDirectChildrenOnly)) {
            const auto icon = label->icon();
            if (!icon || !label->isVisibleTo(top) || label->geometry() == top->rect())
                continue;
            const QImage picture = icon->toImage().scaled(label->size());
            QRect opaque;
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x)
                    if (qAlpha(picture.pixel(x, y)) > 0x80)
                        opaque |= QRect(x, y, 1, 1);
            if (!opaque.isEmpty())
                found.push_back(
                    {"the page's picture", opaque.translated(label->mapTo(top, QPoint(0, 0)))});
        }
        return found;
    }

    // Lays the text out where `top` shows it and says where it leaves its frame.
    void check(QWidget* top, const Framed& text) {
        ASSERT_NE(top, nullptr);
        const std::string name = text.id + " in " + GetParam() + " (" + text.screen + ")";
        items::gTextZone* zone = zoneShowing(top, QString::fromStdString(text.id));
        ASSERT_NE(zone, nullptr) << name << ": not shown";
        const QImage ink = inkOf(*zone);
        const QRect all = inkWithin(ink, ink.rect());
        ASSERT_FALSE(all.isEmpty()) << name << ": nothing painted";

        EXPECT_LE(all.bottom(), zone->height() - 1)
            << name << ": cut off " << all.bottom() + 1 - zone->height() << " px below its box ("
            << zone->height() << " high)";

        const QPoint at = zone->mapTo(top, QPoint(0, 0));
        const QRect onScreen = all.translated(at);
        const QRect frame =
            frameOf(text.frame, *zone, top, service().images.getIcon(QStringLiteral("info2")));
        ASSERT_FALSE(frame.isEmpty()) << name << ": no frame found";
        const struct {
            const char* side;
            int by;
        } sides[] = {{"left", frame.left() - onScreen.left()},
                     {"right", onScreen.right() - frame.right()},
                     {"top", frame.top() - onScreen.top()},
                     {"bottom", onScreen.bottom() - frame.bottom()}};
        for (const auto& side : sides)
            EXPECT_LE(side.by, 0) << name << ": leaves its frame by " << side.by << " px on the "
                                  << side.side << " (text " << span(onScreen) << ", frame "
                                  << span(frame) << ")";

        std::vector<KeepOut> keepOut;
        if (text.frame == Frame::LeftPage || text.frame == Frame::RightPage) {
            keepOut.assign(std::begin(kFlourishes), std::end(kFlourishes));
            if (text.screen == "STORY")
                keepOut.insert(keepOut.end(), std::begin(kStoryPictures), std::end(kStoryPictures));
            const std::vector<KeepOut> pictures = picturesBeside(*zone, top);
            keepOut.insert(keepOut.end(), pictures.begin(), pictures.end());
        }
        for (const KeepOut& part : keepOut) {
            const QRect over = inkWithin(ink, part.place.translated(-at));
            // The smaller way out of the part is how far the text reaches into it.
            EXPECT_TRUE(over.isEmpty())
                << name << ": lies " << std::min(over.width(), over.height()) << " px over "
                << part.what << " (" << span(over.translated(at)) << ")";
        }
    }

    // Opens the screen of the action and checks the text there.
    void checkOn(const Framed& text) {
        go(QString::fromStdString(text.screen));
        check(screen(), text);
    }
};

TEST_P(TextFramesTest, EveryGuideStoryHelpAndCreditsTextStaysInItsFrame) {
    service().language = language();
    // A new player: the guide on the main menu, the players' list and the editor.
    checkOn({"help1", "MAIN", Frame::Scroll});
    checkOn({"help2", "PROFILES", Frame::Scroll});
    checkOn({"help3", "PLAYER1", Frame::Scroll});
    for (const Framed& text : bookTexts())
        checkOn(text);
    // The help sheet of each game (the boss's is the fifth), as its HELP button opens it.
    for (int mode = 2; mode <= 5; ++mode) {
        level::gHelp sheet(mode, service());
        sheet.setVisible(true);
        for (const char* side : {"_1", "_2"})
            check(&sheet, {"help" + std::to_string(mode) + side, "help sheet", Frame::HelpSheet});
    }
    level::gHelp sliding(5, service(), nullptr, QStringLiteral("free.sliding"));
    sliding.setVisible(true);
    for (const char* side : {"_1", "_2"})
        check(&sliding, {std::string("free.sliding") + side, "help sheet", Frame::HelpSheet});
    // The guide on the map and on a first game, and then with the hints' manual.
    createPlayer(1, QStringLiteral("Rowan"));
    checkOn({"help4", "LEVELS", Frame::Scroll});
    go(QStringLiteral("LEVEL_1"));
    checkOn({"help5", "CHEST_1", Frame::Scroll});
    service().profile.insert(QStringLiteral("hints"), QStringLiteral("1"));
    service().profile.insert(QStringLiteral("hints_man"), QStringLiteral("N"));
    checkOn({"help8", "CHEST_1", Frame::Scroll});
    // A world won without the pieces its boss waits for: the map says how many are found.
    QStringList prc, cmp;
    for (int n = 0; n < 80; ++n) {
        for (int k = 0; k < 3; ++k)
            prc << QLatin1String(n < 10 ? "1" : "0");
        cmp << QLatin1String(n < 10 ? "gold" : "none");
    }
    dao().saveLevelResult(1, prc.join(','), QStringLiteral("12.5"), cmp.join(','), prc.join(','),
                          QStringLiteral("3,0,0,0,0,0,0,0"), 1000, 100);
    service().loadProfile();
    checkOn({"help6", "LEVELS", Frame::Scroll});
    service().language = QStringLiteral("EN");
}

INSTANTIATE_TEST_SUITE_P(Languages, TextFramesTest, ::testing::Values("EN", "FR", "NL"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
