#pragma once

#include "layout/gui/MouseListener.h"
#include "layout/items/gPanel.h"
#include "rules/freeplay/FreshBoard.h"
#include "rules/freeplay/Puzzle.h"

#include <memory>
#include <optional>
#include <vector>

class QThread;

namespace app {
class Navigator;
}

namespace items {
class gLabel;
class gTextFld;
class gTextZone;
} // namespace items

namespace menu {

// The free play page of the book: a game, a board size and a difficulty to pick (the
// sliding picture's size is its difficulty, and it has a picture to pick: a world's
// the player has won, or the first world's), a fresh puzzle or the day's, or a puzzle
// by its code. The board is made on a thread of
// its own; a "shuffling" line shows when that takes longer than a frame, and the game
// starts as soon as the board is there.
class FreePlay : public items::gPanel, protected gui::MouseListener {
    Q_OBJECT
public:
    // startAtOnce: a fresh board of the last choice is made straight away ("Another one").
    // The last choice and the board made are kept on the navigator, past this screen.
    FreePlay(services::AppService& service, app::Navigator& navigator, bool startAtOnce);
    ~FreePlay() override;

    const freeplay::Puzzle& choice() const { return choice_; }
    // Whether a board is being made.
    bool shuffling() const { return worker_ != nullptr; }
    items::gLabel* shufflingCue() const { return cue_; }
    items::gTextZone* message() const { return message_; }
    items::gTextFld* codeField() const { return field_; }
    // The choices as the player presses them ("GAME_1", "SIZE_10", "DIFF_2", "PICT_3")
    // and the three ways to play ("NEW", "DAY", "CODE").
    items::gLabel* control(const QString& action) const;

    // Makes the board of `puzzle` and starts its game.
    void play(const freeplay::Puzzle& puzzle);
    // Whether the player may slide the picture of the world: the first world's, and
    // those of the worlds whose boss the player has beaten.
    bool pictureOpen(int world) const;

protected:
    void entered(const gui::MouseEvent& e) override;
    void exited(const gui::MouseEvent& e) override;
    void pressed(const gui::MouseEvent& e) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void addGames();
    void addSizes();
    void addDifficulties();
    void addPictures();
    void addWays();
    void act(const QString& action);
    void choose(freeplay::Game game);
    // The sliding picture's difficulty is its size; the others' stays as picked.
    void fitDifficulty();
    void showChoice();
    void playCode();
    void boardMade();

    app::Navigator& navigator_;
    freeplay::Puzzle choice_;
    std::vector<items::gLabel*> controls_;
    std::vector<items::gLabel*> sizeLabels_;
    std::vector<items::gLabel*> difficultyLabels_;
    items::gLabel* pictureCaption_ = nullptr;
    std::vector<items::gLabel*> pictureLabels_;
    items::gLabel* gameMark_ = nullptr;
    items::gLabel* sizeMark_ = nullptr;
    items::gLabel* difficultyMark_ = nullptr;
    items::gLabel* difficultyCaption_ = nullptr;
    items::gLabel* asks_ = nullptr; // what the chosen difficulty asks of the player
    items::gLabel* cue_ = nullptr;
    items::gLabel* go_ = nullptr;
    items::gTextZone* message_ = nullptr;
    items::gTextFld* field_ = nullptr;
    QThread* worker_ = nullptr;
    // Written by the worker, read once it has finished.
    std::shared_ptr<std::optional<freeplay::FreshBoard>> made_;
};

} // namespace menu
