/*
 * Stateless colour and time arithmetic: Evaluate blends neighbouring keys, the two converters
 * carry hue as sixths of the colour circle, and PingPong folds a time with a modulus.
 */
#include "platform/Gradient.h"

#include <algorithm>
#include <cmath>

namespace plaf {

// Relies on colorKeys being sorted by ascending time, since the first key not before `time` ends
// the search. Keys at 0.2 and 0.6 with time 0.3 give f = 0.25. Two keys sharing a time make a hard
// step.
Vector4 Gradient::Evaluate(float time) const {
    if (colorKeys.empty()) return {1, 1, 1, 1};
    if (time <= colorKeys.front().time) return colorKeys.front().color;
    for (size_t i = 1; i < colorKeys.size(); ++i) {
        const GradientColorKey& a = colorKeys[i - 1];
        const GradientColorKey& b = colorKeys[i];
        if (time > b.time) continue;
        const float span = b.time - a.time;
        const float f = span > 0 ? (time - a.time) / span : 1;
        return {a.color.x + (b.color.x - a.color.x) * f, a.color.y + (b.color.y - a.color.y) * f,
                a.color.z + (b.color.z - a.color.z) * f, a.color.w + (b.color.w - a.color.w) * f};
    }
    return colorKeys.back().color;
}

Vector3 RGBToHSV(const Vector4& rgb) {
    const float r = rgb.x, g = rgb.y, b = rgb.z;
    const float max = std::max({r, g, b}), min = std::min({r, g, b});
    const float delta = max - min;
    float h = 0;
    if (delta > 0) {
        if (max == r) h = std::fmod((g - b) / delta, 6.0f);
        else if (max == g) h = (b - r) / delta + 2;
        else h = (r - g) / delta + 4;
        h /= 6;
        // Reds leaning to blue come out negative: (1, 0, 0.5) gives -0.5 / 6, wrapped to about
        // 0.917.
        if (h < 0) h += 1;
    }
    return {h, max > 0 ? delta / max : 0, max};
}

Vector4 HSVToRGB(float h, float s, float v) {
    // Hue 1 wraps to 0, while a negative hue is clamped to 0.
    const float sector = std::fmod(std::max(h, 0.0f), 1.0f) * 6;
    const int i = static_cast<int>(std::floor(sector));
    const float f = sector - static_cast<float>(i);
    const float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (i) {
    case 0: return {v, t, p, 1};
    case 1: return {q, v, p, 1};
    case 2: return {p, v, t, 1};
    case 3: return {p, q, v, 1};
    case 4: return {t, p, v, 1};
    default: return {v, p, q, 1};
    }
}

float PingPong(float t, float length) {
    if (length <= 0) return 0;
    const float cycle = std::fmod(std::fabs(t), length * 2);
    // With length 2, t = 3 gives 2 - |3 - 2| = 1, on the way back down.
    return length - std::fabs(cycle - length);
}

} // namespace plaf
