// What the team's following needs of player control, which comes later in the build order.
// An empty slot does nothing.
#pragma once

#include "app/InstGUID.h"
#include "platform/HookSlot.h"
#include "platform/Math.h"

struct TeamHooks : plaf::HookGroupOf<TeamHooks> {
    TeamHooks() : HookGroupOf("TeamHooks") {}

    // HeroController::FollowMemberToPosition of the hero's controller: an auto-way run to
    // that position in that instance, keeping that distance.
    HOOK_SLOT(FollowMemberToPosition, void(InstGUID instGuid, const plaf::Vector3& position, float keepDist));
    // PlayerController::EndFollowTeamMember of the hero's controller.
    HOOK_SLOT(EndFollowTeamMember, void());
    // GameState::InteamAndFollowState = on.
    HOOK_SLOT(SetInteamAndFollowState, void(bool on));
};
HOOK_GROUP_EXTERN(TeamHooks);
