// A scene light. The headless engine lights nothing; the game reads and sets its values.
#pragma once

#include "platform/ComponentFactory.h"
#include "platform/Math.h"

namespace plaf {

enum class LightType { Spot = 0, Directional = 1, Point = 2 };
enum class LightShadows { None = 0, Hard = 1, Soft = 2 };

class Light : public Component {
public:
    LightType type = LightType::Point;
    Vector4 color{1, 1, 1, 1};
    float intensity = 1;
    LightShadows shadows = LightShadows::None;

    // The first enabled light of that type on an active object, in scene order; null for none.
    static Light* FirstOfType(LightType type);
};

} // namespace plaf
