#include "services/ImageService.h"

#include "services/PictureCache.h"
#include "services/WebpShrink.h"
#include "util/console/Console.h"
#include "util/files/ProgramFiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QResource>

#ifdef __GLIBC__
#include <malloc.h>
#endif
#ifndef _WIN32
#include <sys/mman.h>
#endif

#include <algorithm>
#include <chrono>
#include <future>

namespace services {

QString pathAtRatio(const QString& path, int ratio) {
    if (ratio <= 1)
        return path;
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    const int end = dot > slash ? dot : int(path.size());
    return path.left(end) + QStringLiteral("@%1x").arg(ratio) + path.mid(end);
}

namespace {

// A picture set is mapped from its file, and the compressed bytes of a picture are
// wanted only while it is decoded. Once it is, the pages read can leave the program's
// memory: they stay in the system's file cache and come back on the next read.
struct MappedSet {
    QFile file;
    uchar* bytes = nullptr;
};

MappedSet& mappedSet(int ratio) {
    static MappedSet sets[3];
    return sets[ratio];
}

// The pages of one picture's bytes, if they lie in a mapped set: a whole set's range
// would cost a walk over all its pages for every picture decoded.
void releaseFileBytes([[maybe_unused]] const QString& file) {
#ifndef _WIN32
    const QResource resource(file);
    const auto* data = resource.data();
    if (!data)
        return;
    for (int ratio : {1, 2}) {
        const MappedSet& set = mappedSet(ratio);
        if (!set.bytes || data < set.bytes || data >= set.bytes + set.file.size())
            continue;
        // Reading a page maps its neighbours too, within an aligned 64 KiB window.
        constexpr quintptr window = 64 * 1024;
        const quintptr from = std::max(quintptr(data) & ~(window - 1), quintptr(set.bytes));
        const quintptr end = quintptr(set.bytes) + quintptr(set.file.size());
        const quintptr to = std::min(
            (quintptr(data) + quintptr(resource.size()) + window - 1) & ~(window - 1), end);
        madvise(reinterpret_cast<void*>(from), size_t(to - from), MADV_DONTNEED);
    }
#endif
}

QSize keptSize(const QSizeF& logical, double scale) {
    // Rounded to whole device pixels; at a scale above 1 the layout size still rounds
    // back to the plain picture's.
    return {std::max(1, qRound(logical.width() * scale)),
            std::max(1, qRound(logical.height() * scale))};
}

// A sharper-set WebP picture kept smaller comes straight at that size, with no
// full-size copy in between (Qt's reader gives the full size only). Empty otherwise.
QImage decodeShrunk(const QString& file, int ratio, double scale) {
    if (scale <= 0 || scale >= ratio || !file.endsWith(QLatin1String(".webp")))
        return {};
    QFile f(file);
    const QByteArray bytes = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    return decodeWebpShrunk(bytes, keptSize(QSizeF(webpSize(bytes)) / ratio, scale))
        .value_or(QImage());
}

// A decoded picture and the device pixels per layout pixel it came at.
struct Decoded {
    QImage image;
    double pixelRatio = 1;
};

// Straight at `scale` when the decoder can shrink as it reads (WebP, JPEG), so no
// full-size copy is made; else at the file's own size, for keptAt to scale. Through
// QImage, on any thread: QPixmap::load would keep a second copy of every picture
// loaded by name in Qt's own pixmap cache, out of reach of ours.
Decoded decodeFile(const QString& file, int ratio, double scale) {
    Decoded decoded{decodeShrunk(file, ratio, scale), scale};
    if (decoded.image.isNull()) {
        QImageReader reader(file);
        decoded.pixelRatio = ratio;
        if (scale > 0 && scale < ratio && reader.supportsOption(QImageIOHandler::ScaledSize)) {
            reader.setScaledSize(keptSize(QSizeF(reader.size()) / ratio, scale));
            decoded.pixelRatio = scale;
        }
        decoded.image = reader.read();
    }
    releaseFileBytes(file);
    return decoded;
}

// The sharper form when there is one, else the plain picture.
Decoded decodeAtRatio(const QString& path, int ratio, double scale) {
    if (ratio > 1) {
        Decoded sharper = decodeFile(storedPicture(pathAtRatio(path, ratio)), ratio, scale);
        if (!sharper.image.isNull())
            return sharper;
    }
    return decodeFile(storedPicture(path), 1, scale);
}

QPixmap toPixmap(Decoded decoded) {
    QPixmap picture = QPixmap::fromImage(std::move(decoded.image));
    picture.setDevicePixelRatio(decoded.pixelRatio);
    return picture;
}

} // namespace

QString storedPicture(const QString& path) {
    if (QFileInfo::exists(path))
        return path;
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    if (dot <= path.lastIndexOf(QLatin1Char('/')))
        return path;
    for (const QLatin1String format : {QLatin1String(".webp"), QLatin1String(".jpg")}) {
        const QString stored = path.left(dot) + format;
        if (QFileInfo::exists(stored))
            return stored;
    }
    return path;
}

bool loadAtRatio(QPixmap& picture, const QString& path, int ratio, double scale) {
    Decoded decoded = decodeAtRatio(path, ratio, scale);
    if (decoded.image.isNull())
        return false;
    picture = toPixmap(std::move(decoded));
    return true;
}

double keptScale(int set, double drawn) {
    return drawn > 0 ? std::clamp(drawn, 1.0, double(set)) : set;
}

QPixmap keptAt(const QPixmap& picture, double scale) {
    if (picture.isNull() || picture.devicePixelRatio() <= scale + 1e-6)
        return picture;
    QPixmap kept = picture.scaled(keptSize(picture.deviceIndependentSize(), scale),
                                  Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    kept.setDevicePixelRatio(scale);
    return kept;
}

namespace {

// Beyond what the screens hold, a little: what a screen is built from but does not keep
// (a picture it scales to its cells, say) and the small pictures the next screen shares.
// Pictures kept larger take a budget as much larger.
constexpr qsizetype kIdleBudgetBytes = 2 * 1024 * 1024;

PictureCache& decoded() {
    static PictureCache cache(kIdleBudgetBytes);
    return cache;
}

// The backgrounds the player comes back to most: the panel of levels and games, the
// book of the menus and free play, the map. Each costs more than a frame to decode.
bool keptBackground(const QString& relativePath) {
    static const QStringList kept = {QStringLiteral("icons/panel.png"),
                                     QStringLiteral("icons/bg.png"),
                                     QStringLiteral("icons/levels.png")};
    return kept.contains(relativePath);
}

// Pictures being decoded off the screen's thread, by cache key. They are done before
// the application goes, and with it the image plugins they decode with.
QHash<QString, std::shared_future<Decoded>>& preparing() {
    static QHash<QString, std::shared_future<Decoded>> pending;
    static const bool waited = [] {
        qAddPostRoutine([] { pending.clear(); });
        return true;
    }();
    (void)waited;
    return pending;
}

QString cacheKey(const QString& relativePath, int ratio, double scale) {
    return pathAtRatio(relativePath, ratio) + QLatin1Char(' ') + QString::number(scale);
}

} // namespace

ImageService::ImageService() {
    // Decoded pictures are large and come and go with the screens: in mappings of their
    // own they go back to the system when freed, rather than leaving holes in the heap.
#ifdef __GLIBC__
    static const bool mapped = mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    (void)mapped;
#endif
    registerPictures();
}

void ImageService::registerPictures(int ratio) {
    static bool registered[3] = {};
    ratio = std::clamp(ratio, 1, 2);
    if (registered[ratio])
        return;
    const QString rcc = files::beside(pathAtRatio(QStringLiteral("images.rcc"), ratio));
    MappedSet& set = mappedSet(ratio);
    set.file.setFileName(rcc);
    if (set.file.open(QIODevice::ReadOnly))
        set.bytes = set.file.map(0, set.file.size());
    if (set.bytes)
        registered[ratio] = QResource::registerResource(set.bytes);
    if (!registered[ratio])
        console::err(QStringLiteral("Picture set not found: ") + rcc);
    // the set keeps most of its pictures as WebP
    static const bool webp = QImageReader::supportedImageFormats().contains("webp");
    if (!webp && ratio == 1)
        console::err(QStringLiteral("No WebP image plugin: most pictures will not show"));
}

bool ImageService::setPixelRatios(PixelRatios ratios) {
    if (ratios == ratios_)
        return false;
    ratios_ = ratios;
    const double scale = keptScale(ratios.pictures, ratios.drawn);
    // Pictures at the old size are of no use any more.
    preparing().clear();
    decoded().releaseKept();
    decoded().setIdleBudget(0);
    decoded().setIdleBudget(qsizetype(kIdleBudgetBytes * scale * scale));
    // The sharper set is mapped only once a display asks for it.
    if (std::max(ratios.pictures, ratios.cursors) > 1)
        registerPictures(2);
    // Ready before the first screen that shows them.
    for (const char* name : {"panel", "bg", "levels"})
        prepare(QStringLiteral("icons/") + QLatin1String(name) + QStringLiteral(".png"));
    return true;
}

ImageService::Icon ImageService::getIcon(const QString& name) {
    return loadResourceIcon(QStringLiteral("icons/") + name + QStringLiteral(".png"));
}

ImageService::Icon ImageService::getCursorIcon(const QString& name) {
    return loadResourceIconAt(QStringLiteral("icons/") + name + QStringLiteral(".png"),
                              ratios_.cursors, ratios_.cursors);
}

ImageService::Icon ImageService::getAchIcon(const QString& name) {
    return loadResourceIcon(QStringLiteral("ach/") + name + QStringLiteral(".png"));
}

ImageService::Icon ImageService::getCharIcon(const QString& name) {
    return loadResourceIcon(QStringLiteral("chars/") + name + QStringLiteral(".png"));
}

ImageService::Icon ImageService::getAvatarIcon(int doll, const QString& name) {
    return loadResourceIcon(QStringLiteral("avat/%1/").arg(doll) + name + QStringLiteral(".png"));
}

ImageService::Icon ImageService::getGiftIcon(int doll, const QString& name) {
    return loadResourceIcon(QStringLiteral("avat/%1/gifts/").arg(doll) + name +
                            QStringLiteral(".png"));
}

ImageService::Icon ImageService::getElemIcon(const QString& name, int kind) {
    const QString folder = QString(name).remove(QLatin1Char('_'));
    const QString file =
        kind == 2 ? name + QStringLiteral("___.png") : name + QStringLiteral(".png");
    return loadResourceIcon(QStringLiteral("elem/") + folder + QLatin1Char('/') + file);
}

ImageService::Icon ImageService::getPieceIcon(const QString& elementName, const QString& piece) {
    const QString folder = QString(elementName).remove(QLatin1Char('_'));
    return loadResourceIcon(QStringLiteral("elem/") + folder + QLatin1Char('/') + piece +
                            QStringLiteral(".jpg"));
}

ImageService::Icon ImageService::getMatchIcon(const QString& name) {
    return loadResourceIcon(QStringLiteral("match/") + name + QStringLiteral(".png"));
}

ImageService::Icon ImageService::getSkinIcon(const QString& skin, const QString& name) {
    return loadResourceIcon(QStringLiteral("skins/") + skin + QLatin1Char('/') + name +
                            QStringLiteral(".png"));
}

ImageService::Icon ImageService::getPipeIcon(const QString& skin, const QString& name) {
    return loadResourceIcon(QStringLiteral("skins/") + skin + QStringLiteral("/pipe/") + name +
                            QStringLiteral(".png"));
}

ImageService::Icon ImageService::loadResourceIcon(const QString& relativePath) {
    return loadResourceIconAt(relativePath, ratios_.pictures,
                              keptScale(ratios_.pictures, ratios_.drawn));
}

void ImageService::prepare(const QString& relativePath) {
    const int ratio = ratios_.pictures;
    const double scale = keptScale(ratio, ratios_.drawn);
    const QString key = cacheKey(relativePath, ratio, scale);
    if (preparing().contains(key) || decoded().find(key))
        return;
    const QString path = QStringLiteral(":/images/") + relativePath;
    preparing().insert(key, std::async(std::launch::async, [path, ratio, scale] {
                                return decodeAtRatio(path, ratio, scale);
                            }).share());
}

ImageService::Icon ImageService::loadResourceIconAt(const QString& relativePath, int ratio,
                                                    double scale) {
    const QString key = cacheKey(relativePath, ratio, scale);
    if (auto hit = decoded().find(key))
        return hit;
    std::optional<std::shared_future<Decoded>> pending;
    if (const auto it = preparing().constFind(key); it != preparing().cend())
        pending = *it;
    const bool ready =
        pending && pending->wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    if (onlyDecoded_ && !ready)
        return std::nullopt;
    // Room first: a new screen's pictures come while the last one's may be let go.
    decoded().trim();
    Decoded picture = pending
                          ? pending->get()
                          : decodeAtRatio(QStringLiteral(":/images/") + relativePath, ratio, scale);
    preparing().remove(key);
    if (picture.image.isNull()) {
        console::out(QStringLiteral("Couldn't find file: ") + relativePath);
        return std::nullopt;
    }
    const QPixmap kept = keptAt(toPixmap(std::move(picture)), scale);
    decoded().insert(key, kept, keptBackground(relativePath));
    return kept;
}

ImageService::Icon ImageService::loadFileIcon(const QString& filePath) {
    if (onlyDecoded_)
        return std::nullopt;
    QPixmap picture;
    const double scale = keptScale(ratios_.pictures, ratios_.drawn);
    if (!loadAtRatio(picture, files::beside(filePath), ratios_.pictures, scale)) {
        console::out(QStringLiteral("Couldn't find file: ") + filePath);
        return std::nullopt;
    }
    return keptAt(picture, scale);
}

void ImageService::letGoOfUnused() {
    decoded().trim();
}

} // namespace services
