// The skill effects' event commands that shake the follow camera. Only effects hanging under
// the hero's model (the effect object's grandparent is the hero's object) shake it.
#pragma once

#include <string>
#include <vector>

namespace plaf {
class GameObject;
}

class EffectEventDelegate {
public:
    // The effect scripts' global rainy flag: set while the camera's rain is on.
    static inline bool s_bRainy = false;

    // "name|swing|count|time|direction": 3 behind the hero, 2 the hero's right, 1 down, else none.
    static void ParseShake(plaf::GameObject* go, const std::vector<std::string>& commands);
    // "name|nPreFrame|nPreSwing|nShakeSwing|..|..": kicks along the hero's back, decaying over 100 ms.
    static void ParseFightShake(plaf::GameObject* go, const std::vector<std::string>& commands);
};
