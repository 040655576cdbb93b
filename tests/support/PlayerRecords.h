#pragma once

#include "services/PlayerRecord.h"

namespace testing_support {

// A player who has been through the whole campaign: every game and boss won, the most
// pieces of every world's picture, the given gear, all sixteen achievements, free-play
// records of every game (one never won), and switches and flags away from a new
// player's, so that a field lost on the way shows.
services::PlayerRecord fullCampaign(const QString& name, const QList<int>& gear,
                                    const QStringList& skins);

} // namespace testing_support

#include <ostream>

namespace services {
// How a test failure shows a player: the file's own text of it.
void PrintTo(const PlayerRecord& player, std::ostream* out);
} // namespace services
