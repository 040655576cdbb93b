/*
 * Puts a tile session on screen and routes the player's input back to it. The session has to be
 * started before the board is built, because buildBoard takes the cell count from tiles_. After
 * that the session holds the state of the board, while cellChanged and hintsChanged bring a tile
 * or the hint slots up to date. Hints and SAVE act on the press, tiles on the release.
 */
#include "layout/games/level/gBoardGame.h"

#include "app/PlayerStore.h"
#include "layout/games/level/BonusLooks.h"
#include "layout/games/level/CellName.h"
#include "layout/items/gDialog.h"
#include "layout/items/gLabel.h"
#include "rules/level/gLevel.h"
#include "services/AppService.h"
#include "util/console/Console.h"

namespace level {

// The base class is initialised before level_, so the calls that read *lvl run before the pointer
// is moved away.
gBoardGame::gBoardGame(services::AppService& service, std::shared_ptr<gLevel> lvl, GameSetup setup)
    : gGame(service, levelGame(setup, *lvl), wonBefore(*lvl, setup.session.gameNumber)),
      level_(std::move(lvl)) {
    services::AppService& s = service;
    // With hints off the slots stay null, which is why hintsChanged and finishedLooks test each
    // pointer.
    if (hintsOn) {
        const auto grey = s.images.getIcon(QStringLiteral("ghint"));
        for (int i = 0; i < play::HintTokens::max; ++i)
            // a flask large enough to read as one, centred where the slot's picture was
            slots_[i] = add(new items::gLabel(grey), s.x0 + 918, s.y0 + 167 + 50 * i, 34, 46);
    }
    if (s.mode == play::Mode::BoardDesign) {
        save_ = add(new items::gLabel(false, -1, s.images.getIcon(QStringLiteral("btn_")),
                                      s.images.getIcon(QStringLiteral("btn")), this,
                                      QStringLiteral("SAVE"), QStringLiteral("SAVE"), s.font(16),
                                      s.darkRed, s.red),
                    s.x0 + 148, s.y0 + 220, 190, 45);
    }
}

gBoardGame::~gBoardGame() = default;

play::TileSession& gBoardGame::startSession(std::unique_ptr<play::TileBoard> board) {
    play::TileSwitches switches;
    switches.hints = hintsOn;
    switches.clocks = clocksOn;
    switches.multi = multiOn;
    // The hard levels of the second half of the campaign.
    switches.disturb = level_->number > 50;
    // The session gets its own generator, seeded with one draw from the game's. adopt takes over
    // the session and tiles_ is a plain pointer to it.
    tiles_ = &adopt(std::make_unique<play::TileSession>(sessionSetup(), switches, std::move(board),
                                                        std::mt19937(random()())));
    return *tiles_;
}

QWidget* gBoardGame::buildBoard(const TileMaker& make) {
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("board"));
    panel->setAttribute(Qt::WA_NoSystemBackground);
    const int cells = tiles_->board().cellCount();
    tileWidgets_.reserve(static_cast<size_t>(cells));
    for (int cell = 0; cell < cells; ++cell) {
        bTile* tile = make(cell, panel);
        // The tile looks its picture up by name right here, so the picture table has to be filled
        // before the board is built.
        tile->redraw();
        // A finished board is only looked at.
        if (!reviewMode())
            tile->attachListener(this);
        // A tile's index in this list is its cell number; tile() and nameTile depend on that, so
        // the cells are added in order.
        tileWidgets_.push_back(tile);
    }
    if (!reviewMode())
        addCursor({tileWidgets_.begin(), tileWidgets_.end()});
    for (int cell = 0; cell < cells; ++cell)
        nameTile(cell);
    return panel;
}

void gBoardGame::scalePictures(const QStringList& names,
                               const std::function<Icon(const QString&)>& load, double factor) {
    services::AppService& s = app();
    for (const QString& name : names)
        pictures.insert(name, services::AppService::scaleIcon(load(name), factor));
    // insert replaces an entry of the same name, so a bonus picture would win over a listed one.
    for (play::Bonus b :
         {play::Bonus::Coin, play::Bonus::Hint, play::Bonus::Time, play::Bonus::Multi}) {
        const QString name = BonusLooks::picture(b);
        pictures.insert(name, services::AppService::scaleIcon(s.images.getIcon(name), factor));
    }
}

