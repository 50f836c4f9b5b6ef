/*
 * Play chooses the target and the parent and raises mPlay; the frame step then re-aims the parent
 * and rescales the chain from fresh positions, until Stop clears the flag or one of the two
 * objects is gone.
 */
#include "presentation/effects/ChainParticle.h"

#include "app/AppGame.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "world/UnitController.h"

namespace chain_particle {

// The chain aims this far above the target's feet.
const plaf::Vector3 kAimRaise{0, 1, 0};

void LookAt(plaf::Transform& t, const plaf::Vector3& point) {
    const plaf::Vector3 dir = point - t.Position();
    // A zero direction gives no rotation, so a transform already on the point keeps the one it
    // has.
    if (dir.Magnitude() > 0) t.SetRotation(plaf::LookRotation(dir));
}

} // namespace chain_particle

void ChainParticle::Play(plaf::Transform* parent, ObjGUID targetGuid, const plaf::Transform* hand) {
    UnitController* controller = AppGame::ControllerOf<UnitController>(targetGuid);
    if (!controller || !parent) return;
    mTarget = controller->GetGameObject();
    if (hand && !str_hand.empty()) {
        if (plaf::GameObject* node = controller->GetGd(&hand->Owner(), str_hand)) {
            plaf::Transform& t = node->GetTransform();
            t.SetPosition(t.Position() + hand_Offset);
            parent->SetLocalPosition(t.Position());
        }
    }
    chain_particle::LookAt(*parent, mTarget->GetTransform().Position() + chain_particle::kAimRaise);
    mParent = &parent->Owner();
    mPlay = true;
}

void ChainParticle::OnFrame() {
    plaf::GameObject* target = mTarget.Get();
    plaf::GameObject* parent = mParent.Get();
    if (!target || !parent || !mPlay) return;
    const plaf::Vector3 aim = target->GetTransform().Position() + chain_particle::kAimRaise;
    chain_particle::LookAt(parent->GetTransform(), aim);
    // The length is taken to the target's position, not to the raised aim point. At 5 units with a
    // factor of 0.1 a flagged axis becomes 0.5; an unflagged axis keeps its value in mScale.
    const float m = (target->GetTransform().Position() - parent->GetTransform().Position()).Magnitude();
    if (mNeedScale_X) mScale.x = m * mScaleFactor;
    if (mNeedScale_Y) mScale.y = m * mScaleFactor;
    if (mNeedScale_Z) mScale.z = m * mScaleFactor;
    GetTransform().SetLocalScale(mScale);
}
