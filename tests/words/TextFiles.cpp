/*
 * Gives the text tests their two sides: the texts held in the XML files, and the ids the program
 * asks for. The texts are read by turning an id and a language into an XPath expression and
 * evaluating it on one of three documents, which load() must have parsed before. The ids come from
 * a list kept by hand and from a search through the source files. The list of offered languages
 * stands apart, as it reads the dictionary itself and needs no load().
 */
#include "TextFiles.h"

#include "services/Languages.h"
#include "util/files/ProgramFiles.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

namespace words {

// Worked out at the first call and kept for the rest of the run, so a later change to the
// dictionary is not seen.
const QStringList& languages() {
    // The game offers a language as soon as its title is in the dictionary: from then
    // on every text must be there too.
    static const QStringList codes = [] {
        pugi::xml_document dictionary;
        dictionary.load_file(textFile(QStringLiteral("dictionary.xml")).toLocal8Bit().constData());
        // If the file or the row is absent this is a null node. Pugixml lets a null node be asked
        // for children and text and answers with nothing, so the list then comes out empty without
        // a crash.
        const pugi::xml_node title =
            dictionary.select_node("results_table/row[@id='title']").node();
        QStringList offered;
        for (const services::Language& l : services::allLanguages()) {
            // The language's code is the name of the element inside the row. An element that is
            // there but empty counts as not offered, the same as a missing one.
            if (!title.child(l.code.toLatin1().constData()).text().empty())
                offered << l.code;
        }
        return offered;
    }();
    return codes;
}

// Takes the bare file name, as "story.xml", and is the one place that knows the folder.
QString textFile(const QString& name) {
    return files::beside(QStringLiteral("res/xml/") + name);
}

namespace {

bool parse(pugi::xml_document& document, const QString& name, QString* error) {
    const QByteArray path = textFile(name).toLocal8Bit();
    const pugi::xml_parse_result result = document.load_file(path.constData());
    // The caller may pass null when only the outcome matters. The offset is pugixml's position in
    // the file's data, not a line number.
    if (!result && error)
        *error = name + QStringLiteral(": ") + QString::fromUtf8(result.description()) +
                 QStringLiteral(" at offset ") + QString::number(result.offset);
    return bool(result);
}

// For "menu.save" and "IMG" this gives results_table/row[@id='menu.save']/IMG. The id stands
// between single quotes, so it must not contain one itself.
QString rowPath(const QString& id, const QString& child) {
    return QStringLiteral("results_table/row[@id='") + id + QStringLiteral("']/") + child;
}

} // namespace

// Stops at the first file that fails, so the error names that one and the files after it are not
// read.
bool TextFiles::load(QString* error) {
    return parse(dictionary_, QStringLiteral("dictionary.xml"), error) &&
           parse(story_, QStringLiteral("story.xml"), error) &&
           parse(props_, QStringLiteral("props.xml"), error);
}

// The answer is the text of the first match, or an empty string when nothing matches. A missing
// row and an empty text thus look the same to the caller. Pugixml takes and gives UTF-8 here,
// hence the conversion on the way in and out.
QString lookup(const pugi::xml_document& document, const QString& expression) {
    const QByteArray utf8 = expression.toUtf8();
    const pugi::xpath_query query(utf8.constData());
    return QString::fromStdString(query.evaluate_string(document));
}

QString TextFiles::text(const QString& id, const QString& language) const {
    return lookup(dictionary_, rowPath(id, language));
}

// Story rows have the page number as their id, so page 3 is looked up as row[@id='3'].
QString TextFiles::storyText(int page, const QString& language) const {
    return lookup(story_, rowPath(QString::number(page), language));
}

QString TextFiles::storyImage(int page) const {
    return lookup(story_, rowPath(QString::number(page), QStringLiteral("IMG")));
}

QString TextFiles::setting(const QString& key) const {
    return lookup(props_, QStringLiteral("settings/") + key);
}

// Covers ids that are joined at run time, such as "menu." and "gold", which a search for whole
// literals cannot find. The loops must follow the ranges the game uses: a seventeenth achievement,
// for instance, needs the last one raised from 16 to 17.
QStringList programTextIds() {
    QStringList ids{// shell, main menu, title and story screens
                    "title", "confirm.exit", "menu.open", "menu.exit", "fullscreen", "mouse",
                    "menu.yes", "menu.no", "menu.close", "menu.start", "menu.continiue",
                    "menu.achievements", "menu.players", "menu.highscores", "menu.help",
                    "menu.story", "menu.credits", "menu.back", "menu.completed", "lbl.totalscore",
                    "lbl.totaltime", "menu.welcome", "menu.new", "info.story1", "info.story2",
                    // profiles, levels, games, results
                    "confirm.delete", "confirm.nickname", "confirm.profile", "menu.back2",
                    "menu.back3", "menu.binary", "menu.bonus", "menu.delete", "menu.effect",
                    "menu.fail", "menu.final", "menu.level", "menu.levels", "menu.match",
                    "menu.more", "menu.nickname", "menu.pipes", "menu.profiles", "menu.save",
                    "menu.score", "menu.settings", "menu.sound", "menu.status", "menu.timed",
                    "menu.victory", "menu.achievement", "info.bag", "info.rsg", "gift.gear",
                    "gift.puzz", "lbl.levelscore", "lbl.leveltime"};
    // "menu." + the medal of a level
    for (const char* medal : {"none", "bronze", "silver", "gold"})
        ids << QStringLiteral("menu.") + QLatin1String(medal);
    // the countdown: "info.rsg" + 0..4
    for (int n = 0; n <= 4; ++n)
        ids << QStringLiteral("info.rsg") + QString::number(n);
    // the guides
    for (int n = 1; n <= 8; ++n)
        ids << QStringLiteral("help") + QString::number(n);
    // tutorial pages 1..6 (and the in-game help panels, pages 2..5)
    for (int page = 1; page <= 6; ++page)
        for (const char* ending : {"_1", "_2"})
            ids << QStringLiteral("help") + QString::number(page) + QLatin1String(ending);
    // the free sliding picture's help panel
    ids << QStringLiteral("free.sliding_1") << QStringLiteral("free.sliding_2");
    // the description zone at rest and the sixteen achievements
    for (int k = 0; k <= 16; ++k)
        ids << QStringLiteral("achievement") + QString::number(k);
    return ids;
}

// Searches plain text and does not parse C++, so an id inside a comment is found as well. A call
// whose argument is joined from parts does not match, because the closing bracket must follow the
// literal.
QStringList sourceTextIds(const QString& sourceDir) {
    // getText("id") with the literal wrapped in any of Qt's string makers, and
    // standalone dotted ids of the text families.
    static const QRegularExpression call(QStringLiteral(
        R"re(getText\(\s*(?:(?:QStringLiteral|QLatin1String|QString::fromLatin1|QString::fromUtf8|)re"
        R"re(QString)\s*\(\s*u?"([^"]*)"\s*\)|u?"([^"]*)")\s*\))re"));
    // Finds ids that are stored first and looked up later. At least one character must follow the
    // dot, so the bare prefix "menu." is passed over, and families without a listed prefix, such
    // as "achievement3", are left to the other pattern.
    static const QRegularExpression dotted(
        QStringLiteral(R"re("((?:menu|lbl|info|gift|confirm)\.[a-z0-9_.]+)")re"));
    QStringList ids;
    QDirIterator it(sourceDir, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        // A file that cannot be opened adds no ids and does not stop the search.
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString source = QString::fromUtf8(file.readAll());
        for (auto calls = call.globalMatch(source); calls.hasNext();) {
            const QRegularExpressionMatch match = calls.next();
            // Group 1 holds a literal inside a string maker, group 2 a bare one; only one of them
            // takes part in a match.
            ids << (match.hasCaptured(1) ? match.captured(1) : match.captured(2));
        }
        for (auto literals = dotted.globalMatch(source); literals.hasNext();)
            ids << literals.next().captured(1);
    }
    // getText("menu.save") is caught by both patterns, and an id may occur in several files.
    // Sorting makes the result independent of the order in which the folders are walked.
    ids.removeDuplicates();
    ids.sort();
    return ids;
}

} // namespace words
