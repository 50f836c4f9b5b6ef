/*
 * Flies one ghost as a task and keeps a shared count of the ghosts per spell. Play looks up the
 * target, counts the ghost, fixes the aim point and starts the task, so a target that moves later
 * is not followed. The task waits hidden if asked to, steers frame by frame for the lifetime, then
 * gives its count back. The ghost that brings the count to zero has the pool remove the spell's
 * effect.
 */
#include "presentation/effects/GhostMoveEffect.h"

#include <algorithm>

#include "app/AppGame.h"
#include "app/MathUtils.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "presentation/effects/EffectManager.h"
#include "resources/SceneWalk.h"
#include "world/LocatableController.h"

// Ordered by owner rather than by pointer value, so an entry can still be found and erased after
// its spell object has expired.
std::map<GhostMoveEffect::SpellRef, uint32_t, std::owner_less<GhostMoveEffect::SpellRef>> GhostMoveEffect::m_runningSpell;

namespace ghost_move {

constexpr const char* kHiddenLayer = "UnActiveGUILayer";
const plaf::Vector3 kRight{1, 0, 0};

void SetForward(plaf::Transform& t, const plaf::Vector3& forward) {
    // A zero vector has no direction to look along, so the old rotation stays.
    if (forward.SqrMagnitude() > 0) t.SetRotation(plaf::LookRotation(MathUtils::Normalized(forward)));
}

// `value` moved toward 0 by `amount`, never past it.
float TowardZero(float value, float amount) {
    return value > 0 ? std::max(0.0f, value - amount) : std::min(0.0f, value + amount);
}

} // namespace ghost_move

void GhostMoveEffect::Play(const plaf::Vector3& startPos, ObjGUID targetGuid, SpellRef se) {
    AppGame* app = AppGame::Instance();
    LocatableController* target = app ? app->GetLocatableController(targetGuid) : nullptr;
    if (!target) return;
    SetSelfSpellEffect(std::move(se));
    GetTransform().SetPosition(startPos + m_startOffset);
    m_force = plaf::Random::Range(-m_forceRandom, m_forceRandom);
    m_tgtPos = target->PositionReal() + m_targetOffset;
    StartTask(kTaskName, RunGhostMove(m_startTime));
}

void GhostMoveEffect::SetSelfSpellEffect(SpellRef se) {
    m_selfSE = se;
    // A spell not yet in the map starts from 0, so its first ghost makes the count 1.
    ++m_runningSpell[se];
}

plaf::Task GhostMoveEffect::RunGhostMove(float waitTime) {
    plaf::Transform& t = GetTransform();
    const plaf::Quaternion look = plaf::LookRotation(m_tgtPos - t.Position());
    // Taken once from the starting line to the aim point. The push keeps this world direction
    // however the ghost turns later.
    const plaf::Vector3 sideways = plaf::Rotate(look, ghost_move::kRight);
    t.SetRotation(look);
    if (waitTime > 0) {
        scenewalk::SetLayerRecursively(*GetGameObject(), plaf::LayerMask::NameToLayer(ghost_move::kHiddenLayer));
        co_await plaf::WaitSeconds{waitTime};
        scenewalk::SetLayerRecursively(*GetGameObject(), 0);
    }
    const double start = plaf::Time::RealtimeSinceStartup();
    // Both rates grow with the time passed. At m_addMoveSpeed 40 the ghost flies 20 units per
    // second after 0.5 s, which is 0.4 units in a 0.02 s frame. In the first pass the time is 0,
    // so only the sideways push acts.
    for (float passed = 0; passed < m_lifeTime;
         passed = static_cast<float>(plaf::Time::RealtimeSinceStartup() - start)) {
        const float dt = plaf::Time::DeltaTime();
        plaf::Vector3 toAim = m_tgtPos - t.Position();
        // The pull toward the aim point is horizontal only; height changes just through the pitch
        // the ghost already has.
        toAim.y = 0;
        const plaf::Vector3 d = MathUtils::Normalized(toAim);
        const plaf::Vector3 f = MathUtils::Normalized(t.Forward() + d * (m_addRotateSpeed * passed * dt));
        ghost_move::SetForward(t, f + sideways * m_force);
        m_force = ghost_move::TowardZero(m_force, m_forceDecay * dt);
        t.SetPosition(t.Position() + t.Forward() * (m_addMoveSpeed * passed * dt));
        co_await plaf::NextFrame{};
    }
    RemoveSelfSpellEffect(m_selfSE);
}

void GhostMoveEffect::RemoveSelfSpellEffect(const SpellRef& se) {
    const SpellRef spell = se;  // `se` may be m_selfSE, cleared below
    scenewalk::SetLayerRecursively(*GetGameObject(), plaf::LayerMask::NameToLayer(ghost_move::kHiddenLayer));
    m_selfSE.reset();
    auto it = m_runningSpell.find(spell);
    if (it == m_runningSpell.end()) return;
    // Other ghosts of this spell are still counted, so its effect has to stay.
    if (--it->second > 0) return;
    m_runningSpell.erase(it);
    // The spell may already be gone; its entry is erased all the same, and there is then no handle
    // to remove.
    std::shared_ptr<GhostMoveSpell> owner = spell.lock();
    EffectManager* pool = EffectManager::Instance();
    // Last: removing the effect parks this ghost's instance.
    if (owner && pool) pool->RemoveEffect(owner->SfxHandle());
}
