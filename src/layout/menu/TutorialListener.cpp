#include "layout/menu/TutorialListener.h"

#include "layout/gui/MouseLooks.h"
#include "services/AppService.h"

#include <QWidget>

#include <utility>

namespace menu {

TutorialListener::TutorialListener(services::AppService& service, std::function<void()> previous,
                                   std::function<void()> next)
    : service_(service), previous_(std::move(previous)), next_(std::move(next)) {}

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
        previous_();
    else if (name == QLatin1String("NEXT"))
        next_();
}

} // namespace menu
