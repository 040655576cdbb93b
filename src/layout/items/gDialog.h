#pragma once

#include "layout/items/gPanel.h"

namespace gui {
class MouseListener;
}

namespace items {

class gLabel;
class gTextZone;

// A small framed message with YES / NO or a single CLOSE button. Its owner shows and
// hides it; the dialog never closes itself.
class gDialog : public gPanel {
    Q_OBJECT
public:
    gDialog(services::AppService& service, const QString& message, bool twoButtons,
            gui::MouseListener* listener);

    gTextZone* message() const { return message_; }

private:
    gLabel* button(const QString& action, const QString& textId, gui::MouseListener* listener);

    gTextZone* message_;
};

} // namespace items
