// What the local player's auto-way entry points and the team follow need of subsystems built
// after the world objects: player control (the pending move-to action of GameState, the hero
// controller's movement component, its chosen-target ring, its follow ends, auto combat) and
// the team. An empty slot does nothing, and a query gives the default named beside it.
#pragma once

#include <cstdint>

#include "app/ObjGUID.h"
#include "platform/HookSlot.h"

class HeroController;
class MovementComponent;
class MoveToAction;
class Team;

struct HeroAutoWayHooks : plaf::HookGroupOf<HeroAutoWayHooks> {
    HeroAutoWayHooks() : HookGroupOf("HeroAutoWayHooks") {}

    // --- player control ---
    // GameState::MoveToAction, the pending auto-way target; default null (none pending).
    HOOK_SLOT(MoveToAction, ::MoveToAction*());
    // GameState::MoveToAction for a new run: the pending one, or a new one made pending when
    // none is; default null.
    HOOK_SLOT(TakeMoveToAction, ::MoveToAction*());
    // GameState::ClearMoveToAction.
    HOOK_SLOT(ClearMoveToAction, void());
    // The hero controller's movement component; default null.
    HOOK_SLOT(Movement, MovementComponent*(HeroController& controller));
    // MovementComponent::AutoFindWay: starts path finding to the action.
    HOOK_SLOT(AutoFindWay, void(MovementComponent& movement, ::MoveToAction& action));
    // PlayerController::ShowChoosedEffect(null, 0, true) of the hero controller.
    HOOK_SLOT(ClearChoosedEffect, void(HeroController& controller));
    // PlayerController::EndFollowLeader and EndFollowTeamMember of the hero controller.
    HOOK_SLOT(EndFollowLeader, void(HeroController& controller));
    HOOK_SLOT(EndFollowTeamMember, void(HeroController& controller));
    // GameState::StartAutoCombat(objType, objID, isneedevent, isneedsetpos).
    HOOK_SLOT(StartAutoCombat, void(uint32_t objType, uint32_t objID, bool isneedevent, bool isneedsetpos));

    // --- the team ---
    // Team::IsTeamLeader (the hero leads); default false.
    HOOK_SLOT(IsTeamLeader, bool(const Team& team));
    // Team::m_leaderGuid; default the null id.
    HOOK_SLOT(LeaderGuid, ObjGUID(const Team& team));
    // Team::IsTeamMemberInInstance: the member is in the team's special instance; default false.
    HOOK_SLOT(IsTeamMemberInInstance, bool(const Team& team, ObjGUID member));
    // Team::FollowTeamMember and Team::ChangeLeader.
    HOOK_SLOT(FollowTeamMember, void(Team& team, ObjGUID member));
    HOOK_SLOT(ChangeLeader, void(Team& team, ObjGUID leader));
};
HOOK_GROUP_EXTERN(HeroAutoWayHooks);