bool gBoardGame::showsMistakes() const {
    const services::AppService& s = app();
    return app::PlayerStore::current(s).switches.mistakes && s.mode == play::Mode::Play &&
           !reviewMode();
}

void gBoardGame::checkWin() {
    tiles_->checkWin();
}

void gBoardGame::showResult(gEnd& end, const InfoColumn& info) {
    showLevelResult(end, info, *level_);
}

// The object name doubles as the slot's state: "HINT" marks an active one. With 2 tokens, slots 0
// and 1 are active and slot 2 is grey; a slot already in the right state is left alone.
void gBoardGame::hintsChanged(int tokens) {
    services::AppService& s = app();
    for (int slot = 0; slot < play::HintTokens::max; ++slot) {
        items::gLabel* label = slots_[slot];
        if (!label)
            continue;
        const bool active = slot < tokens;
        if (active == (label->objectName() == QLatin1String("HINT")))
            continue;
        if (active) {
            label->setObjectName(QStringLiteral("HINT"));
            label->setIcons(s.images.getIcon(QStringLiteral("shint_")),
                            s.images.getIcon(QStringLiteral("shint")), QString());
            label->attachListener(this);
        } else {
            // handlePress recognises a hint by this name, so clearing it keeps a grey slot from
            // using a hint.
            label->setObjectName(QString());
            label->setIcons(s.images.getIcon(QStringLiteral("ghint_")),
                            s.images.getIcon(QStringLiteral("ghint")), QString());
        }
    }
}

void gBoardGame::cellChanged(int cell) {
    // Until the board is built the list is empty, so a change reported that early is dropped here.
    if (cell < 0 || cell >= static_cast<int>(tileWidgets_.size()))
        return;
    tile(cell)->redraw();
    nameTile(cell);
}

void gBoardGame::nameTile(int cell) {
    // Row and column are passed counted from 0: cell 7 on a board 5 wide is row 1, column 2,
    // spoken as row 2, column 3.
    const int columns = tiles_->board().columnCount();
    tile(cell)->setAccessibleName(
        CellName::of(app(), cell / columns, cell % columns, cellContent(cell)));
}

void gBoardGame::finishedLooks() {
    for (items::gLabel* slot : slots_)
        if (slot)
            slot->setVisible(false);
}

bTile* gBoardGame::tileOf(QWidget* source) const {
    auto* tile = dynamic_cast<bTile*>(source);
    // The parent test limits the match to tiles lying directly on this game's board; a null source
    // fails the cast and ends here too.
    if (!tile || tile->parentWidget() != board())
        return nullptr;
    return tile;
}

bool gBoardGame::handlePress(const gui::MouseEvent& e) {
    if (!e.source)
        return false;
    if (e.source->objectName() == QLatin1String("HINT")) {
        tiles_->useHint();
        return true;
    }
    // Outside the design mode save_ is null, and the null test above keeps an empty source from
    // matching it.
    if (e.source == save_) {
        save();
        return true;
    }
    // A press on a direct child of the "Saved !" dialog closes it; the dialog is hidden, not
    // deleted, so the next save can show it again.
    if (saved_ && e.source->parentWidget() == saved_) {
        saved_->setVisible(false);
        return true;
    }
    return gGame::handlePress(e);
}

void gBoardGame::handleRelease(const gui::MouseEvent& e) {
    if (bTile* tile = tileOf(e.source))
        tiles_->release(tile->cell(), static_cast<Qt::MouseButton>(e.button));
}

void gBoardGame::save() {
    try {
        // A failed store is reported on the console and leaves before the dialog and the green
        // button text, so neither claims a save that did not happen.
        saveDesign();
    } catch (const std::exception& e) {
        console::err(QString::fromUtf8(e.what()));
        return;
    }
    services::AppService& s = app();
    if (!saved_) {
        saved_ = add(new items::gDialog(s, QStringLiteral("Saved !"), false, this),
                     (s.width - 500) / 2, (s.height - 150) / 2, 500, 150);
    }
    saved_->setVisible(true);
    saved_->raise();
    save_->setTextColor(s.green);
}

} // namespace level
