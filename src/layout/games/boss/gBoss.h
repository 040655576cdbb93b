#pragma once

#include "layout/games/level/gGame.h"
#include "rules/play/BossSession.h"

#include <memory>
#include <vector>

namespace level {
struct gBoss;
class gLevel;
} // namespace level

namespace boss {

class Node;
class NamePlate;
class PicturePreview;

// The boss at the end of a world: the world's picture as a 5 x 5 sliding puzzle, on
// the frame of every game with its own column, a shorter countdown, a high start
// score that every press costs, and the boss result. Free play's sliding picture is
// played here too: a world's picture cut 3 x 3 to 5 x 5, with the level games' column
// and the free-play end.
class gBoss : public level::gGame {
    Q_OBJECT
public:
    // replay: the boss was beaten before; the finished picture is shown and nothing
    // counts. action: the game's own action, for the reset button.
    gBoss(services::AppService& service, std::shared_ptr<level::gBoss> boss, bool replay,
          const QString& action);
    // A free board: `world` is the boss of the picture's world, `free` the board.
    gBoss(services::AppService& service, std::shared_ptr<level::gBoss> world,
          const level::gLevel& free);
    ~gBoss() override;

    void checkWin() override {}

    static constexpr float timeLimit = 850.0f;
    static constexpr int lastBoss = 80;

    bool won() const { return victory(); }
    const level::gBoss& record() const { return *boss_; }
    const play::BossSession& bossSession() const { return *bossSession_; }
    play::BossSession& bossSession() { return *bossSession_; }
    const Grid& grid() const { return bossSession_->grid(); }
    Node* node(int a, int b) const { return nodes_[static_cast<size_t>(a * side() + b)]; }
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
    gBoss(services::AppService& service, std::shared_ptr<level::gBoss> boss,
          const level::GameSetup& setup, bool replay);
    // Builds the board of the session's grid, from the boss's pieces or the cut picture.
    void buildScreen();
    int side() const { return grid().size(); }
    QWidget* buildBoard(int cellSide);
    void setBorders(const QColor& colour);
    // What a screen reader says of the cell: its place and the piece it holds.
    void nameNode(Node& node);
    void showTheEnd();

    const std::shared_ptr<level::gBoss> boss_;
    play::BossSession* bossSession_ = nullptr;
    std::vector<Node*> nodes_; // [a * side + b]
    std::vector<QPixmap> cut_; // a free board's pieces, row by row
    PicturePreview* preview_ = nullptr;
    NamePlate* namePlate_ = nullptr;
};

} // namespace boss
