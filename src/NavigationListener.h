#pragma once

#include "layout/ScreenFactory.h"
#include "layout/gui/MouseListener.h"

#include <QString>

namespace cindermoor {

class Start;

// The one listener of the action labels: on release it performs the label's action
// and puts the new target screen into the window.
class NavigationListener : public gui::MouseListener {
public:
    explicit NavigationListener(Start& window);

    void clicked(const gui::MouseEvent& e) override;
    void entered(const gui::MouseEvent& e) override;
    void exited(const gui::MouseEvent& e) override;
    void pressed(const gui::MouseEvent& e) override;
    void released(const gui::MouseEvent& e) override;

    // Performs one action by name, as a release on a label of that name would.
    void perform(const QString& name);

private:
    void dispatch(const QString& name);
    // Shows the game kept under the help it was left for; false when there is none.
    bool backToGame();
    // The game in hand is a free sliding picture (played on the boss's screen).
    bool freeSliding() const;
    layout::ScreenArgs baseArgs(const QString& action) const;
    void show(const QString& screen, int gameNumber = 0, int slot = 0, int page = 0);
    void showWith(const QString& screen, const layout::ScreenArgs& args);

    Start& window_;
    QString currentAction_;
};

} // namespace cindermoor
