// A curve of keys (time, value), optionally with the slopes on either side of each key.
// Between two keys it is the cubic Hermite spline of their values and slopes; before the
// first key and after the last it keeps the end values. A key without slopes has slope 0.
#pragma once

#include <initializer_list>
#include <optional>
#include <vector>

namespace plaf {

struct Keyframe {
    Keyframe() = default;
    Keyframe(float t, float v) : time(t), value(v) {}
    Keyframe(float t, float v, float in, float out) : time(t), value(v), inTangent(in), outTangent(out) {}

    float time = 0;
    float value = 0;
    // The slope arriving at the key and the slope leaving it; none means 0.
    std::optional<float> inTangent;
    std::optional<float> outTangent;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    // The keys are kept sorted by time.
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    void AddKey(const Keyframe& key);
    const std::vector<Keyframe>& Keys() const { return mKeys; }
    // 0 without keys.
    float Evaluate(float time) const;

private:
    std::vector<Keyframe> mKeys;
};

} // namespace plaf
