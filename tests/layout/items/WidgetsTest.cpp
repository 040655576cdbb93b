/*
 * Exercises the small building blocks of the screens one at a time: text clean-up, grid dragging,
 * mouse reports, button looks, stacking order and late decoding of backgrounds. The widgets are
 * built directly, without the program's main window, and driven by synthetic mouse events, direct
 * calls or a grab. Tests that need an AppService declare a ScopedDataHome before it, so that the
 * service is destroyed first and the home last. Pictures are told apart by cache key where
 * identity matters and by pixels where the drawn result does.
 */
#include "layout/gui/ComponentMover.h"
#include "layout/gui/MouseLooks.h"
#include "layout/items/gLabel.h"
#include "layout/items/gPanel.h"
#include "layout/items/gTextZone.h"
#include "services/AppService.h"
#include "support/MouseRecorder.h"
#include "support/TestSupport.h"
#include "util/console/Console.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>

namespace {

// Each call makes a pixmap with a cache key of its own, while copies of one pixmap share theirs.
// The look tests rely on this to tell which of two pictures a label holds.
QPixmap filled(QColor c) {
    QImage image(40, 20, QImage::Format_ARGB32);
    image.fill(c);
    return QPixmap::fromImage(image);
}

} // namespace

TEST(gTextZone, RemovesRunsOfTwelveBlanks) {
    // Only whole runs of twelve go: 11 blanks stay, 13 leave one, and 24 count as two runs and
    // vanish. The case with line breaks shows that a run goes on every line, not just at the start
    // of the text.
    const QString twelve(12, QLatin1Char(' '));
    const struct {
        QString in;
        QString out;
    } cases[] = {
        {twelve + "word", "word"},
        {QString(11, ' ') + "word", QString(11, ' ') + "word"},
        {QString(13, ' ') + "word", " word"},
        {"a\n" + twelve + "b\n" + twelve + "c", "a\nb\nc"},
        {QString(24, ' ') + "x", "x"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(items::gTextZone::stripIndentation(c.in), c.out) << c.in.toStdString();

    // The constructor strips its text as well, and the zone comes out 120 high although no such
    // height is passed in.
    items::gTextZone zone(1, 300, 0, twelve + "shown", QFont(), Qt::red);
    EXPECT_EQ(zone.text(), QStringLiteral("shown"));
    EXPECT_EQ(zone.size(), QSize(300, 120));
}

// Halves round away from zero, the same in both directions: 14 goes to 10 and 15 to 20, -14 to -10
// and -15 to -20. With a grid of 1 the distance stays as it is.
TEST(ComponentMover, SnapsDragsToTheGrid) {
    const struct {
        int d, snap, moved;
    } cases[] = {
        {14, 10, 10}, {15, 10, 20}, {-15, 10, -20}, {-14, 10, -10},
        {0, 10, 0},   {7, 1, 7},    {-7, 1, -7},
    };
    for (const auto& c : cases)
        EXPECT_EQ(gui::ComponentMover::snapped(c.d, c.snap), c.moved) << c.d << " / " << c.snap;
}

TEST(ComponentMover, DragsTheDestinationWithTheMouse) {
    QWidget table;
    table.resize(400, 300);
    // The table owns the piece as its parent, so nothing deletes it here.
    auto* piece = new QWidget(&table);
    piece->setGeometry(50, 60, 100, 100);
    gui::ComponentMover mover;
    mover.setSnapSize(QSize(10, 10));
    mover.attachComponents({piece});
    table.show();

    QTest::mousePress(piece, Qt::LeftButton, {}, QPoint(10, 10));
    // The move names no button of its own and lists the left one as held, as Qt reports a drag.
    // From the press at (10, 10) it covers 14 by 15, which snaps to 10 by 20, so the piece goes
    // from (50, 60) to (60, 80).
    QMouseEvent move(QEvent::MouseMove, QPointF(24, 25), QPointF(24, 25), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(piece, &move);
    EXPECT_EQ(piece->pos(), QPoint(60, 80));
    QTest::mouseRelease(piece, Qt::LeftButton, {}, QPoint(14, 15));
    // After the release the piece must have no cursor of its own left over from the drag.
    EXPECT_FALSE(piece->testAttribute(Qt::WA_SetCursor));

    // A press inside the insets starts nothing.
    mover.setDragInsets(QMargins(20, 20, 20, 20));
    // (5, 5) lies within the 20-pixel inset. Had the drag begun, the 35 pixels to (40, 40) would
    // have moved the piece.
    QTest::mousePress(piece, Qt::LeftButton, {}, QPoint(5, 5));
    QMouseEvent move2(QEvent::MouseMove, QPointF(40, 40), QPointF(40, 40), Qt::NoButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(piece, &move2);
    EXPECT_EQ(piece->pos(), QPoint(60, 80));
}

TEST(gLabel, ReportsPressReleaseAndClickToItsListener) {
    // Declared before the label so that it outlives it, since the label reports to it.
    testing_support::MouseRecorder recorder;
    items::gLabel label(Qt::AlignCenter, &recorder, QStringLiteral("MAIN"), QStringLiteral("Go"),
                        QFont(), Qt::red, Qt::black);
    label.resize(100, 30);
    label.show();
    QTest::mouseClick(&label, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(recorder.seen, (QStringList{"pressed", "released", "clicked"}));
    // The action doubles as the object name, by which other tests identify a label.
    EXPECT_EQ(label.objectName(), QStringLiteral("MAIN"));

    // Without a listener a label lets the mouse through to what lies under it.
    items::gLabel caption(Qt::AlignLeft, QStringLiteral("x"), QFont(), Qt::red, Qt::black);
    EXPECT_TRUE(caption.testAttribute(Qt::WA_TransparentForMouseEvents));
}

TEST(gLabel, ButtonLookFollowsHoverPressAndLeave) {
    testing_support::ScopedDataHome home;
    services::AppService service(1024, 768, nullptr);
    const QPixmap normal = filled(Qt::blue);
    const QPixmap hover = filled(Qt::yellow);
    // The lit picture and colour are passed ahead of the ones at rest in neither pair alike: hover
    // comes before normal, and darkRed, the lit colour, before red.
    items::gLabel button(false, -1, hover, normal, nullptr, QStringLiteral("MAIN"),
                         QStringLiteral("Go"), service.font(16), service.darkRed, service.red);
    const gui::MouseEvent event{&button, 1, 1, Qt::LeftButton};

    EXPECT_EQ(button.icon()->cacheKey(), normal.cacheKey());
    EXPECT_EQ(button.textColor(), service.red);

    gui::setMouseState(service, event, QStringLiteral("on"));
    EXPECT_EQ(button.icon()->cacheKey(), hover.cacheKey());
    EXPECT_EQ(button.textColor(), service.darkRed);

    // Pressing keeps the hover look, so "down" expects the same picture and colour as "on".
    gui::setMouseState(service, event, QStringLiteral("down"));
    EXPECT_EQ(button.icon()->cacheKey(), hover.cacheKey());
    EXPECT_EQ(button.textColor(), service.darkRed);

    gui::setMouseState(service, event, QStringLiteral("off"));
    EXPECT_EQ(button.icon()->cacheKey(), normal.cacheKey());
    EXPECT_EQ(button.textColor(), service.red);

    // An unknown state name must leave the colour that "off" has just set.
    gui::setMouseState(service, event, QStringLiteral("sideways"));
    EXPECT_EQ(button.textColor(), service.red);

    // The "hover as normal" flag shows the lit picture all the time.
    items::gLabel lit(true, -1, hover, normal, nullptr, QString(), QString(), service.font(16),
                      service.darkRed, service.red);
    EXPECT_EQ(lit.icon()->cacheKey(), hover.cacheKey());
}

TEST(gPanel, ChildrenAddedEarlierLieOnTop) {
    testing_support::ScopedDataHome home;
    services::AppService service(1024, 768, nullptr);
    items::gPanel panel(service);
    // The panel becomes the parent of what it is given and so deletes it.
    auto* first = panel.add(new QWidget, 0, 0, 50, 50);
    auto* second = panel.add(new QWidget, 0, 0, 50, 50);
    panel.show();
    EXPECT_EQ(panel.childAt(10, 10), first);
    const auto children = panel.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // Qt keeps children from bottom to top, so the one added later must come earlier in the list.
    EXPECT_LT(children.indexOf(second), children.indexOf(first));
    auto* hidden = new QWidget;
    // Adding must not show a child that was hidden beforehand.
    hidden->hide();
    panel.add(hidden, 0, 0, 10, 10);
    EXPECT_TRUE(hidden->isHidden());
    EXPECT_EQ(panel.size(), QSize(1024, 768));
}

// A screen is built while the one it replaces still shows: what it shares with that one
// it takes at once, what is not decoded yet waits for its first paint.
TEST(gPanel, BackgroundsNotDecodedYetWaitForThePanelsFirstPaint) {
    testing_support::ScopedDataHome home;
    services::AppService service(1024, 768, nullptr);
    const auto decoded = [&service](const char* name) {
        // While this object lives, getIcon only hands out pictures already decoded, so asking does
        // not change the answer. It ends with the lambda.
        const services::ImageService::OnlyDecoded onlyDecoded;
        return service.images.getIcon(QString::fromLatin1(name));
    };
    ASSERT_FALSE(decoded("story"));
    // Decoded ahead of time, to stand beside "story", which is not.
    const auto button = service.images.getIcon(QStringLiteral("btn"));
    ASSERT_TRUE(button && decoded("btn"));

    console::Capture console;
    items::gPanel panel(service);
    panel.addBackground(QStringLiteral("story"), panel.rect());
    panel.addBackground(QStringLiteral("no_such_picture"), panel.rect());
    panel.addBackground(QStringLiteral("btn"), QRect(10, 10, 190, 45));
    EXPECT_FALSE(decoded("story"));
    EXPECT_TRUE(console.lines().isEmpty()) << console.lines().join(' ').toStdString();

    // A grab paints the panel without showing it, and that first paint is what decodes "story".
    const QImage shown = panel.grab().toImage();
    const auto story = decoded("story");
    ASSERT_TRUE(story);
    // the volcano's disc, opaque, and the button drawn over the page
    const QImage storyPixels = story->toImage().scaled(panel.size());
    EXPECT_EQ(shown.pixel(700, 500), storyPixels.pixel(700, 500));
    // The button lies at (10, 10), so the panel's (105, 32) is the picture's own (95, 22).
    EXPECT_EQ(shown.pixel(10 + 95, 10 + 22), button->toImage().pixel(95, 22));
    EXPECT_EQ(console.lines(), QStringList{"Couldn't find file: icons/no_such_picture.png"});
}
