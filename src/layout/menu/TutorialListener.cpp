#include "layout/menu/TutorialListener.h"

#include "layout/gui/MouseLooks.h"
#include "layout/menu/Tutorial.h"
#include "services/AppService.h"

#include <QWidget>

namespace menu {

TutorialListener::TutorialListener(services::AppService& service, Tutorial& tutorial)
    : service_(service), tutorial_(tutorial) {}

void TutorialListener::clicked(const gui::MouseEvent& e) {
    gui::setMouseState(service_, e, "on");
}

void TutorialListener::entered(const gui::MouseEvent& e) {
    gui::setMouseState(service_, e, "on");
}

void TutorialListener::exited(const gui::MouseEvent& e) {
    gui::setMouseState(service_, e, "off");
}

void TutorialListener::pressed(const gui::MouseEvent& e) {
    gui::setMouseState(service_, e, "down");
    if (!e.source)
        return;
    const QString name = e.source->objectName();
    if (name == QLatin1String("PREVIOUS"))
        tutorial_.previous();
    else if (name == QLatin1String("NEXT"))
        tutorial_.next();
}

} // namespace menu
