#pragma once

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace levelgen {

// Seeded draws that come out the same with every standard library: the engine is fully
// specified, and the bounded draw and the shuffle are our own (the library's
// distributions may differ between implementations, which would change the content).
class Random {
public:
    explicit Random(std::uint32_t seed, std::uint32_t stream = 0);

    // Uniform in 0 .. bound - 1; bound must be positive.
    std::uint32_t below(std::uint32_t bound);

    template <typename T> void shuffle(std::vector<T>& items) {
        for (std::size_t i = items.size(); i > 1; --i) {
            std::swap(items[i - 1], items[below(static_cast<std::uint32_t>(i))]);
        }
    }

    template <typename T> const T& pick(const std::vector<T>& items) {
        return items[below(static_cast<std::uint32_t>(items.size()))];
    }

private:
    std::mt19937 engine_;
};

} // namespace levelgen
