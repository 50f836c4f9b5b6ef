// A ghost that flies from the caster toward the target on an accelerating, curving path: it
// turns ever faster toward the aim point while a random sideways push dies away. The ghosts of
// one spell effect are counted together; when the last one has arrived the spell's effect is
// removed from the pool. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "app/ObjGUID.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "presentation/effects/GhostMoveSpell.h"
#include "scene/effects/EffectBundleScript.h"

class GhostMoveEffect : public plaf::Component, public EffectBundleScript {
public:
    using SpellRef = std::weak_ptr<GhostMoveSpell>;

    float m_addMoveSpeed = 40;
    float m_addRotateSpeed = 30;
    float m_forceRandom = 2;
    float m_forceDecay = 10;
    plaf::Vector3 m_startOffset{0, 1, 0};
    plaf::Vector3 m_targetOffset{0, 1, 0};
    float m_lifeTime = 1;
    float m_startTime = 0;  // seconds hidden before the flight
    // Ghost moves still running per spell effect, shared by every ghost move.
    static std::map<SpellRef, uint32_t, std::owner_less<SpellRef>> m_runningSpell;
    plaf::Vector3 m_tgtPos{};
    float m_force = 0;
    SpellRef m_selfSE;

    // Nothing (and nothing counted) when the target has no scene controller.
    void Play(const plaf::Vector3& startPos, ObjGUID targetGuid, SpellRef se);
    void Stop() { StopTask(kTaskName); }
    plaf::Task RunGhostMove(float waitTime);
    void SetSelfSpellEffect(SpellRef se);
    void RemoveSelfSpellEffect(const SpellRef& se);

    // --- EffectBundleScript ---
    void StopBundleScript() override { Stop(); }

protected:
    void OnDisabled() override { Stop(); }

private:
    static constexpr const char* kTaskName = "RunGhostMove";
};
