#pragma once

#include <QString>

namespace profile {

// Occurrences of part in text, counted from every position (so "aa" is twice in "aaa").
int countOccurrences(const QString& text, const QString& part);
// Half up to `decimals` places, in single precision as the stored percentages are.
float roundTo(float value, int decimals);

} // namespace profile
