/*
 * Decodes a profile map of texts into a Player and writes the four switches back in the same text
 * form. The shorter of() only settles where the progress comes from; the longer one fills the
 * rest, so both read a field alike.
 */
#include "app/Player.h"

namespace app {

namespace {

// A missing key, an empty text or one that is no whole number gives 0.
long long number(const QMap<QString, QString>& p, const char* key) {
    return p.value(QLatin1String(key)).trimmed().toLongLong();
}

bool one(const QMap<QString, QString>& p, const char* key) {
    return number(p, key) == 1;
}

QString flag(bool on) {
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

Player Player::of(const QMap<QString, QString>& p) {
    // Without a "seq" text the lists are not decoded and the player gets a default Progress.
    return of(p, p.value(QStringLiteral("seq")).isEmpty() ? profile::Progress()
                                                          : profile::Progress(p));
}

Player Player::of(const QMap<QString, QString>& p, profile::Progress progress) {
    Player player;
    player.id = static_cast<int>(number(p, "id"));
    if (player.id == 0)
        player.id = -1; // no number at all is nobody too
    player.name = p.value(QStringLiteral("name"));
    player.current = p.value(QStringLiteral("default")) == QLatin1String("Y");
    player.started = p.value(QStringLiteral("started")) == QLatin1String("Y");
    // Only "-1" means unseen, so a map without the key counts as seen.
    player.storySeen = p.value(QStringLiteral("story")) != QLatin1String("-1");
    player.totalScore = number(p, "totalScore");
    player.totalTime = number(p, "totalTime");
    player.doll = static_cast<int>(number(p, "doll_id"));
    // Filled by position: the order must stay that of the fields in Switches.
    player.switches = {one(p, "sound"), one(p, "effect"), one(p, "timed"), one(p, "mistakes")};
    player.hints = one(p, "hints");
    player.clocks = one(p, "clocks");
    player.multi = one(p, "multi");
    player.hintsExplained = p.value(QStringLiteral("hints_man")) != QLatin1String("N");
    player.progress = std::move(progress);
    return player;
}

void Player::writeSwitches(const Switches& s, QMap<QString, QString>& p) {
    p.insert(QStringLiteral("sound"), flag(s.music));
    p.insert(QStringLiteral("effect"), flag(s.effects));
    p.insert(QStringLiteral("timed"), flag(s.timed));
    p.insert(QStringLiteral("mistakes"), flag(s.mistakes));
}

} // namespace app
