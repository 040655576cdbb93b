#pragma once

#include <QString>

#include <functional>

namespace items {
class gPanel;
}
namespace services {
class AppService;
}

namespace level {

class gUnsaved;

// The end panels' way of keeping a game: store it first, then show what was stored.
// When the store refuses, the panel shows the card that says so instead, and the
// card's button makes the same attempt again, until one stores.
class StoreAttempt {
public:
    struct Steps {
        std::function<void()> store;   // throws when the store refuses
        std::function<void()> stored;  // shows what is stored now
        std::function<void()> refused; // shows what still stands without the game
    };
    // subject: what the console line names when it was not stored ("level result").
    StoreAttempt(items::gPanel& end, services::AppService& service, Steps steps);

    // True when the game is stored.
    bool run(const QString& subject);
    // The card of a refused save, null once the game is stored.
    gUnsaved* card() const { return card_; }

private:
    items::gPanel& end_;
    services::AppService& service_;
    Steps steps_;
    QString subject_;
    gUnsaved* card_ = nullptr;
};

} // namespace level
