#pragma once

#include <string>
#include <vector>

namespace levelgen {

// The level lists: decimal integers joined by "," with no spaces.
std::string joinCsv(const std::vector<int>& values);

// Throws std::invalid_argument on anything but a plain list of decimal integers.
std::vector<int> splitCsv(const std::string& text);

} // namespace levelgen
