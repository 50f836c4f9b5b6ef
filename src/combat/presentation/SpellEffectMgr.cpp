/*
 * Owns the missiles in flight, hands out their keys and steps them each frame. Direct and delayed
 * adds end in the same AddMissileEffect, and Step or DeInit removes what was added.
 */
#include "combat/presentation/SpellEffectMgr.h"

#include <algorithm>

#include "app/AppGame.h"
#include "platform/Task.h"

// After 65534 comes 1, so keys repeat in a long session and 0 is skipped on the wrap.
int32_t SpellEffectMgr::GetCurrentKey() {
    int32_t next = m_keyValue + 1;
    if (next > 65534) next = 1;
    m_keyValue = next;
    return next;
}

int32_t SpellEffectMgr::AddMissileEffect(ObjGUID casterGuid, ObjGUID targetGuid, const std::string& sfxId,
                                         const std::string& hitsfxId, float speed, plaf::Vector3 startPos,
                                         plaf::Vector3 endPos, MissileEffect::MISSILE_TYPE missileType) {
    const int32_t key = GetCurrentKey();
    auto missile = std::make_unique<MissileEffect>(casterGuid, targetGuid, sfxId, hitsfxId, speed, startPos, endPos, key,
                                                   missileType);
    missile->Init();
    m_missileList.push_back(std::move(missile));
    return key;
}

namespace {

// Strings are copied into the coroutine, as the caller's may be gone after the wait. The raw
// manager pointer must stay valid until then.
plaf::Task WaitThenAdd(SpellEffectMgr* mgr, ObjGUID caster, ObjGUID target, std::string sfx, std::string hit, float speed,
                       plaf::Vector3 start, plaf::Vector3 end, MissileEffect::MISSILE_TYPE type, float time) {
    co_await plaf::WaitSeconds{time};
    // The new key is dropped, so the caller never learns it.
    mgr->AddMissileEffect(caster, target, sfx, hit, speed, start, end, type);
}

} // namespace

void SpellEffectMgr::WaitAddMissileEffect(ObjGUID casterGuid, ObjGUID targetGuid, const std::string& sfxId,
                                          const std::string& hitsfxId, float speed, plaf::Vector3 startPos,
                                          plaf::Vector3 endPos, MissileEffect::MISSILE_TYPE missileType, float time) {
    StartTask(WaitThenAdd(this, casterGuid, targetGuid, sfxId, hitsfxId, speed, startPos, endPos, missileType, time));
}

// The list keeps ownership; the pointer is good only until Step or DeInit removes the missile.
MissileEffect* SpellEffectMgr::GetMissileEffect(int32_t key) const {
    for (const auto& missile : m_missileList)
        if (missile->GetHandleKeyValue() == key) return missile.get();
    return nullptr;
}

void SpellEffectMgr::DeInit() {
    // MissileEffect declares no destructor, so clearing the list alone would skip this.
    for (const auto& missile : m_missileList) missile->Destory();
    m_missileList.clear();
}

void SpellEffectMgr::Step(float dt) {
    // Backwards, so a removal skips no entry.
    for (size_t i = m_missileList.size(); i-- > 0;) {
        MissileEffect& missile = *m_missileList[i];
        // A missile that hits during Update stays listed until the next Step.
        if (missile.IsHitTarget()) {
            missile.Destory();
            m_missileList.erase(m_missileList.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            missile.Update(dt);
        }
    }
}

void SpellEffectMgr::OnFrame() {
    AppGame* app = AppGame::Instance();
    // Without an app the step is 0, yet finished missiles are still removed.
    Step(app ? app->RealDeltaTime(false) : 0.0f);
}

void SpellEffectMgr::OnDestroyed() {
    DeInit();
    // Leaves the pointer alone if another instance has taken over.
    if (m_Instance == this) m_Instance = nullptr;
}
