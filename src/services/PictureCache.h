#pragma once

#include <QHash>
#include <QPixmap>
#include <QString>

#include <optional>

namespace services {

// Decoded pictures by name. A picture some screen still holds costs nothing to keep,
// as its pixels stay in memory anyway; of the pictures nobody else holds (those of
// screens the player left), the least recently used go once they exceed the budget.
class PictureCache {
public:
    explicit PictureCache(qsizetype idleBudgetBytes) : budget_(idleBudgetBytes) {}

    std::optional<QPixmap> find(const QString& key);
    // A kept picture stays whatever the budget (a background the player comes back to
    // often, whose decoding would cost a frame), until the kept ones are released.
    void insert(const QString& key, const QPixmap& picture, bool kept = false);
    // The kept pictures become ones like any other: they are of no use at a new size.
    void releaseKept();

    // Lets go of pictures held only here, least recently used first, down to the budget.
    void trim();
    void setIdleBudget(qsizetype bytes);

    // Bytes of the pictures held only here and not kept.
    qsizetype idleBytes() const;

    static qsizetype bytesOf(const QPixmap& picture);

private:
    struct Entry {
        QPixmap picture;
        quint64 used = 0;
        bool kept = false;
    };

    QHash<QString, Entry> entries_;
    quint64 clock_ = 0;
    qsizetype budget_;
};

} // namespace services
