/*
 * Seeds a Mersenne Twister from two numbers and draws bounded values from it without favouring the
 * low ones.
 */
#include "rules/levelgen/Random.h"

#include <stdexcept>

namespace levelgen {

namespace {

std::mt19937 seeded(std::uint32_t seed, std::uint32_t stream) {
    std::seed_seq sequence{seed, stream};
    return std::mt19937(sequence);
}

} // namespace

Random::Random(std::uint32_t seed, std::uint32_t stream) : engine_(seeded(seed, stream)) {}

std::uint32_t Random::below(std::uint32_t bound) {
    if (bound == 0) {
        throw std::invalid_argument("nothing to draw from");
    }
    // Reject the top remainder so that every value is equally likely.
    const std::uint64_t range = std::uint64_t{1} << 32;
    // Needs 64 bits, because the limit is 2^32 itself when bound divides it. For bound 10 the
    // remainder is 6, so draws from 4294967290 up are thrown away and redrawn.
    const std::uint64_t limit = range - range % bound;
    std::uint64_t draw;
    do {
        draw = static_cast<std::uint32_t>(engine_());
    } while (draw >= limit);
    return static_cast<std::uint32_t>(draw % bound);
}

} // namespace levelgen
