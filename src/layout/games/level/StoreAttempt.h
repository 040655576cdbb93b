#pragma once

#include "app/ResultRecorder.h"

#include <functional>

namespace items {
class gPanel;
}
namespace services {
class AppService;
}

namespace level {

class gUnsaved;

// The end panels' way of keeping a game: the recorder stores it, then the panel shows
// what was stored. When the store refuses, the panel shows the card that says so
// instead, and the card's button makes the same attempt again, until one stores.
class StoreAttempt {
public:
    struct Steps {
        std::function<void(const app::StoredOutcome&)> stored;  // shows what is stored now
        std::function<void(const app::StoredOutcome&)> refused; // what stands without it
    };
    StoreAttempt(items::gPanel& end, services::AppService& service, Steps steps);

    // Keeps `game` and shows the outcome once it is in.
    void run(const app::PlayedGame& game);
    // The card of a refused save, null once the game is stored.
    gUnsaved* card() const { return card_; }

private:
    void delivered(const app::StoredOutcome& outcome);

    items::gPanel& end_;
    services::AppService& service_;
    app::ResultRecorder recorder_;
    Steps steps_;
    app::PlayedGame game_;
    gUnsaved* card_ = nullptr;
};

} // namespace level
