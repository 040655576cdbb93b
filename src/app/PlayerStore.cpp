/*
 * Passes the screens' reads and changes to the dao and turns its rows into plain structs.
 * current() reads the profile and progress held in the service, while the other reads ask the dao.
 * So logIn, remove and storeImported write first and then call loadProfile(), and a single changed
 * text is also put into s.profile by hand.
 */
#include "app/PlayerStore.h"

#include "rules/profile/Nickname.h"
#include "services/AppService.h"

namespace app {

Player PlayerStore::current(const services::AppService& s) {
    // Hands over the progress already decoded, so the lists are not parsed again at each call.
    return Player::of(s.profile, s.progress);
}

Player PlayerStore::inSlot(services::AppService& s, int id) {
    return Player::of(s.dao->getProfile(id));
}

std::vector<SlotName> PlayerStore::everySlot(services::AppService& s) {
    std::vector<SlotName> out;
    for (const db::Row& row : s.dao->getProfiles())
        out.push_back(
            {row.get(QStringLiteral("PRF_ID")).trimmed().toInt(), row.get(QStringLiteral("NAME"))});
    return out;
}

// Goes through all slots without stopping, so the last match wins: with the name in slots 2, 5 and
// 7 and except 2, the result is 7.
int PlayerStore::namesake(services::AppService& s, const QString& name, int except) {
    int found = 0;
    for (const SlotName& slot : everySlot(s))
        if (profile::Nickname::same(slot.name, name) && slot.id != except)
            found = slot.id;
    return found;
}

bool PlayerStore::nameTaken(services::AppService& s, const QString& name) {
    return s.dao->nameExists(name);
}

void PlayerStore::saveEdited(services::AppService& s, int id, const QString& typedName, int doll,
                             const Player::Switches& switches) {
    // Starts from the stored row, so that the texts other than the four switches reach saveProfile
    // as they were.
    services::ProfileMap row = s.dao->getProfile(id);
    Player::writeSwitches(switches, row);
    s.dao->saveProfile(row, typedName, doll);
    s.dao->setDefaultProfile(id);
}

bool PlayerStore::logIn(services::AppService& s, int id) {
    s.dao->setDefaultProfile(id);
    // The story check below reads the loaded player, so the load has to come before it.
    s.loadProfile();
    if (current(s).storySeen)
        return false;
    s.dao->setStorySeen(id);
    // The loaded map still says "-1"; this brings it in line with the store without a second load.
    s.profile.insert(QStringLiteral("story"), QStringLiteral("1"));
    return true;
}

void PlayerStore::remove(services::AppService& s, int id) {
    s.dao->resetProfile(id);
    // The freed slot may be the one held in memory.
    s.loadProfile();
}

void PlayerStore::storeImported(services::AppService& s, const services::PlayerRecord& player,
                                int id, int replacedSlot) {
    s.dao->storePlayer(player, id, replacedSlot);
    // The namesake may have been the current player.
    s.loadProfile();
}

void PlayerStore::explainedHints(services::AppService& s) {
    s.dao->setHintsManualSeen(s.playerId());
    // The next game reads the loaded player, not the store.
    s.profile.insert(QStringLiteral("hints_man"), QStringLiteral("Y"));
}

std::vector<ScoreLine> PlayerStore::highScores(services::AppService& s) {
    std::vector<ScoreLine> out;
    // Keeps the dao's order; a number that cannot be read becomes 0.
    for (const db::Row& row : s.dao->getHighScores())
        out.push_back({row.get(QStringLiteral("NAME")),
                       row.get(QStringLiteral("PCT")).trimmed().toFloat(),
                       row.get(QStringLiteral("SCORE")).trimmed().toLongLong(),
                       row.get(QStringLiteral("PLAYTIME")).trimmed().toLongLong()});
    return out;
}

std::vector<WornItem> PlayerStore::worn(services::AppService& s, int id) {
    std::vector<WornItem> out;
    // QRect takes a corner, then width and height, not two corners.
    for (const db::Row& row : s.dao->getProfileGear(id))
        out.push_back(
            {row.get(QStringLiteral("GEAR_ID")).trimmed(), row.get(QStringLiteral("DOLL_ITEM")),
             QRect(row.get(QStringLiteral("X")).toInt(), row.get(QStringLiteral("Y")).toInt(),
                   row.get(QStringLiteral("W")).toInt(), row.get(QStringLiteral("H")).toInt())});
    return out;
}

} // namespace app
