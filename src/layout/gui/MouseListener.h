#pragma once

class QMouseEvent;
class QWidget;

namespace gui {

// What a game-styled widget reports. `source` is the widget the event belongs to
// (the one where the press began, for a release).
struct MouseEvent {
    QWidget* source = nullptr;
    int x = 0; // position inside the source
    int y = 0;
    int button = 0; // Qt::MouseButton value
};

class MouseListener {
public:
    virtual ~MouseListener() = default;
    virtual void clicked(const MouseEvent&) {}
    virtual void entered(const MouseEvent&) {}
    virtual void exited(const MouseEvent&) {}
    virtual void pressed(const MouseEvent&) {}
    virtual void released(const MouseEvent&) {}
};

} // namespace gui

namespace gui {

// A widget whose looks follow the pointer: the game's labels turn to their hover text
// colour and picture while the pointer is over them.
class PointerLooks {
public:
    virtual ~PointerLooks() = default;
    virtual void showPointerOver(bool over) = 0;
    virtual void showNormalPicture() = 0;
};

} // namespace gui
