/*
 * Holds keys sorted by time and blends the two around a given time with a cubic. The constructors
 * and AddKey keep keys of equal time in the order they came, and Evaluate depends on the sorting
 * for its binary search.
 */
#include "platform/AnimationCurve.h"

#include <algorithm>
#include <utility>

namespace plaf {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) : AnimationCurve(std::vector<Keyframe>(keys)) {}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : mKeys(std::move(keys)) {
    std::stable_sort(mKeys.begin(), mKeys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

void AnimationCurve::AddKey(const Keyframe& key) {
    auto at = std::upper_bound(mKeys.begin(), mKeys.end(), key.time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    mKeys.insert(at, key);
}

float AnimationCurve::Evaluate(float time) const {
    if (mKeys.empty()) return 0;
    if (time <= mKeys.front().time) return mKeys.front().value;
    if (time >= mKeys.back().time) return mKeys.back().value;
    // The end checks above leave a time between the first and last key, so there is a key on
    // either side of it.
    auto next = std::upper_bound(mKeys.begin(), mKeys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    float span = b.time - a.time;
    if (span <= 0) return b.value;
    float s = (time - a.time) / span;
    float s2 = s * s;
    float s3 = s2 * s;
    // Slopes are per unit of time while s runs from 0 to 1 over the span, so they are scaled by
    // it. Keys (0, 0) and (2, 10) without slopes give s = 0.25 at time 0.5 and the value 1.5625.
    float m0 = a.outTangent.value_or(0) * span;
    float m1 = b.inTangent.value_or(0) * span;
    return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * m0 + (-2 * s3 + 3 * s2) * b.value + (s3 - s2) * m1;
}

} // namespace plaf
