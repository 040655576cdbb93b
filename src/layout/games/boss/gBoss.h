#pragma once

#include "layout/games/level/gGame.h"
#include "rules/play/BossSession.h"

#include <array>
#include <memory>

namespace level {
struct gBoss;
}

namespace boss {

class Node;
class NamePlate;
class PicturePreview;

// The boss at the end of a world: the world's picture as a 5 x 5 sliding puzzle, on
// the frame of every game with its own column, a shorter countdown, a high start
// score that every press costs, and the boss result.
class gBoss : public level::gGame {
    Q_OBJECT
public:
    // replay: the boss was beaten before; the finished picture is shown and nothing
    // counts. action: the game's own action, for the reset button.
    gBoss(services::AppService& service, std::shared_ptr<level::gBoss> boss, bool replay,
          const QString& action);
    ~gBoss() override;

    void checkWin() override {}

    static constexpr float timeLimit = 850.0f;
    static constexpr int lastBoss = 80;

    bool won() const { return victory(); }
    const level::gBoss& record() const { return *boss_; }
    const play::BossSession& bossSession() const { return *bossSession_; }
    play::BossSession& bossSession() { return *bossSession_; }
    const Grid& grid() const { return bossSession_->grid(); }
    Node* node(int a, int b) const { return nodes_[a][b]; }
    PicturePreview* preview() const { return preview_; }
    NamePlate* namePlate() const { return namePlate_; }

    // Arrow keys slide the piece on that side of the empty cell into it; space
    // slides the piece last slid back. The frame's keys (pause) come first.
    bool keyPressed(int key) override;

protected:
    InfoColumn addInfoColumn() override;
    void showResult(level::gEnd& end, const InfoColumn& info) override;
    bool handlePress(const gui::MouseEvent& e) override;
    void clicked(const gui::MouseEvent& e) override;
    void cellChanged(int cell) override;
    void endingLooks(bool won) override;
    void showPreview(bool shown) override;
    void undo() override { bossSession_->undo(); }
    void redo() override { bossSession_->redo(); }

private:
    QWidget* buildBoard();
    void setBorders(const QColor& colour);
    // What a screen reader says of the cell: its place and the piece it holds.
    void nameNode(Node& node);
    void showTheEnd();

    const std::shared_ptr<level::gBoss> boss_;
    play::BossSession* bossSession_ = nullptr;
    std::array<std::array<Node*, Grid::size>, Grid::size> nodes_{};
    PicturePreview* preview_ = nullptr;
    NamePlate* namePlate_ = nullptr;
};

} // namespace boss
