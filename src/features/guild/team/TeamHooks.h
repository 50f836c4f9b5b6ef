// What the team's following needs of player control, what the team view needs of player
// control and of the hero's friends, and what the team window needs of the main window and the
// friends window, which come later in the build order. An empty slot does
// nothing.
#pragma once

#include <memory>
#include <vector>

#include "app/InstGUID.h"
#include "platform/HookSlot.h"
#include "platform/Math.h"

class SocialCharacterInfo;

struct TeamHooks : plaf::HookGroupOf<TeamHooks> {
    TeamHooks() : HookGroupOf("TeamHooks") {}

    // HeroController::FollowMemberToPosition of the hero's controller: an auto-way run to
    // that position in that instance, keeping that distance.
    HOOK_SLOT(FollowMemberToPosition, void(InstGUID instGuid, const plaf::Vector3& position, float keepDist));
    // PlayerController::EndFollowTeamMember of the hero's controller.
    HOOK_SLOT(EndFollowTeamMember, void());
    // GameState::InteamAndFollowState = on.
    HOOK_SLOT(SetInteamAndFollowState, void(bool on));
    // PlayerController::StartFollowLeader of the hero's controller.
    HOOK_SLOT(StartFollowLeader, void());
    // The hero's friends (the values of Social::m_friendList, in its order); none by default.
    HOOK_SLOT(FriendList, std::vector<std::shared_ptr<SocialCharacterInfo>>());
    // Social::RefreshFriendList without a callback.
    HOOK_SLOT(RefreshFriendList, void());
    // MainWindow::teamRedDot shown or hidden (the main window's join-request dot).
    HOOK_SLOT(ShowMainTeamRedDot, void(bool shown));
    // Opens the friends window on its "wupa_Friend" view with that player as the view's
    // first argument.
    HOOK_SLOT(OpenFriendChat, void(std::shared_ptr<SocialCharacterInfo> player));
};
HOOK_GROUP_EXTERN(TeamHooks);
