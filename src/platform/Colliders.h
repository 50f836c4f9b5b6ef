// Capsule, box, sphere and ground-plane colliders. The headless platform runs no physics:
// box and ground-plane colliders answer ray casts (Physics.h) while active and enabled; the
// others are their shape only.
#pragma once

#include "platform/ComponentFactory.h"
#include "platform/Physics.h"

namespace plaf {

class CapsuleCollider : public Component {
public:
    Vector3 center{};
    float radius = 0.5f;
    float height = 2;
    bool isTrigger = false;
};

// Box and ground-plane colliders take part in ray casts while active and enabled.
class RaycastCollider : public Component {
protected:
    void OnEnabled() override { Physics::AddCollider(this); }
    void OnDisabled() override { Physics::RemoveCollider(this); }
};

// A box in its object's space.
class BoxCollider : public RaycastCollider {
public:
    Vector3 center{};
    Vector3 size{1, 1, 1};
};

// The plane through `center` (in its object's space) across its object's up axis, hit from
// either side.
class GroundPlaneCollider : public RaycastCollider {
public:
    Vector3 center{};
};

class SphereCollider : public Component {
public:
    Vector3 center{};
    float radius = 0.5f;
};

} // namespace plaf
