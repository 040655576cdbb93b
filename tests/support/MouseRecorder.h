#pragma once

#include "layout/gui/MouseListener.h"

#include <QStringList>

namespace testing_support {

// A listener that notes the name of every mouse report it is given, in order.
struct MouseRecorder : gui::MouseListener {
    QStringList seen;
    void clicked(const gui::MouseEvent&) override { seen << "clicked"; }
    void entered(const gui::MouseEvent&) override { seen << "entered"; }
    void exited(const gui::MouseEvent&) override { seen << "exited"; }
    void pressed(const gui::MouseEvent&) override { seen << "pressed"; }
    void released(const gui::MouseEvent&) override { seen << "released"; }
};

} // namespace testing_support
