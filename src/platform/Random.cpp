#include "platform/Random.h"

#include <mutex>
#include <random>

namespace plaf {

namespace {
struct SharedRandom {
    std::mutex mutex;
    Random random = Random::NewSeeded();
};

SharedRandom& RandomShared() {
    static SharedRandom shared;
    return shared;
}
} // namespace

struct Random::Engine {
    std::mt19937_64 engine;
};

Random::Random(uint64_t seed) : mEngine(std::make_unique<Engine>(Engine{std::mt19937_64(seed)})) {}
Random::Random(const Random& other) : mEngine(std::make_unique<Engine>(*other.mEngine)) {}
Random::Random(Random&& other) noexcept = default;
Random& Random::operator=(const Random& other) {
    if (this != &other) mEngine = std::make_unique<Engine>(*other.mEngine);
    return *this;
}
Random& Random::operator=(Random&& other) noexcept = default;
Random::~Random() = default;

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
        draw = mEngine->engine();
    } while (draw >= limit);
    return static_cast<int>(static_cast<int64_t>(minInclusive) + static_cast<int64_t>(draw % span));
}

float Random::NextFloat(float minInclusive, float maxInclusive) {
    // 24 random bits: every float step of [0, 1] equally likely, the end included.
    const double unit = static_cast<double>(mEngine->engine() >> 40) / static_cast<double>((1u << 24) - 1);
    return static_cast<float>(minInclusive + (static_cast<double>(maxInclusive) - minInclusive) * unit);
}

float Random::Range(float minInclusive, float maxInclusive) {
    auto& shared = RandomShared();
    std::lock_guard lock(shared.mutex);
    return shared.random.NextFloat(minInclusive, maxInclusive);
}

int Random::Range(int minInclusive, int maxExclusive) {
    auto& shared = RandomShared();
    std::lock_guard lock(shared.mutex);
    return shared.random.Next(minInclusive, maxExclusive);
}

Vector3 Random::InsideUnitSphere() {
    auto& shared = RandomShared();
    std::lock_guard lock(shared.mutex);
    // Rejection from the enclosing cube keeps the points uniform in the ball.
    for (;;) {
        const Vector3 p{shared.random.NextFloat(-1, 1), shared.random.NextFloat(-1, 1), shared.random.NextFloat(-1, 1)};
        if (p.SqrMagnitude() <= 1) return p;
    }
}

void Random::InitState(uint64_t seed) {
    auto& shared = RandomShared();
    std::lock_guard lock(shared.mutex);
    shared.random = Random(seed);
}

} // namespace plaf
