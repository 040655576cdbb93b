/*
 * Parses trimmed text and hands back the number only if it lies within the caller's limits, both
 * included; otherwise one shared helper throws, quoting the text.
 */
#include "rules/board/Whole.h"

#include <cmath>
#include <stdexcept>

namespace board {

namespace {

[[noreturn]] void damaged(const QString& text, const std::string& what, const std::string& range) {
    // At most 40 characters are quoted, which keeps the message short for a long text.
    throw std::invalid_argument(what + " is damaged: \"" + text.left(40).toStdString() +
                                "\" is not " + range);
}

} // namespace

long long wholeIn(const QString& text, long long least, long long most, const std::string& what) {
    bool ok = false;
    const long long value = text.trimmed().toLongLong(&ok);
    if (!ok || value < least || value > most)
        damaged(text, what,
                "a whole number from " + std::to_string(least) + " to " + std::to_string(most));
    return value;
}

double fractionIn(const QString& text, double least, double most, const std::string& what) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    // A nan compares false with both limits, so only the isfinite test stops it.
    if (!ok || !std::isfinite(value) || value < least || value > most)
        damaged(text, what,
                "a number from " + std::to_string(least) + " to " + std::to_string(most));
    return value;
}

} // namespace board
