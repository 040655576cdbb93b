#pragma once

#include <QHash>
#include <QPixmap>
#include <QString>

#include <optional>

namespace services {

// Turns a picture name into a resource path and loads it. A miss gives no picture
// and one line "Couldn't find file: " + path. Decoded pictures are cached: a picture
// is immutable, so sharing it changes nothing the screens can see.
class ImageService {
public:
    using Icon = std::optional<QPixmap>;

    ImageService();

    // Registers the compiled picture set that lies beside the program (once per run).
    static void registerPictures();

    Icon getIcon(const QString& name);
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
    Icon loadFileIcon(const QString& filePath); // relative to the program's folder

private:
    QHash<QString, QPixmap> cache_;
};

} // namespace services
