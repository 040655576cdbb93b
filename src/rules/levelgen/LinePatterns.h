#pragma once

#include <cstdint>
#include <vector>

namespace levelgen {

// Every line of a binary board that keeps the line rules (as many 1s as 0s, never three
// equal digits in a row), as bit masks: bit i is the digit at position i.
class LinePatterns {
public:
    // The patterns of an even length from 2 to 16, ascending; built once per length.
    static const std::vector<std::uint32_t>& of(int length);

    static bool valid(std::uint32_t line, int length);
    static std::uint32_t full(int length) { return (std::uint32_t{1} << length) - 1; }
};

} // namespace levelgen
