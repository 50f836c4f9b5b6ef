// Value types shared by the widgets of the headless UI toolkit.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/Math.h"

namespace plaf {

// The nine anchor points of a rectangle; the numbers are those that templates store.
enum class UiPivot { TopLeft = 0, Top = 1, TopRight = 2, Left = 3, Center = 4, Right = 5, BottomLeft = 6, Bottom = 7, BottomRight = 8 };

// The fraction (0..1 from the left, 0..1 from the bottom) of a pivot inside its rectangle.
Vector2 PivotOffset(UiPivot pivot);

struct UiColor {
    float r = 1, g = 1, b = 1, a = 1;
    friend bool operator==(const UiColor&, const UiColor&) = default;
};

// A colour with 8-bit channels (vertex colours, fixed colours).
struct UiColor32 {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    friend bool operator==(const UiColor32&, const UiColor32&) = default;
    // Each channel x 255, rounded and clamped.
    static UiColor32 From(const UiColor& c);
};

// An axis-aligned box; `valid` is false for the empty box.
struct UiBounds {
    Vector3 min{};
    Vector3 max{};
    bool valid = false;

    void Encapsulate(const Vector3& p);
    void Encapsulate(const UiBounds& b);
    Vector3 Size() const { return max - min; }
    Vector3 Center() const { return (min + max) * 0.5f; }
};

// A refused injected input (inactive or hidden object, disabled or locked button, no
// such object); the message names the cause.
class UiInputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A widget text as characters and back (UTF-8; a broken byte counts as one character).
std::u32string DecodeUiText(const std::string& text);
std::string EncodeUiText(const std::u32string& text);

// Two decimals, the way the dump writes numbers.
std::string FormatUiNumber(float value);

} // namespace plaf
