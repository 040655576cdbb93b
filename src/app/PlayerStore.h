#pragma once

#include "app/Player.h"

#include <QRect>
#include <QString>

#include <vector>

namespace services {
class AppService;
struct PlayerRecord;
} // namespace services

namespace app {

// A slot as the list of players shows it.
struct SlotName {
    int id = 0;
    QString name; // "?" for a free slot
};

// A line of the high-score table.
struct ScoreLine {
    QString name;
    float pct = 0;
    long long score = 0;
    long long seconds = 0;
};

// An item the player's doll wears.
struct WornItem {
    QString gearId;
    QString item; // its picture, by the doll's family
    QRect place;  // before the layout origin
};

// The players as the screens read and change them: every call reads from or writes to
// the store at once, and a change to the current player is followed by a reload, so
// what the screens show next is what is stored. Writes throw when the store refuses.
class PlayerStore {
public:
    // The player the game is for now; id -1 when nobody is.
    static Player current(const services::AppService& s);
    // A slot as stored (throws when it cannot be read).
    static Player inSlot(services::AppService& s, int id);
    static std::vector<SlotName> everySlot(services::AppService& s);
    // The other slot that holds `name`, 0 when none does.
    static int namesake(services::AppService& s, const QString& name, int except);
    static bool nameTaken(services::AppService& s, const QString& name);

    // What the profile screen edits; a free slot gets its progress lists. The slot
    // becomes the current player.
    static void saveEdited(services::AppService& s, int id, const QString& typedName, int doll,
                           const Player::Switches& switches);
    // Makes the slot the current player. True when the story is still to be told: it
    // counts as told from now on.
    static bool logIn(services::AppService& s, int id);
    // Frees the slot with everything the player won.
    static void remove(services::AppService& s, int id);
    // A player read from a file into slot id; replacedSlot, a namesake's, is freed.
    static void storeImported(services::AppService& s, const services::PlayerRecord& player, int id,
                              int replacedSlot);
    // The pipes game has explained hints to the current player.
    static void explainedHints(services::AppService& s);

    static std::vector<ScoreLine> highScores(services::AppService& s);
    static std::vector<WornItem> worn(services::AppService& s, int id);
};

} // namespace app
