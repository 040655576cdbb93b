#pragma once

#include "layout/items/gPanel.h"

#include <vector>

namespace gui {
class MouseListener;
}

namespace items {

class gLabel;
class gTextZone;

// A small framed message with YES / NO or a single CLOSE button, or two buttons of the
// owner's choosing. Its owner shows and hides it; the dialog never closes itself.
class gDialog : public gPanel {
    Q_OBJECT
public:
    struct Button {
        QString action;
        QString textId;
        gui::MouseListener* listener = nullptr;
    };

    gDialog(services::AppService& service, const QString& message, bool twoButtons,
            gui::MouseListener* listener);
    gDialog(services::AppService& service, const QString& message, const Button& first,
            const Button& second);

    gTextZone* message() const { return message_; }

private:
    gDialog(services::AppService& service, const QString& message,
            const std::vector<Button>& buttons);
    gLabel* button(const Button& b);

    gTextZone* message_;
};

} // namespace items
