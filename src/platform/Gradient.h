// Colours as the engine's colour tools give them: gradients evaluated at a time (colour keys,
// blended linearly, held before the first and after the last key), RGB and HSV conversion,
// and the ping-pong of a time over a length. Colours are (r, g, b, a) in 0..1.
#pragma once

#include <vector>

#include "platform/Math.h"

namespace plaf {

struct GradientColorKey {
    Vector4 color;
    float time = 0;  // 0..1
};

class Gradient {
public:
    std::vector<GradientColorKey> colorKeys;  // by time
    // White for a gradient without keys.
    Vector4 Evaluate(float time) const;
};

// Hue, saturation and value in 0..1 (x, y, z) of an RGB colour.
Vector3 RGBToHSV(const Vector4& rgb);
// The opaque RGB colour of hue, saturation and value in 0..1.
Vector4 HSVToRGB(float h, float s, float v);
// `t` bounced back and forth between 0 and `length`.
float PingPong(float t, float length);

} // namespace plaf
