#pragma once

#include <QString>

#include <string>

namespace board {

// Far beyond any real score or play time (a century of play, every level won many
// times over), and far from where adding a game's result to it could overflow.
constexpr long long kLargestTotal = 1'000'000'000'000LL;

// The most a player brought from a file may hold: under it lies room for the whole
// campaign to be played many times over before a total reaches kLargestTotal.
constexpr long long kLargestBroughtTotal = kLargestTotal - 1'000'000'000LL;

// Games played, a free-play score: far from where counting one more could overflow an int.
constexpr long long kLargestCount = 1'000'000'000LL;

// Where anything is drawn: a position or size beyond it means a broken row.
constexpr int kLargestPlace = 4096;

// A whole number read from a file or the database, checked against what its use
// allows. No number, a fraction or a value outside [least, most] is damaged input:
// std::invalid_argument naming what was read. Blanks around the digits are allowed.
long long wholeIn(const QString& text, long long least, long long most, const std::string& what);

// A fraction (a percentage) read the same way; neither infinite nor "nan".
double fractionIn(const QString& text, double least, double most, const std::string& what);

} // namespace board
