// One bird of a decorative flock: the birds below one flock object fly around it with
// separation, alignment, cohesion, random pushes, banking, gliding and a bounce above a
// floor height. A bird without a parent circles its start position alone.
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ObjectRef.h"

namespace plaf {
class Animation;
class GameObject;
}

class SeagullCS : public plaf::Component {
public:
    // Tuning (settable per object).
    float minSpeed = 0;
    float turnSpeed = 0;        // radians per second
    float randomFreq = 0;
    float randomForce = 0;
    float toOriginForce = 0;
    float toOriginRange = 0;
    float damping = 0;
    float gravity = 0;
    float avoidanceRadius = 0;
    float avoidanceForce = 0;
    float followVelocity = 0;
    float followRadius = 0;
    float bankTurn = 0;         // degrees of roll per unit of bank
    float bounce = 0.8f;
    float LowHeight = 0;

    // Working state.
    plaf::Ref<plaf::GameObject> origin;  // the flock centre (the parent)
    plaf::Vector3 velocity{}, normalizedVelocity{}, randomPush{}, originPush{};
    std::vector<plaf::Ref<plaf::GameObject>> objects;
    std::vector<plaf::Ref<SeagullCS>> otherSeagulls;
    plaf::Ref<plaf::Animation> animationComponent;
    bool gliding = false;
    float bank = 0;

    // Forever: a new random push, then a wait of about randomForce seconds.
    plaf::Task UpdateRandom();

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    plaf::Vector3 CentrePosition() const;
    plaf::Vector3 mStartPosition{};
};
