/*
 * Runs the store step, then one of two display steps depending on whether it threw. After a
 * failure the card's button calls run() again through a captured pointer, so this object must stay
 * alive and in place while the card can be pressed.
 */
#include "layout/games/level/StoreAttempt.h"

#include "layout/games/level/gUnsaved.h"
#include "util/console/Console.h"
#include "util/db/DbError.h"

namespace level {

StoreAttempt::StoreAttempt(items::gPanel& end, services::AppService& service, Steps steps)
    : end_(end), service_(service), steps_(std::move(steps)) {}

bool StoreAttempt::run(const QString& subject) {
    subject_ = subject;
    try {
        steps_.store();
    } catch (const std::exception& e) {
        console::err(subject_ + QStringLiteral(" not stored: ") + QString::fromUtf8(e.what()));
        const auto* dbError = dynamic_cast<const db::DbError*>(&e);
        // A repeated refusal updates the same card instead of stacking another.
        if (!card_)
            card_ = new gUnsaved(end_, service_, [this] { run(subject_); });
        card_->setRefusal(dbError ? dbError->refusal() : db::DbError::Refusal::Other);
        card_->show();
        steps_.refused();
        return false;
    }
    if (card_) {
        // The card's own button got us here: it goes once its press is over.
        card_->hide();
        card_->deleteLater();
        card_ = nullptr;
    }
    // Outside the try block, so an exception while showing the result is not reported as a failed
    // store.
    steps_.stored();
    return true;
}

} // namespace level
