// Seedable random numbers: uniform integers in a half-open range, uniform floats in a closed one.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/Math.h"

namespace plaf {

class Random {
public:
    explicit Random(uint64_t seed);
    Random(const Random& other);  // the same state: both draw the same numbers from here
    Random(Random&& other) noexcept;
    Random& operator=(const Random& other);
    Random& operator=(Random&& other) noexcept;
    ~Random();
    // A generator seeded from the system's entropy source.
    static Random NewSeeded();

    // Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Next(int minInclusive, int maxExclusive);
    // Uniform in [minInclusive, maxInclusive]; the bounds may come in either order.
    float NextFloat(float minInclusive, float maxInclusive);

    // The shared generator of the platform (any thread).
    static int Range(int minInclusive, int maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
    static void InitState(uint64_t seed);
    // A uniform point inside the sphere of radius 1 (the shared generator).
    static Vector3 InsideUnitSphere();

private:
    struct Engine;  // the standard 64-bit Mersenne Twister (Random.cpp)
    std::unique_ptr<Engine> mEngine;
};

} // namespace plaf
