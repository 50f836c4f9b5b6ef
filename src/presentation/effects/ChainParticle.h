// A particle chain from a spell effect to its target unit: while it plays, its parent keeps
// looking at the target (one unit above its feet) and the chain's flagged axes stretch with
// the distance. Main thread only.
#pragma once

#include <string>

#include "app/ObjGUID.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ObjectRef.h"
#include "scene/effects/EffectBundleScript.h"

namespace plaf {
class Transform;
}

class ChainParticle : public plaf::Component, public EffectBundleScript {
public:
    float mScaleFactor = 0.1f;
    bool mNeedScale_X = false;
    bool mNeedScale_Y = false;
    bool mNeedScale_Z = true;
    plaf::Ref<plaf::GameObject> mSfx;
    plaf::Ref<plaf::GameObject> mParent;  // the transform turned toward the target
    plaf::Ref<plaf::GameObject> mTarget;
    plaf::Vector3 mScale{1, 1, 1};
    bool mPlay = false;
    std::string str_hand;  // the hand node the chain starts from
    plaf::Vector3 hand_Offset{};

    // Nothing when no unit controller is registered under `targetGuid`. With a hand and
    // `str_hand`, the parent starts at that node moved by `hand_Offset`.
    void Play(plaf::Transform* parent, ObjGUID targetGuid, const plaf::Transform* hand);
    void Stop() { mPlay = false; }

    // --- EffectBundleScript ---
    void StopBundleScript() override { Stop(); }
    bool StopsFirstOfKindOnly() const override { return true; }

protected:
    void OnFrame() override;
};
