/*
 * Keeps a finished game and reports through one of two callbacks; after a refusal the card's
 * button calls run again with the kept game.
 */
#include "layout/games/level/StoreAttempt.h"

#include "layout/games/level/gUnsaved.h"

namespace level {

StoreAttempt::StoreAttempt(items::gPanel& end, services::AppService& service, Steps steps)
    : end_(end), service_(service), recorder_(service), steps_(std::move(steps)) {}

void StoreAttempt::run(const app::PlayedGame& game) {
    game_ = game;
    recorder_.record(game_, [this](const app::StoredOutcome& outcome) { delivered(outcome); });
}

void StoreAttempt::delivered(const app::StoredOutcome& outcome) {
    if (!outcome.stored) {
        // The first refusal makes the card; later ones reuse it and change its text.
        if (!card_)
            card_ = new gUnsaved(end_, service_, [this] { run(game_); });
        card_->setRefusal(outcome.refusal);
        card_->show();
        steps_.refused(outcome);
        return;
    }
    if (card_) {
        // The card's own button got us here: it goes once its press is over.
        card_->hide();
        card_->deleteLater();
        // Cleared before the stored step runs, so that step already finds card() null.
        card_ = nullptr;
    }
    steps_.stored(outcome);
}

} // namespace level
