/*
 * Keeps decoded pictures in a hash and drops the least recently used idle ones once their bytes
 * exceed a budget. find and insert stamp entries from one running clock, which gives trim its
 * order. insert does not trim, so memory goes down only when trim or setIdleBudget is called.
 */
#include "services/PictureCache.h"

#include <algorithm>
#include <vector>

namespace services {

std::optional<QPixmap> PictureCache::find(const QString& key) {
    const auto it = entries_.find(key);
    if (it == entries_.end())
        return std::nullopt;
    it->used = ++clock_;
    return it->picture;
}

void PictureCache::insert(const QString& key, const QPixmap& picture, bool kept) {
    entries_.insert(key, {picture, ++clock_, kept});
}

void PictureCache::releaseKept() {
    for (Entry& e : entries_)
        e.kept = false;
}

qsizetype PictureCache::bytesOf(const QPixmap& picture) {
    // Widened before multiplying, to avoid int overflow; 100 by 50 pixels at 32 bits count 20000
    // bytes.
    return qsizetype(picture.width()) * picture.height() * std::max(1, picture.depth() / 8);
}

qsizetype PictureCache::idleBytes() const {
    qsizetype bytes = 0;
    for (const Entry& e : entries_)
        if (!e.kept && e.picture.isDetached())
            bytes += bytesOf(e.picture);
    return bytes;
}

void PictureCache::trim() {
    struct Idle {
        quint64 used;
        QString key;
        qsizetype bytes;
    };
    std::vector<Idle> idle;
    qsizetype total = 0;
    for (auto it = entries_.cbegin(); it != entries_.cend(); ++it)
        if (!it->kept && it->picture.isDetached()) {
            idle.push_back({it->used, it.key(), bytesOf(it->picture)});
            total += idle.back().bytes;
        }
    if (total <= budget_)
        return;
    std::sort(idle.begin(), idle.end(),
              [](const Idle& a, const Idle& b) { return a.used < b.used; });
    // With a budget of 10 and idle sizes 6, 5 and 4, oldest first, removing the 6 leaves 9 and
    // ends the loop.
    for (const Idle& i : idle) {
        if (total <= budget_)
            break;
        entries_.remove(i.key);
        total -= i.bytes;
    }
}

void PictureCache::setIdleBudget(qsizetype bytes) {
    budget_ = bytes;
    trim();
}

} // namespace services
