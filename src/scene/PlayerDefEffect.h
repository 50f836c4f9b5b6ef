// The defence effect that an effect instance carries: once started on a unit, it plays at
// that unit whenever the unit takes server damage. The scene subsystem replaces this
// stand-in; until then it records its starts and stops.
#pragma once

#include <vector>

#include "platform/Component.h"

namespace plaf {
class GameObject;
}

class PlayerDefEffect : public plaf::Component {
public:
    // `target` is the defending unit's scene object.
    void Play(plaf::GameObject* target) { starts.push_back(target); }
    void Stop() { ++stops; }
    std::vector<plaf::GameObject*> starts;
    int stops = 0;
};
