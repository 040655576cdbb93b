#pragma once

namespace play {

enum class Bonus { None, Coin, Hint, Time, Multi };

// What collecting a bonus gives.
struct BonusEffect {
    int points = 0;
    bool addsHint = false;
    bool addsTime = false;
};

// The bonus a board tile carries: at most one at a time.
class TileBonus {
public:
    Bonus current() const { return bonus_; }
    bool any() const { return bonus_ != Bonus::None; }

    // Puts b on the tile. Refused (false) while the tile carries another bonus; the
    // same bonus again is accepted, so its expiry starts over.
    bool place(Bonus b);
    // Takes the bonus off the tile and returns what it was.
    Bonus take();
    void clear() { bonus_ = Bonus::None; }

    static BonusEffect effect(Bonus b);

private:
    Bonus bonus_ = Bonus::None;
};

} // namespace play
