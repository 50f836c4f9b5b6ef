// Capsule, box and sphere colliders (their shape only; the headless platform runs no physics).
#pragma once

#include "platform/ComponentFactory.h"

namespace plaf {

class CapsuleCollider : public Component {
public:
    Vector3 center{};
    float radius = 0.5f;
    float height = 2;
    bool isTrigger = false;
};

class BoxCollider : public Component {
public:
    Vector3 center{};
    Vector3 size{1, 1, 1};
};

class SphereCollider : public Component {
public:
    Vector3 center{};
    float radius = 0.5f;
};

} // namespace plaf
