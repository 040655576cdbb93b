#include "services/ImageService.h"

#include "util/console/Console.h"
#include "util/files/ProgramFiles.h"

#include <QCache>
#include <QFileInfo>
#include <QResource>

#include <algorithm>

namespace services {

QString pathAtRatio(const QString& path, int ratio) {
    if (ratio <= 1)
        return path;
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    const int end = dot > slash ? dot : int(path.size());
    return path.left(end) + QStringLiteral("@%1x").arg(ratio) + path.mid(end);
}

bool loadAtRatio(QPixmap& picture, const QString& path, int ratio) {
    if (ratio > 1 && picture.load(pathAtRatio(path, ratio))) {
        picture.setDevicePixelRatio(ratio);
        return true;
    }
    return picture.load(path);
}

namespace {

// Enough for the pictures of several screens, so going back and forth between them
// decodes nothing; the sharper set's pictures are four times the size, and so is its
// budget.
constexpr qsizetype kCacheBudgetKib = 64 * 1024;

// Keyed by the path actually loaded; cost in KiB.
QCache<QString, QPixmap>& decoded() {
    static QCache<QString, QPixmap> cache(kCacheBudgetKib);
    return cache;
}

} // namespace

ImageService::ImageService() {
    registerPictures();
}

void ImageService::registerPictures(int ratio) {
    static bool registered[3] = {};
    ratio = std::clamp(ratio, 1, 2);
    if (registered[ratio])
        return;
    const QString rcc = files::beside(pathAtRatio(QStringLiteral("images.rcc"), ratio));
    if (QFileInfo::exists(rcc))
        registered[ratio] = QResource::registerResource(rcc);
    if (!registered[ratio])
        console::err(QStringLiteral("Picture set not found: ") + rcc);
}

bool ImageService::setPixelRatios(PixelRatios ratios) {
    if (ratios == ratios_)
        return false;
    ratios_ = ratios;
    decoded().setMaxCost(kCacheBudgetKib * ratios.pictures * ratios.pictures);
    // The sharper set is mapped only once a display asks for it.
    if (std::max(ratios.pictures, ratios.cursors) > 1)
        registerPictures(2);
    return true;
}

ImageService::Icon ImageService::getIcon(const QString& name) {
    return loadResourceIcon(QStringLiteral("icons/") + name + QStringLiteral(".png"));
}

ImageService::Icon ImageService::getCursorIcon(const QString& name) {
    return loadResourceIconAt(QStringLiteral("icons/") + name + QStringLiteral(".png"),
                              ratios_.cursors);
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
    return loadResourceIconAt(relativePath, ratios_.pictures);
}

ImageService::Icon ImageService::loadResourceIconAt(const QString& relativePath, int ratio) {
    const QString key = pathAtRatio(relativePath, ratio);
    if (const QPixmap* hit = decoded().object(key))
        return *hit;
    QPixmap picture;
    if (!loadAtRatio(picture, QStringLiteral(":/images/") + relativePath, ratio)) {
        console::out(QStringLiteral("Couldn't find file: ") + relativePath);
        return std::nullopt;
    }
    const qsizetype kib = qsizetype(picture.width()) * picture.height() * 4 / 1024;
    decoded().insert(key, new QPixmap(picture), std::max<qsizetype>(1, kib));
    return picture;
}

ImageService::Icon ImageService::loadFileIcon(const QString& filePath) {
    QPixmap picture;
    if (!loadAtRatio(picture, files::beside(filePath), ratios_.pictures)) {
        console::out(QStringLiteral("Couldn't find file: ") + filePath);
        return std::nullopt;
    }
    return picture;
}

} // namespace services
