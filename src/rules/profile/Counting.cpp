/*
 * Counts matches in a text and rounds floats, keeping no state between calls.
 */
#include "rules/profile/Counting.h"

#include <cmath>

namespace profile {

int countOccurrences(const QString& text, const QString& part) {
    if (part.isEmpty())
        return 0;
    int count = 0;
    for (qsizetype at = text.indexOf(part); at >= 0; at = text.indexOf(part, at + 1))
        ++count;
    return count;
}

float roundTo(float value, int decimals) {
    // Halves move toward positive infinity: with 0 decimals, 2.5 gives 3 and -2.5 gives -2.
    const float p = static_cast<float>(std::pow(10.0, decimals));
    const float scaled = value * p;
    return static_cast<float>(std::floor(static_cast<double>(scaled) + 0.5)) / p;
}

} // namespace profile
