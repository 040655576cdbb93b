#pragma once

#include "layout/gui/MouseListener.h"
#include "layout/items/gPanel.h"
#include "util/db/DbError.h"

#include <functional>

namespace items {
class gLabel;
class gTextZone;
} // namespace items

namespace level {

// The card the level end shows instead of a result the store refused: that the result
// could not be saved, why in one line, and a button that tries to store it again.
// It lies where the result's cards would (gPopup's place) and stays until a save works.
class gUnsaved : public items::gPanel, private gui::MouseListener {
    Q_OBJECT
public:
    gUnsaved(items::gPanel& end, services::AppService& service, std::function<void()> retry);

    // Says why the store refused.
    void setRefusal(db::DbError::Refusal why);

    items::gTextZone* reason() const { return reason_; }
    items::gLabel* retryButton() const { return retry_; }

    // The dictionary id of the line that tells why.
    static QString reasonId(db::DbError::Refusal why);

private:
    void entered(const gui::MouseEvent& e) override;
    void exited(const gui::MouseEvent& e) override;
    void pressed(const gui::MouseEvent& e) override;
    void released(const gui::MouseEvent& e) override;

    std::function<void()> onRetry_;
    items::gTextZone* reason_ = nullptr;
    items::gLabel* retry_ = nullptr;
};

} // namespace level
