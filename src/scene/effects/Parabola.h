// An arc flight: after a wait the object flies to a target point, pointing up to 42 degrees
// above the line to the target at launch and levelling out as it arrives, then rests there.
// Main thread only.
#pragma once

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ObjectRef.h"
#include "platform/Task.h"

namespace plaf {
class Transform;
}

// One frame's turn of an arc flight toward `aim`: `t` looks at it, tilted up by 45 degrees
// times the share of `startDistance` still to go (at most 42). Gives the distance to `aim`.
float TurnForArcFlight(plaf::Transform& t, const plaf::Vector3& aim, float startDistance);

class Parabola : public plaf::Component {
public:
    // Settable per object.
    plaf::Vector3 targetPosition{};
    plaf::Ref<plaf::GameObject> target;  // not used by the flight
    float speed = 20;

    float distanceToTarget = 0;
    bool isMove = true;

    // Launches the flight after `t` seconds of game time.
    void Run(float t);

private:
    plaf::Task Shoot(float t);
    // One frame of flight: turn, maybe arrive, move.
    void Step();
};
