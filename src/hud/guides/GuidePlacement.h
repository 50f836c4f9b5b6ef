// Where a guide's pointer and text bubble go beside its control: the measured control and
// the placement word of a step's hint (element 1). The weak guide and the forced guider
// place their hints by the same table.
#pragma once

#include <string>
#include <vector>

#include "platform/Math.h"

namespace plaf {
class GameObject;
}

namespace GuidePlacement {

// The eight text bubbles, in the order of the window fields.
enum class Bubble { TL, TR, BL, BR, LT, LB, RT, RB };

struct Placement {
    Bubble bubble = Bubble::LT;
    bool pointer = true;          // false for "zoom": no pointer is shown
    float arrowAngle = 0;         // degrees about the screen normal
    plaf::Vector3 offset{};       // of the arrow and the bubble anchor, local to the content group
};

// The control's size and centre, in its own space: its box collider (or the first one below
// it) when it has one, otherwise the bounds of its widgets; zero without either.
struct Area {
    float width = 0;
    float height = 0;
    plaf::Vector3 centre{};
};
Area Measure(const plaf::GameObject& target);

// The placement for `hints` (word at element 1; fewer elements or an unknown word give the
// default: "Left_Top"'s bubble, angle 0, no offset) around a control `w` by `h`.
Placement Choose(const std::vector<std::string>& hints, float w, float h);

} // namespace GuidePlacement
