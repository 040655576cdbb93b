#pragma once

#include <QString>

namespace services {
class AppService;
}

namespace gui {

struct MouseEvent;

// The pointer's looks over the game's widgets, in the service's cursors. state is "on",
// "off" or "down"; anything else changes nothing.
//
// An action label turns to its hover looks under the pointer; a board tile (property
// "cursorOnly") changes only the pointer.
void setMouseState(const services::AppService& service, const MouseEvent& event,
                   const QString& state);

} // namespace gui
