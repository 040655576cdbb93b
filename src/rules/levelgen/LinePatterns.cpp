/*
 * Finds the permitted lines of a length by testing each bit mask up to full(length), and caches
 * the list for later calls.
 */
#include "rules/levelgen/LinePatterns.h"

#include <array>
#include <bit>
#include <mutex>
#include <stdexcept>

namespace levelgen {

namespace {

bool hasTriple(std::uint32_t bits) {
    // A bit survives only where it and the next two higher bits are set: 01110 & 00111 & 00011
    // leaves 00010.
    return (bits & (bits >> 1) & (bits >> 2)) != 0;
}

} // namespace

bool LinePatterns::valid(std::uint32_t line, int length) {
    const std::uint32_t mask = full(length);
    if ((line & ~mask) != 0 || std::popcount(line) * 2 != length) {
        return false;
    }
    // The mask keeps the inverted bits above the line from counting as a triple.
    return !hasTriple(line) && !hasTriple(~line & mask);
}

const std::vector<std::uint32_t>& LinePatterns::of(int length) {
    if (length < 2 || length > 16 || length % 2 != 0) {
        throw std::invalid_argument("line length must be even, 2 to 16");
    }
    static std::array<std::vector<std::uint32_t>, 17> cache;
    static std::array<std::once_flag, 17> built;
    // Concurrent first calls for one length still fill its list only once.
    std::call_once(built[length], [length] {
        for (std::uint32_t line = 0; line <= full(length); ++line) {
            if (valid(line, length)) {
                cache[length].push_back(line);
            }
        }
    });
    return cache[length];
}

} // namespace levelgen
