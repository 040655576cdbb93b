#pragma once

#include "layout/items/gPanel.h"

#include "layout/gui/MouseListener.h"
namespace items {
class gTextZone;
}

namespace menu {

// A card told once about something damaged: a title, what happened and what is kept, and
// below in another colour where (a path) or what (the fields). The title screen shows
// it after a damaged progress file was replaced, the main menu when part of a player
// could not be read. Its button is named CLOSENOTE; a listener given hides the card,
// without one the card closes itself.
class DamagedNote : public items::gPanel, public gui::MouseListener {
    Q_OBJECT
public:
    static constexpr int width = 298;
    static constexpr int height = 350;

    DamagedNote(services::AppService& service, const QString& title, const QString& told,
                const QString& place, gui::MouseListener* listener = nullptr);
    // The title screen's card after a damaged progress file was replaced.
    static DamagedNote* ofFile(services::AppService& service, const QString& keptAs,
                               gui::MouseListener* listener);

    void entered(const gui::MouseEvent& event) override;
    void exited(const gui::MouseEvent& event) override;
    void pressed(const gui::MouseEvent& event) override;

    items::gTextZone* place() const { return place_; }

    // The path with places to break after its separators, so a long one wraps.
    static QString breakable(const QString& path);

private:
    items::gTextZone* place_;
};

} // namespace menu
