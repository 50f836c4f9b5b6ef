// What the head plates read of subsystems built after the world objects: the follow camera,
// the current map, the local player's team and VIP level, the player control's attack rule
// and the siege war. An empty query gives the default named beside it.
#pragma once

#include <cstdint>
#include <optional>

#include "app/ObjGUID.h"
#include "platform/HookSlot.h"

class LocatableController;
class Team;
class VipManager;
namespace plaf {
class Camera;
}

// The follow camera controller as the plate placement reads it (CameraController::Instance).
struct UnitIconCameraView {
    plaf::Camera* Camera = nullptr;  // the game camera
    float m_cameraCurDistance = 0;
    float m_CameraTargetDistance = 0;
    float m_CameraTargetDistanceMin = 0;
    float m_KIconAndCamera = 0;
};

struct UnitIconHooks : plaf::HookGroupOf<UnitIconHooks> {
    UnitIconHooks() : HookGroupOf("UnitIconHooks") {}

    // CameraController::Instance with its game camera and distance fields; default none:
    // there is no camera controller, and the plates are not placed.
    HOOK_SLOT(CameraController, std::optional<UnitIconCameraView>());
    // Whether GameState::MapInfo (the current map's record) exists; default false.
    HOOK_SLOT(HasCurrentMap, bool());
    // The hpPerc (0 to 1) of the player's entry in the team's m_newMembers; default none
    // (the player is not in it).
    HOOK_SLOT(TeamMemberHpPerc, std::optional<double>(const Team& team, ObjGUID player));
    // (SiegeWarMgr::m_status is HealthHooks::SiegeWarStatus.)
    // The `attacker` of the guild's entry in SiegeWarMgr::winDataList; default none.
    HOOK_SLOT(SiegeWarWinAttacker, std::optional<int32_t>(uint32_t gangId));
    // SiegeWarMgr::siegeWarAttacker; default 0.
    HOOK_SLOT(SiegeWarAttackerSide, int32_t());
    // The text-mesh plates:
    // PlayerController::CheckUnitCanAttack: whether the local player may attack the unit of
    // `target`; default false.
    HOOK_SLOT(CheckUnitCanAttack, bool(LocatableController& target));
    // Sets `lastPercHP` of the player's entry in the team's m_members and answers whether
    // there is one; default false (not listed).
    HOOK_SLOT(SetTeamMemberLastPercHP, bool(Team& team, ObjGUID player, int32_t percHP));
    // VipManager::m_vipLevel; default 0.
    HOOK_SLOT(VipManagerLevel, int32_t(const VipManager& vip));
};
HOOK_GROUP_EXTERN(UnitIconHooks);

// The follow camera as the plates read it; none without a camera controller.
inline std::optional<UnitIconCameraView> FollowCameraView() {
    return AskHook<std::optional<UnitIconCameraView>>(UnitIconHooks::Get().CameraController, std::nullopt);
}
