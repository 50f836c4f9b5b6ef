// The calls of the health presentation into subsystems built after the world objects: the
// combat log pool and the combo counter, the battle tips, the effect pool and its flying
// effects, the map's revive rule and the siege war's state. Each later subsystem fills its
// slots when it is installed; tests fill them with recorders. An empty slot does nothing,
// and a query left empty gives the default named beside it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/HookSlot.h"
#include "platform/Math.h"
#include "world/CombatLog.h"

class UnitController;
namespace plaf {
class GameObject;
class Transform;
}

struct HealthHooks : plaf::HookGroupOf<HealthHooks> {
    HealthHooks() : HookGroupOf("HealthHooks") {}

    // SiegeWarMgr::ActvtStatus::Playing.
    static constexpr int32_t kSiegeWarPlaying = 5;

    // --- combat ---
    // CombatLogMgr::FreeCombatLog: clears the log and gives it back to the pool.
    HOOK_SLOT(FreeCombatLog, void(const std::shared_ptr<CombatLog>& log));
    // MultipleHitMgr::AddHint on the main screen's combo counter, when there is one.
    HOOK_SLOT(AddHint, void(uint32_t hits));

    // --- HUD ---
    // MessageManager::PopBattleTip: one battle tip over the unit.
    HOOK_SLOT(PopBattleTip, void(UnitController& uc, BattleTipType type, const std::string& des, bool isCritial));

    // --- effects ---
    // EffectManager::PlayEffect(name, target, follow, position, rotation, scale, flush) with no
    // load callbacks: the handle; default -1.
    HOOK_SLOT(PlayEffectOnAt, int64_t(const std::string& name, plaf::GameObject& target, bool follow,
                                      const plaf::Vector3& position, const plaf::Quaternion& rotation,
                                      const plaf::Vector3& scale, bool flush));
    // EffectManager::PlayEffect(name, position, rotation, scale, onLoaded, no failure
    // callback): `onLoaded` gets the effect's scene object once it is ready. The handle;
    // default -1.
    HOOK_SLOT(PlayEffectLoaded, int64_t(const std::string& name, const plaf::Vector3& position,
                                        const plaf::Quaternion& rotation, const plaf::Vector3& scale,
                                        std::function<void(plaf::GameObject* effect)> onLoaded));
    // EffectInstance::FlyParabala of the effect instance on `go` (added when it has none):
    // from `start` to `target` with `offset`, then `onArrive`.
    HOOK_SLOT(FlyParabala, void(plaf::GameObject& go, plaf::Transform& start, plaf::Transform& target,
                                const plaf::Vector3& offset, std::function<void()> onArrive));
    // EffectProxy::StopPlayer when `go` carries an effect proxy; nothing otherwise.
    HOOK_SLOT(StopEffectPlayer, void(plaf::GameObject& go));

    // --- the in-world state and the siege war ---
    // GameState::IsMapAllowShowRevive: the current map's special row lists revive types;
    // default false.
    HOOK_SLOT(IsMapAllowShowRevive, bool());
    // SiegeWarMgr::m_status; default 0 (None). The head plates read it too.
    HOOK_SLOT(SiegeWarStatus, int32_t());
};
HOOK_GROUP_EXTERN(HealthHooks);
