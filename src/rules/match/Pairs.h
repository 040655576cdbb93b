#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

namespace match {

// The rules of the memory board, without any widget: tiles are turned up two at a
// time; two tiles of equal value pair off and leave the board, any other two must be
// turned face down again.
class Pairs {
public:
    enum class Turn { First, Pair, Miss };

    explicit Pairs(QStringList values);

    // The tile at index is turned up. Turning the open tile again is a miss.
    Turn turnUp(int index);
    // The two tiles of the try that just ended (a pair or a miss).
    std::pair<int, int> lastTry() const { return {first_.value_or(-1), second_.value_or(-1)}; }
    // Ends a try: the tiles of a miss to turn face down, nothing after a pair.
    std::optional<std::pair<int, int>> closeTry();

    bool open(int index) const { return first_ == index || second_ == index; }
    bool paired(int index) const { return paired_[index]; }
    int remaining() const { return remaining_; }
    int size() const { return static_cast<int>(values_.size()); }
    const QString& value(int index) const { return values_[index]; }

private:
    QStringList values_;
    std::vector<bool> paired_;
    std::optional<int> first_;
    std::optional<int> second_;
    bool missed_ = false;
    int remaining_;
};

} // namespace match
