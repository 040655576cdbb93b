#pragma once

#include "layout/items/gPanel.h"

#include "layout/gui/MouseListener.h"
#include <functional>

namespace level {

// The in-game help: two paragraphs for the game, a button to the tutorial page of the
// game and a close button. Modes: 2 binary puzzle, 3 pipes, 4 match game, 5 the boss.
// The paragraphs are the texts `texts` + "_1" and "_2", the tutorial page's own unless
// given. It starts hidden at (2000, 2000); the game moves it into view.
class gHelp : public items::gPanel, private gui::MouseListener {
public:
    gHelp(int mode, services::AppService& service, QWidget* parent = nullptr,
          const QString& texts = {});

    static constexpr int width = 246;
    static constexpr int height = 607;

    // Told when the panel's own close button puts it away.
    void onClose(std::function<void()> closed) { closed_ = std::move(closed); }

private:
    void entered(const gui::MouseEvent& e) override;
    void exited(const gui::MouseEvent& e) override;
    void pressed(const gui::MouseEvent& e) override;
    void released(const gui::MouseEvent& e) override;

    std::function<void()> closed_;
};

} // namespace level
