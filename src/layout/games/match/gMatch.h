#pragma once

#include "layout/games/level/gGame.h"
#include "rules/play/MatchSession.h"

#include <memory>
#include <vector>

namespace match {

class bButton;

// Game 3 of a level: a memory board of face-down tiles, cleared by turning up two at
// a time and finding equal values. Presses are handled on mouse press.
class gMatch : public level::gGame {
    Q_OBJECT
public:
    gMatch(services::AppService& service, std::shared_ptr<level::gLevel> level);
    ~gMatch() override;

    void checkWin() override;

    static constexpr float timeLimit = 850.0f;

    const play::MatchSession& matchSession() const { return *match_; }
    play::MatchSession& matchSession() { return *match_; }
    const std::vector<bButton*>& tiles() const { return tiles_; }
    int remaining() const { return match_->remaining(); }
    // The look-again pause is running.
    bool pausing() const { return match_->pausing(); }
    // Side of one tile in pixels.
    int tileSide() const { return tileSide_; }

protected:
    void showResult(level::gEnd& end, const InfoColumn& info) override;
    bool handlePress(const gui::MouseEvent& e) override;
    void clicked(const gui::MouseEvent& e) override;
    void cellChanged(int index) override;
    // Enter and Space turn the cursor's tile up, as a click does.
    void pressCell(int index, Qt::MouseButton button) override;

private:
    QWidget* buildBoard();
    bButton* tileOf(QWidget* source) const;
    // What a screen reader says of the tile: its place and whether it is up.
    void nameTile(int index);

    const std::shared_ptr<level::gLevel> level_;
    play::MatchSession* match_ = nullptr;
    std::vector<bButton*> tiles_;
    int tileSide_ = 0;
};

} // namespace match
