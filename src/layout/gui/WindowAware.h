#pragma once

namespace gui {

// A screen that wants to know when the player turns away from the window: it was
// minimised or lost the keyboard focus to another program.
class WindowAware {
public:
    virtual ~WindowAware() = default;
    virtual void windowLeft() = 0;
};

} // namespace gui
