#pragma once

namespace gui {

// A screen that plays with keys of its own (beyond Escape and Enter) implements this;
// the keyboard control offers it every key first.
class KeyTarget {
public:
    virtual ~KeyTarget() = default;
    // True when the key did something. key: a Qt::Key, with the Shift, Control and Alt
    // modifiers held combined into it (QKeyCombination::toCombined).
    virtual bool keyPressed(int key) = 0;
    // A key held down is let go of; true when that ended something.
    virtual bool keyReleased(int) { return false; }
};

} // namespace gui
