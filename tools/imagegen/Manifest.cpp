/*
 * Turns the text of a picture list into entries, one for each path its patterns stand for.
 * fromFile only reads the file and passes its text to fromText, which cuts each line into pattern,
 * size and marks, settles the stored format, and has expand() multiply out the brace groups. A bad
 * line, a bad pattern or a repeated path throws, so a caller gets a whole manifest or none.
 */
#include "Manifest.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <stdexcept>

namespace imagegen {

namespace {

// The choices of one brace group, given without its braces. Empty parts are kept, so "x," yields
// "x" and "". Range numbers are printed afresh, so "01..03" yields 1, 2, 3 without the zeros.
QStringList alternatives(const QString& group) {
    static const QRegularExpression range(QStringLiteral("^(-?\\d+)\\.\\.(-?\\d+)$"));
    const auto m = range.match(group);
    if (!m.hasMatch())
        return group.split(QLatin1Char(','));
    const int from = m.captured(1).toInt();
    const int to = m.captured(2).toInt();
    if (to < from)
        throw std::runtime_error("manifest: descending range {" + group.toStdString() + "}");
    QStringList out;
    for (int i = from; i <= to; ++i)
        out << QString::number(i);
    return out;
}

// Where the extension starts; the end when there is none (a dot in a folder is none).
qsizetype extensionAt(const QString& path) {
    // With neither a slash nor a dot both are -1, and the strict comparison below picks the end.
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    return dot > slash ? dot : path.size();
}

} // namespace

// Expands the first group here and the rest of the pattern by recursion; the last group varies
// fastest. "a{1..2}{x,y}" has the tails x and y, which gives a1x a1y a2x a2y. Groups do not nest:
// the first '}' closes.
QStringList Manifest::expand(const QString& pattern) {
    const qsizetype open = pattern.indexOf(QLatin1Char('{'));
    if (open < 0) {
        if (pattern.contains(QLatin1Char('}')))
            throw std::runtime_error("manifest: stray '}' in " + pattern.toStdString());
        // This ends the recursion. An empty remainder comes back as one empty tail, not as no
        // tails, so a pattern ending in '}' still yields its paths.
        return {pattern};
    }
    const qsizetype close = pattern.indexOf(QLatin1Char('}'), open);
    if (close < 0)
        throw std::runtime_error("manifest: unclosed '{' in " + pattern.toStdString());
    const QString head = pattern.left(open);
    const QString group = pattern.mid(open + 1, close - open - 1);
    const QStringList tails = expand(pattern.mid(close + 1));
    QStringList out;
    for (const QString& alt : alternatives(group))
        for (const QString& tail : tails)
            out << head + alt + tail;
    return out;
}

QString pathAtScale(const QString& path, int scale) {
    if (scale == 1)
        return path;
    const qsizetype dot = extensionAt(path);
    return path.left(dot) + QStringLiteral("@%1x").arg(scale) + path.mid(dot);
}

QString pathStoredAs(const QString& path, const QString& format) {
    if (format.isEmpty())
        return path;
    return path.left(extensionAt(path)) + QLatin1Char('.') + format;
}

Manifest Manifest::fromText(const QString& text) {
    static const QString besidePrefix = QStringLiteral("beside:");
    Manifest manifest;
    // Covers the whole text, and holds paths without their "beside:", so a picture beside the
    // program cannot share a path with one of the set.
    QSet<QString> seen;
    int lineNumber = 0;
    for (QString line : text.split(QLatin1Char('\n'))) {
        ++lineNumber;
        const qsizetype hash = line.indexOf(QLatin1Char('#'));
        if (hash >= 0)
            line.truncate(hash);
        // simplified() also turns tabs and a trailing carriage return into spaces.
        const QStringList parts = line.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (parts.isEmpty())
            continue;
        const QStringList marks = parts.mid(3);
        const bool plainOnly = marks.contains(QLatin1String("plain"));
        const bool jpg = marks.contains(QLatin1String("jpg"));
        const bool lossyWebp = marks.contains(QLatin1String("lossy"));
        // Each known mark counts once, so an unknown or repeated word makes the list longer than
        // the sum: "plain plain" has size 2 against 1.
        const bool marked =
            marks.size() == int(plainOnly) + int(jpg) + int(lossyWebp) && !(jpg && lossyWebp);
        bool okW = false, okH = false;
        // A short line leaves okW and okH false and is refused below, before parts is indexed.
        const int w = parts.size() >= 3 ? parts[1].toInt(&okW) : 0;
        const int h = parts.size() >= 3 ? parts[2].toInt(&okH) : 0;
        if (!marked || !okW || !okH || w <= 0 || h <= 0)
            throw std::runtime_error("manifest line " + std::to_string(lineNumber) +
                                     ": expected PATTERN WIDTH HEIGHT [plain] [jpg|lossy]");
        QString pattern = parts[0];
        const bool beside = pattern.startsWith(besidePrefix);
        if (beside)
            pattern.remove(0, besidePrefix.size());
        // files beside the program are opened by their names
        if (beside && (jpg || lossyWebp))
            throw std::runtime_error("manifest line " + std::to_string(lineNumber) +
                                     ": a file beside the program keeps the format of its name");
        const bool jpgName = pattern.endsWith(QLatin1String(".jpg"));
        // Stays empty where the name already tells the format: beside files and ".jpg" names.
        QString storedAs;
        if (jpg && !jpgName)
            storedAs = QStringLiteral("jpg");
        else if (!beside && !jpgName)
            storedAs = QStringLiteral("webp");
        const bool lossy = jpg || lossyWebp || jpgName;
        for (const QString& path : expand(pattern)) {
            if (seen.contains(path))
                throw std::runtime_error("manifest: " + path.toStdString() + " listed twice");
            seen.insert(path);
            manifest.entries_.append({path, QSize(w, h), beside, plainOnly, storedAs, lossy});
        }
    }
    return manifest;
}

Manifest Manifest::fromFile(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::runtime_error("cannot read manifest " + fileName.toStdString());
    return fromText(QString::fromUtf8(file.readAll()));
}

} // namespace imagegen
