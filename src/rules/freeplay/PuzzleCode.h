#pragma once

#include "rules/freeplay/Puzzle.h"

#include <QString>

#include <variant>

namespace freeplay {

// A puzzle written as a short code a player can read aloud or type: version, game,
// size and difficulty in plain sight ("1B14H"), then the seed and a check symbol in
// letters and digits that are hard to mix up (no I, L, O or U), e.g. "1B14H-0K3F7QX".
// Reading forgives case, spaces, dashes and the look-alikes O, I and L. Every version up to
// this one is read and keeps its own way of dealing.
class PuzzleCode {
public:
    static constexpr int version = Puzzle::latestVersion;

    // Why a code was refused; each has a text of its own.
    enum class Refusal { Empty, Letters, Mistyped, Version, Game, Size };

    static QString encode(const Puzzle& puzzle);
    static std::variant<Puzzle, Refusal> decode(const QString& text);
    // The dictionary id of the message that tells the player.
    static QString messageId(Refusal refusal);
};

} // namespace freeplay
