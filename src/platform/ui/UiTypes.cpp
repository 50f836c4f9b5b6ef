/*
 * Implements the small value types: pivot fractions, colour conversion, growing boxes and number
 * text.
 */
#include "platform/ui/UiTypes.h"

#include <algorithm>
#include <cstdio>

namespace plaf {

Vector2 PivotOffset(UiPivot pivot) {
    // The pivot numbers run row by row from the top, three to a row. Right is 5, so column 2 gives
    // x = 1 and row 1 gives y = 0.5.
    int p = static_cast<int>(pivot);
    float x = (p % 3) * 0.5f;
    float y = 1.0f - (p / 3) * 0.5f;
    return {x, y};
}

UiColor32 UiColor32::From(const UiColor& c) {
    // Adding 0.5 makes the cast round: 0.5 becomes 128, and 1 gives 255.5, cut to 255.
    auto channel = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return UiColor32{channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

void UiBounds::Encapsulate(const Vector3& p) {
    // The first point replaces the zero corners, which would otherwise pull the origin into the
    // box.
    if (!valid) {
        min = max = p;
        valid = true;
        return;
    }
    min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
}

void UiBounds::Encapsulate(const UiBounds& b) {
    if (!b.valid) return;
    Encapsulate(b.min);
    Encapsulate(b.max);
}

std::string FormatUiNumber(float value) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(value));
    return buf;
}

} // namespace plaf
