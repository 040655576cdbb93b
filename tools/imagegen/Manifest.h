#pragma once

#include <QList>
#include <QSize>
#include <QString>

namespace imagegen {

// "icons/btn.png" at scale 2 -> "icons/btn@2x.png"; scale 1 is the path itself.
QString pathAtScale(const QString& path, int scale);

// "icons/bg.png" stored as "webp" -> "icons/bg.webp"; an empty format keeps the path.
QString pathStoredAs(const QString& path, const QString& format);

// One picture the game can ask for. `beside` pictures are files next to the program
// (res/img/...), in the format their names say; all others go into the compiled
// picture set under "images/". Every picture is also made for sharper screens, at
// whole-number scales, unless it is `plainOnly`. A picture of the set is stored in the
// format `storedAs` (the game still asks for it by its name): WebP, exact or `lossy`
// in colour with its alpha exact, or JPEG, lossy and opaque.
struct ManifestEntry {
    QString path;
    QSize size;
    bool beside = false;
    bool plainOnly = false;
    QString storedAs = {}; // "webp", "jpg", or empty for the format of the name
    bool lossy = false;

    QString pathAt(int scale) const { return pathAtScale(path, scale); }
    QString storedPathAt(int scale) const { return pathStoredAs(pathAt(scale), storedAs); }
    bool madeAt(int scale) const { return scale == 1 || !plainOnly; }
};

// The manifest is a text file of lines "PATTERN WIDTH HEIGHT [plain] [jpg|lossy]"; a
// pattern may hold brace groups, "{a,b,c}" for a choice or "{1..8}" for a range, and
// expands to every combination. A pattern starting with "beside:" names a file beside
// the program; "plain" marks pictures made at scale 1 only. Pictures of the set named
// ".png" are stored as exact WebP, "lossy" ones as WebP with their colour compressed,
// "jpg" ones as JPEG; a name ending in ".jpg" is stored as JPEG. '#' starts a comment.
class Manifest {
public:
    static Manifest fromFile(const QString& fileName); // throws std::runtime_error
    static Manifest fromText(const QString& text);     // throws std::runtime_error

    // "a{1..3}b{x,}" -> a1bx a1b a2bx a2b a3bx a3b
    static QStringList expand(const QString& pattern);

    const QList<ManifestEntry>& entries() const { return entries_; }

private:
    QList<ManifestEntry> entries_;
};

} // namespace imagegen
