#include "platform/Random.h"

#include <mutex>

namespace plaf {

namespace {
struct SharedRandom {
    std::mutex mutex;
    Random random = Random::NewSeeded();
};

SharedRandom& Shared() {
    static SharedRandom shared;
    return shared;
}
} // namespace

Random::Random(uint64_t seed) : mEngine(seed) {}

Random Random::NewSeeded() {
    std::random_device device;
    uint64_t seed = (static_cast<uint64_t>(device()) << 32) ^ device();
    return Random(seed);
}

int Random::Next(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Rejection sampling keeps the draw unbiased and the sequence the same on every
    // standard library (std::uniform_int_distribution is not specified bit for bit).
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t draw;
    do {
        draw = mEngine();
    } while (draw >= limit);
    return static_cast<int>(static_cast<int64_t>(minInclusive) + static_cast<int64_t>(draw % span));
}

int Random::Range(int minInclusive, int maxExclusive) {
    auto& shared = Shared();
    std::lock_guard lock(shared.mutex);
    return shared.random.Next(minInclusive, maxExclusive);
}

void Random::InitState(uint64_t seed) {
    auto& shared = Shared();
    std::lock_guard lock(shared.mutex);
    shared.random = Random(seed);
}

} // namespace plaf
