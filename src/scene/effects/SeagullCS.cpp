/*
 * Each frame sums steering influences into a wanted velocity, turns the current velocity toward it
 * at a limited rate, and derives rotation, position and animation from the result. OnFirstFrame
 * gathers the other enabled birds under the same parent once, and UpdateRandom runs beside the
 * frame step as a task that keeps replacing randomPush. Birds influence one another through their
 * positions and normalizedVelocity.
 */
#include "scene/effects/SeagullCS.h"

#include "platform/GameObject.h"
#include "platform/LegacyAnimation.h"
#include "platform/Mathf.h"
#include "platform/Random.h"
#include "platform/Transform.h"
#include "scene/posteffect/RealFrameDelta.h"

using plaf::Vector3;

void SeagullCS::OnFirstFrame() {
    plaf::GameObject* self = GetGameObject();
    if (plaf::Animation* anim = self->GetComponentInChildren<plaf::Animation>()) {
        animationComponent = anim;
        // Out of step with the other birds.
        anim->Play("fly");
        anim->SetNormalizedTime("fly", plaf::Random::Range(0.0f, 1.0f));
    }
    mStartPosition = GetTransform().Position();
    if (plaf::Transform* parent = GetTransform().Parent()) {
        origin = &parent->Owner();
        for (SeagullCS* bird : parent->Owner().GetComponentsInChildren<SeagullCS>()) {
            if (bird == this || !bird->Enabled()) continue;
            // The two lists grow together, so one index means the same bird in both.
            objects.emplace_back(bird->GetGameObject());
            otherSeagulls.emplace_back(bird);
        }
    }
    StartTask("UpdateRandom", UpdateRandom());
}

plaf::Task SeagullCS::UpdateRandom() {
    for (;;) {
        randomPush = plaf::Random::InsideUnitSphere() * randomForce;
        co_await plaf::WaitSeconds{randomForce + plaf::Random::Range(-randomFreq / 2, randomFreq / 2)};
    }
}

Vector3 SeagullCS::CentrePosition() const {
    plaf::GameObject* centre = origin.Get();
    // If the flock object is gone, the bird keeps to the place where it started.
    return centre ? centre->GetTransform().Position() : mStartPosition;
}

void SeagullCS::OnFrame() {
    using namespace plaf::Mathf;
    plaf::Transform& t = GetTransform();
    const float dt = RealFrameDelta();
    const Vector3 p = t.Position();
    const float s = velocity.Magnitude();

    // Neighbours: separation and alignment, and the mean position for cohesion.
    Vector3 force{}, sum{};
    int n = 0;
    for (size_t i = 0; i < objects.size() && i < otherSeagulls.size(); ++i) {
        plaf::GameObject* other = objects[i].Get();
        SeagullCS* bird = otherSeagulls[i].Get();
        if (!other || !bird) continue;
        // n counts the living neighbours at any distance, so the forces of near birds are averaged
        // over the whole flock.
        ++n;
        const Vector3 q = other->GetTransform().Position();
        const float d = (p - q).Magnitude();
        sum = sum + q;
        if (d < followRadius) {
            // With avoidanceRadius 10, a bird 4 away pushes with 0.6 of avoidanceForce. The test d
            // > 0 prevents a division by zero when two birds share a position.
            if (d < avoidanceRadius && d > 0) force = force + (p - q) * (1 / d) * (1 - d / avoidanceRadius) * avoidanceForce;
            force = force + bird->normalizedVelocity * (d / followRadius) * followVelocity;
        }
    }
    Vector3 cohesion{};
    if (n >= 1) {
        force = force * (1.0f / n);
        cohesion = sum * (1.0f / n) - p;
    }

    // Pull toward the centre, growing with the distance.
    const Vector3 toCentre = CentrePosition() - p;
    // With toOriginRange 50, a bird 25 away is pulled with half of toOriginForce. When the
    // condition fails, the previous push stays in force.
    if (const float d = toCentre.Magnitude(); d > 0 && toOriginRange != 0)
        originPush = toCentre * (1 / d) * (d / toOriginRange) * toOriginForce;

    if (s > 0 && s < minSpeed) velocity = velocity * (1 / s) * minSpeed;

    // Cohesion is normalized, so its pull has the strength of gravity however far the flock's mean
    // position is.
    const Vector3 wanted =
        velocity - velocity * damping + randomPush + originPush + force + Normalized(cohesion) * gravity;

    // In the bird's own space, x is the sideways part of the turn and its sign gives the side to
    // roll to.
    const Vector3 localTurn = Normalized(plaf::Rotate(plaf::Inverse(t.Rotation()), wanted - velocity));
    bank = Lerp(bank, localTurn.x, dt * 0.8f);

    velocity = RotateTowards(velocity, wanted, turnSpeed * dt, 100);

    if (velocity.SqrMagnitude() > 0) {
        t.SetRotation(plaf::Multiply(plaf::LookRotation(velocity), plaf::Euler(0, 0, -(bank * bankTurn))));
    }

    // The height about to be reached is tested, so the bird turns back before crossing the floor
    // and keeps its position for this frame. With bounce 0.8, a velocity of (3, -2, 0) becomes
    // (2.4, 1.6, 0).
    if (p.y + velocity.y * dt <= LowHeight)
        velocity = Reflect(velocity, {0, 1, 0}) * bounce;
    else
        t.SetPosition(p + velocity * dt);

    if (s > 0) {
        const float vy = velocity.y / s;
        plaf::Animation* anim = animationComponent.Get();
        if (gliding && vy > 0) {
            gliding = false;
            if (anim) anim->CrossFade("fly", 0.2f);
        }
        // Gliding starts below -0.2 but ends above 0, and this gap keeps the clips from flickering
        // in near-level flight.
        if (vy < -0.2f && !gliding) {
            gliding = true;
            if (anim) {
                anim->CrossFade("glide", 0.2f);
                anim->SetSpeed("glide", 0);
            }
        }
    }
    normalizedVelocity = Normalized(velocity);
}
