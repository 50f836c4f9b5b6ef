// The model assembler of a player as the player controller calls it. The appearance code
// replaces this stand-in; until then each call is recorded by name, in order, and the
// answers are the fields below (no mount shown, nothing reloaded, no weapon loader).
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Component.h"

namespace plaf {
class Transform;
}

// The weapon models of one assembly; records the safe-zone hang point changes.
class WeaponLoader {
public:
    void RestGuaDian(bool safe) { safeZone.push_back(safe); }
    std::vector<bool> safeZone;
};

class FashionComponet : public plaf::Component {
public:
    void SetFashionCls(int32_t career);
    void ConfigureComponent(plaf::Component& controller);
    // Reloads the mount model when the mount to show changed; true when it reloaded.
    bool ReLoadMount();
    void ReLoadElves();
    bool MountShowing() const { return mountShowing; }
    void SetPlayerAlpha(float alpha);
    void SetShadowMatrix(const plaf::Transform& transform);
    void DestoryAll();

    // Run when every part of the model is loaded.
    std::function<void()> m_CallbackAll;
    WeaponLoader* mWeaponLoader = nullptr;

    std::vector<std::string> calls;
    int32_t career = 0;
    plaf::Component* controller = nullptr;
    bool mountShowing = false;
    bool reloadsMount = false;
    float alpha = 1.0f;
    int shadowUpdates = 0;
};
