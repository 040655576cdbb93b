/*
 * Turns a manifest entry into its picture by reading the entry's path: the first folder picks a
 * family, and the file name without its extension picks the painter and the variant. renderEntry
 * sets the render scale, calls dispatch, then checks the pixel size and device pixel ratio of what
 * came back. A path for which no branch returns ends in an exception.
 */
#include "Painters.h"

#include "Families.h"
#include "Paint.h"
#include "Worlds.h"

#include <QRegularExpression>

#include <stdexcept>

namespace imagegen {

namespace {

QImage dispatch(const ManifestEntry& e) {
    const QString path = e.path;
    const QSize size = e.size;
    const QStringList parts = path.split(QLatin1Char('/'));
    QString name = parts.last();
    name.truncate(name.lastIndexOf(QLatin1Char('.')));
    const QString family = parts.first();

    // The beside flag is tested before the family, so such an entry is known by its three names
    // alone and any other name falls through to the throw.
    if (e.beside) {
        if (name == QLatin1String("title"))
            return paintTitle(size);
        if (name == QLatin1String("splash"))
            return paintSplash(size);
        if (name == QLatin1String("cindermoor")) // the desktop's icon for the launcher
            return paintProp(QStringLiteral("app_"), size);
    } else if (family == QLatin1String("icons")) {
        static const QRegularExpression buttons(QStringLiteral(
            "^(btn|btn2|paragraph|btnl|btnr|help|reset|undo|redo|preview|point_\\w+)_?$"));
        static const QRegularExpression marks(
            QStringLiteral("^(gold_|silver_|bronze_|none_?|tick_|cursor_{0,2})$"));
        static const QRegularExpression tutorial(QStringLiteral("^help([1-7])$"));
        static const QRegularExpression backdrops(QStringLiteral(
            "^(bg|book|panel|panel_end|highscores|profiles|story|the_end_m|the_end_f)$"));
        static const QRegularExpression frames(QStringLiteral(
            "^(dialog|info|info2|ach_bg|boxes|game_?|bonus[12]|timeoverlay|clock|boss[34]?)$"));
        // The patterns are anchored at both ends, so help3 is a tutorial page while help and help_
        // are buttons. An icon name that matches none of them goes to paintProp and so doesn't
        // reach the throw below.
        if (const auto m = tutorial.match(name); m.hasMatch())
            return paintTutorialPage(m.captured(1).toInt(), size);
        if (name == QLatin1String("levels"))
            return paintLevelMap(size);
        if (buttons.match(name).hasMatch())
            return paintButton(name, size);
        if (marks.match(name).hasMatch())
            return paintMark(name, size);
        if (backdrops.match(name).hasMatch())
            return paintBackdrop(name, size);
        if (frames.match(name).hasMatch())
            return paintFrame(name, size);
        return paintProp(name, size);
    } else if (family == QLatin1String("ach")) {
        static const QRegularExpression ach(QStringLiteral("^ach(\\d+)(_?)$"));
        if (const auto m = ach.match(name); m.hasMatch())
            return paintAchievement(m.captured(1).toInt(), !m.captured(2).isEmpty(), size);
    } else if (family == QLatin1String("chars")) {
        return paintCharacter(name, size);
    } else if (family == QLatin1String("avat") && parts.size() >= 3) {
        const int doll = parts[1].toInt();
        if (parts.size() == 4 && parts[2] == QLatin1String("gifts"))
            return paintGift(doll, name, size);
        if (name == QLatin1String("doll") || name == QLatin1String("doll_"))
            return paintDoll(doll, name.endsWith(QLatin1Char('_')), size);
        const bool glowing = name.endsWith(QLatin1Char('_'));
        return paintGear(doll, glowing ? name.chopped(1) : name, size, glowing);
    } else if (family == QLatin1String("elem") && parts.size() == 3) {
        // The number begins at the fifth character of the folder name; toInt gives 0 if the rest
        // isn't a number.
        const int w = parts[1].mid(4).toInt();
        static const QRegularExpression piece(QStringLiteral("^p_r([1-5])_c([1-5])$"));
        if (const auto m = piece.match(name); m.hasMatch())
            return puzzlePiece(w, m.captured(1).toInt(), m.captured(2).toInt(), size);
        // Three underscores must be tested first, because such a name also ends in one and would
        // otherwise become a badge.
        if (name.endsWith(QLatin1String("___")))
            return bossPortrait(w, size);
        return elementBadge(w, size, !name.endsWith(QLatin1Char('_')));
    } else if (family == QLatin1String("match")) {
        return paintMatchCard(name, size);
    } else if (family == QLatin1String("skins") && parts.size() >= 3) {
        const int w = worldOfSkin(parts[1]);
        if (parts.size() == 4 && parts[2] == QLatin1String("pipe")) {
            // The underscore has to go before toInt: 7_ becomes code 7 with lit true, while toInt
            // on the whole name would give 0, the tile open on all four sides.
            const bool lit = name.endsWith(QLatin1Char('_'));
            return paintPipeTile(w, (lit ? name.chopped(1) : name).toInt(), size, lit);
        }
        if (parts.size() == 4 && parts[2] == QLatin1String("cross"))
            return paintCrossTile(w, name, size);
        if (name.startsWith(QLatin1String("bg")))
            return paintBoardBack(w, name, size);
        return paintBinaryTile(w, name, size);
    }
    throw std::runtime_error("no painter for " + path.toStdString());
}

} // namespace

QImage renderEntry(const ManifestEntry& entry, int scale) {
    // Must be in place before dispatch, since newCanvas sizes its pictures by the current scale.
    // Being a local object, it ends on return and also when a painter throws.
    const RenderScale units(scale);
    QImage image = dispatch(entry);
    // A 60 x 60 entry at scale 2 must come back as 120 x 120 pixels with ratio 2.
    if (image.size() != entry.size * scale || image.devicePixelRatio() != scale)
        throw std::runtime_error("painter gave " + entry.path.toStdString() +
                                 " the wrong size at scale " + std::to_string(scale));
    return image;
}

} // namespace imagegen
