// A flame that runs to a random point near its target and then circles there: during the run
// phase it bends from its start heading onto the aim point and reaches it at the phase's end;
// then it turns and moves at random but fixed rates. Times are real time (slow motion does not
// change them). Main thread only.
#pragma once

#include "app/ObjGUID.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ObjectRef.h"
#include "scene/effects/EffectBundleScript.h"

class FireChainEffect : public plaf::Component, public EffectBundleScript {
public:
    float m_moveDuration = 0.4f;
    plaf::Vector3 m_minPosOffset{-1, 0, -1};
    plaf::Vector3 m_maxPosOffset{1, 0, 1};
    float m_minRotation = 0;  // degrees of the random start yaw
    float m_maxRotation = 0;
    float m_rotateDuration = 0.4f;
    float m_minRotateMoveSpd = 10;
    float m_maxRotateMoveSpd = 11;
    plaf::Ref<plaf::GameObject> m_target;
    float m_startPlayTime = 0;  // real time of the start; 0 when stopped

    // Seconds since the start (0 while stopped).
    float m_PassedPlayTime() const;

    // Nothing when the target has no scene controller.
    void Play(ObjGUID targetGuid);
    void Stop();
    plaf::Task FireChainEffectRun();

    // --- EffectBundleScript ---
    void StopBundleScript() override { Stop(); }
    bool StopsFirstOfKindOnly() const override { return true; }

protected:
    void OnDisabled() override { Stop(); }
};
