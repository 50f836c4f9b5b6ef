// Seedable random numbers: uniform integers in a half-open range.
#pragma once

#include <cstdint>
#include <random>

namespace plaf {

class Random {
public:
    explicit Random(uint64_t seed);
    // A generator seeded from the system's entropy source.
    static Random NewSeeded();

    // Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Next(int minInclusive, int maxExclusive);

    // The shared generator of the platform (any thread).
    static int Range(int minInclusive, int maxExclusive);
    static void InitState(uint64_t seed);

private:
    std::mt19937_64 mEngine;
};

} // namespace plaf
