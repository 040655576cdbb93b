#pragma once

#include <QPixmap>
#include <QString>

#include <optional>
#include <utility>

namespace services {

// How many device pixels one layout pixel covers, rounded to the picture sets we
// ship: 1, or 2 for the sharper "@2x" set.
struct PixelRatios {
    int pictures = 1; // what the screens draw, magnified by full screen and the display
    int cursors = 1;  // cursors are not magnified by full screen, only by the display
    // Device pixels per layout pixel as the screens are drawn (1.40625 in full screen on
    // 1080 lines), 0 when not known. Pictures of a sharper set are kept at that size.
    double drawn = 0;

    bool operator==(const PixelRatios&) const = default;
};

// "res/img/title.png" at ratio 2 is "res/img/title@2x.png"; ratio 1 keeps the path.
QString pathAtRatio(const QString& path, int ratio);
// The file a picture is kept in: path itself, or the same name as WebP (how the set
// keeps its pictures) or JPEG (its large opaque ones); path when there is none.
QString storedPicture(const QString& path);
// Loads the sharper form of path when there is one, else path itself. Given the scale
// it is to be kept at (see keptAt), a picture whose decoder can shrink it as it reads
// comes at that scale already.
bool loadAtRatio(QPixmap& picture, const QString& path, int ratio, double scale = 0);

// Scale at which a picture of the set of ratio `set` is kept when the screens are
// drawn at `drawn`: never enlarged, never below the plain set.
double keptScale(int set, double drawn);
// picture, resampled once to `scale` device pixels per layout pixel (its layout size
// kept); scaling down each time it is drawn would cost more and look worse.
QPixmap keptAt(const QPixmap& picture, double scale);

// Turns a picture name into a resource path and loads it. A miss gives no picture
// and one line "Couldn't find file: " + path. Decoded pictures are cached, at the
// size they are drawn: a picture is immutable, so sharing it changes nothing the
// screens can see. Pictures the screens hold stay; of those left behind the most
// recently used stay within a memory budget, since the whole decoded set (about 90 MB,
// four times that sharper) is far more than any screen needs. Like the picture set it
// decodes, which is registered once per run, the cache serves the whole program.
class ImageService {
public:
    using Icon = std::optional<QPixmap>;

    ImageService();

    // Registers the compiled picture set of one ratio that lies beside the program
    // (once per run): images.rcc, or images@2x.rcc.
    static void registerPictures(int ratio = 1);

    // Pictures loaded from now on come from the set for these ratios; returns whether
    // that changed anything. A picture missing from the sharper set falls back to 1x.
    bool setPixelRatios(PixelRatios ratios);
    PixelRatios pixelRatios() const { return ratios_; }

    Icon getIcon(const QString& name);
    Icon getCursorIcon(const QString& name);
    Icon getAchIcon(const QString& name);
    Icon getCharIcon(const QString& name);
    Icon getAvatarIcon(int doll, const QString& name);
    Icon getGiftIcon(int doll, const QString& name);
    Icon getElemIcon(const QString& name, int kind);
    Icon getPieceIcon(const QString& elementName, const QString& piece);
    Icon getMatchIcon(const QString& name);
    Icon getSkinIcon(const QString& skin, const QString& name);
    Icon getPipeIcon(const QString& skin, const QString& name);
    Icon loadResourceIcon(const QString& relativePath);
    // Starts decoding a picture of the set on a thread of its own, at the size it is
    // drawn, so that the screen showing it next finds it ready.
    void prepare(const QString& relativePath);
    Icon loadFileIcon(const QString& filePath); // relative to the program's folder

    // Lets the pictures of screens that are gone go, beyond what the budget keeps.
    static void letGoOfUnused();

    // While one lives, the getters hand out only pictures decoded already and decode
    // nothing: a screen being built takes what it shares with the one still shown and
    // leaves the rest until that one has gone.
    class OnlyDecoded {
    public:
        OnlyDecoded() : was_(std::exchange(onlyDecoded_, true)) {}
        ~OnlyDecoded() { onlyDecoded_ = was_; }
        OnlyDecoded(const OnlyDecoded&) = delete;
        OnlyDecoded& operator=(const OnlyDecoded&) = delete;

    private:
        bool was_;
    };

private:
    Icon loadResourceIconAt(const QString& relativePath, int ratio, double scale);

    static inline bool onlyDecoded_ = false;
    PixelRatios ratios_;
};

} // namespace services
