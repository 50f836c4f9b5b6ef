// The local player's entry points for automatic movement (the pending auto-way, a run to a
// world object) and the team follow: the follow flags and the leader's follow order.
#include <exception>
#include <string>

#include "app/MPEventManager.h"
#include "buffer/NetBuffer.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "ui/ports/HeroControllerPort.h"
#include "world/Hero.h"
#include "world/HeroAutoWayHooks.h"
#include "world/LocatableController.h"

namespace {

// A stop radius up to this value counts as no radius set. A plain 0 falls under it, while the
// radius of an NPC run is well above it.
constexpr float kNoDestRadius = 0.0001f;
constexpr float kNpcDestRadius = 1.0f;

} // namespace

// --- auto-way ---

bool Hero::IsNeedAutoWayCheck() const {
    const MoveToAction* action = AskHook<MoveToAction*>(HeroAutoWayHooks::Get().MoveToAction, nullptr);
    if (!action) return false;
    // One of three marks is enough: an NPC id, a real stop radius or a target instance id. A run
    // prepared by DoAutoWayToNpc passes on its radius of 1 alone.
    if (action->NpcId != 0 || action->destRadius > kNoDestRadius) return true;
    return !action->AutoTargetInstanceID.IsNull();
}

void Hero::CleanAutoWayInfo() { RunHook(HeroAutoWayHooks::Get().ClearMoveToAction); }

// True tells that the hero has a movement component, not that a run began: with no pending action
// nothing is started and the result is still true.
bool Hero::DoAutoWay() {
    HeroAutoWayHooks& hooks = HeroAutoWayHooks::Get();
    MovementComponent* movement = mController ? AskHook<MovementComponent*>(hooks.Movement, nullptr, *mController) : nullptr;
    if (!movement) return false;
    if (MoveToAction* action = AskHook<MoveToAction*>(hooks.MoveToAction, nullptr))
        RunHook(hooks.AutoFindWay, *movement, *action);
    return true;
}

// Turns the pending action into a run to this object. Without a controller or movement component
// it returns before the action is taken, so an earlier target stays pending.
bool Hero::DoAutoWayToNpc(const LocatableController& locatableController) {
    HeroAutoWayHooks& hooks = HeroAutoWayHooks::Get();
    MovementComponent* movement = mController ? AskHook<MovementComponent*>(hooks.Movement, nullptr, *mController) : nullptr;
    if (!movement) return false;
    MoveToAction* action = AskHook<MoveToAction*>(hooks.TakeMoveToAction, nullptr);
    if (!action) return false;
    // Clean has to come before the assignments below, because the action may be the one still
    // pending from an earlier run.
    action->Clean();
    action->NpcId = locatableController.Guid.value;
    RunHook(hooks.ClearChoosedEffect, *mController);
    action->destRadius = kNpcDestRadius;
    action->destPosition = locatableController.GetTransform().Position();
    action->MoveType = MoveToAction::MoveToType::MOVE_TO_LOCATABLE;
    // Path finding starts with this call, so the id, radius, position and move type must all be
    // set by now.
    RunHook(hooks.AutoFindWay, *movement, *action);
    return true;
}

// --- team follow ---

bool Hero::IsFollowLeader() const {
    // The flag counts only in a team the hero does not lead. It may stay set while this returns
    // false, for instance after the hero becomes leader.
    return m_Team && !AskHook<bool>(HeroAutoWayHooks::Get().IsTeamLeader, false, *m_Team) && m_isFollowLeader;
}

// Compares with the stored flag, not with the getter above, and raises the event only on a real
// change.
void Hero::IsFollowLeader(bool follow) {
    if (follow == m_isFollowLeader) return;
    m_isFollowLeader = follow;
    if (MPEventManager* bus = MPEventManager::Instance()) bus->AddNewEvent(MPETypes::AUTO_COMBAT_STATE_CHANGE, Guid().value);
}

bool Hero::IsFollowTeamMember() const { return m_Team && m_isFollowTeamMember; }

void Hero::HandleBeInviteFollow(NetBuffer& pck) {
    if (!m_Team) return;
    HeroAutoWayHooks& hooks = HeroAutoWayHooks::Get();
    // With the hero outside the team's instance, the order in the packet is not read and the
    // follow state stays as it is. A leader who is inside ends the handling silently; otherwise
    // only the invite event goes out.
    if (!AskHook<bool>(hooks.IsTeamMemberInInstance, false, *m_Team, Guid())) {
        const ObjGUID leader = AskHook<ObjGUID>(hooks.LeaderGuid, ObjGUID::ObjGUID_NULL, *m_Team);
        if (AskHook<bool>(hooks.IsTeamMemberInInstance, false, *m_Team, leader)) return;
        MPEventManager::Post(MPETypes::TEAM_INVITEFOLLOW);
        return;
    }
    bool follow = false;
    try {
        // A packet that ends too early throws here. The order is then logged and dropped, with no
        // follow change and no team update.
        pck.Read(follow);
    } catch (const std::exception& e) {
        plaf::Log::Error(std::string("team follow: the follow order is cut: ") + e.what());
        return;
    }
    if (AskHook<bool>(hooks.IsTeamLeader, false, *m_Team)) return;  // the leader follows no one
    if (!follow) {
        if (mController) RunHook(hooks.EndFollowTeamMember, *mController);
    } else if (!IsFollowTeamMember()) {
        // Reached only when the hero is not following yet, so a repeated follow order does not
        // restart the follow or auto combat; it just posts the team update.
        RunHook(hooks.FollowTeamMember, *m_Team, AskHook<ObjGUID>(hooks.LeaderGuid, ObjGUID::ObjGUID_NULL, *m_Team));
        RunHook(hooks.StartAutoCombat, 0u, 0u, true, true);
    }
    MPEventManager::Post(MPETypes::TEAM_UPDATE);
}
