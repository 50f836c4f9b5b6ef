/*
 * Joins three sets of slots to the hero's movement: the UI port's run commands, the hero's own way
 * finding and the team's follow commands. Runs go to the hero controller and are dropped when
 * there is none, while the pending move itself is held by GameState. The lambdas look both up at
 * call time, so the order in which the slots are filled does not matter.
 */
#include "control/AutoWayFills.h"

#include <memory>

#include "control/GameState.h"
#include "control/HeroController.h"
#include "control/MovementComponent.h"
#include "features/guild/team/TeamHooks.h"
#include "ui/ports/HeroControllerPort.h"
#include "world/Hero.h"
#include "world/HeroAutoWayHooks.h"

namespace AutoWayFills {

void Install(plaf::HookFills& fills) {
    HeroControllerPort& port = HeroControllerPort::Get();
    fills.Fill(port.RunMoveToAction, [](const MoveToAction& action) {
        // The action is copied into a shared object of its own, so the run does not depend on how
        // long the caller keeps the one it passed.
        if (HeroController* hero = Hero::Instance().Controller())
            hero->RunMoveToAction(std::make_shared<MoveToAction>(action));
    });
    fills.Fill(port.RunMoveToPosition,
               [](InstGUID instGuid, const plaf::Vector3& position, float keepDist, std::function<void()> onDone) {
                   // The callback is moved to the controller; without a hero it is discarded and
                   // not called.
                   if (HeroController* hero = Hero::Instance().Controller())
                       hero->RunMoveToPosition(instGuid, position, keepDist, std::move(onDone));
               });
    fills.Fill(port.RunMoveToCreature, [](uint32_t charTypeID) {
        if (HeroController* hero = Hero::Instance().Controller()) hero->RunMoveToCreature(charTypeID);
    });
    fills.Fill(port.RunMoveToStaticObject, [](uint32_t sobjTypeID) {
        if (HeroController* hero = Hero::Instance().Controller()) hero->RunMoveToStaticObject(sobjTypeID);
    });
    fills.Fill(port.RunMoveToCreatureSpawn, [](uint32_t spawnId) {
        if (HeroController* hero = Hero::Instance().Controller()) hero->RunMoveToCreatureSpawn(spawnId);
    });
    HeroAutoWayHooks& hooks = HeroAutoWayHooks::Get();
    // Only looks at the pending move and may return null. GameState keeps the ownership, so the
    // pointer must not be deleted or kept beyond the life of that action.
    fills.Fill(hooks.MoveToAction, []() -> MoveToAction* { return GameState::Instance().MoveToAction.get(); });
    fills.Fill(hooks.TakeMoveToAction, []() -> MoveToAction* {
        GameState& state = GameState::Instance();
        // Unlike the slot above, this one creates an empty action when there is none, so the
        // caller gets an object to fill in. An existing action is returned with its present
        // contents.
        if (!state.MoveToAction) state.MoveToAction = std::make_shared<MoveToAction>();
        return state.MoveToAction.get();
    });
    fills.Fill(hooks.ClearMoveToAction, [] { GameState::Instance().ClearMoveToAction(); });
    // The hero's own find-way (DoAutoWay, DoAutoWayToNpc).
    fills.Fill(hooks.Movement, [](HeroController& hero) { return hero.Movement(); });
    // Passes the caller's action on by reference, without the copy made for the UI port.
    fills.Fill(hooks.AutoFindWay, [](MovementComponent& movement, MoveToAction& action) { movement.AutoFindWay(action); });
    fills.Fill(hooks.EndFollowLeader, [](HeroController& hero) { hero.EndFollowLeader(); });
    fills.Fill(hooks.EndFollowTeamMember, [](HeroController& hero) { hero.EndFollowTeamMember(); });
    // StartAutoCombat is filled with the auto combat (AutoCombatFills).
    // The team's follow run and its in-team follow state for auto combat.
    TeamHooks& team = TeamHooks::Get();
    // The team slots take no hero argument, unlike the end-follow slots above, so they have to
    // find the controller themselves.
    fills.Fill(team.FollowMemberToPosition, [](InstGUID instGuid, const plaf::Vector3& position, float keepDist) {
        if (HeroController* hero = Hero::Instance().Controller()) hero->FollowMemberToPosition(instGuid, position, keepDist);
    });
    fills.Fill(team.EndFollowTeamMember, [] {
        if (HeroController* hero = Hero::Instance().Controller()) hero->EndFollowTeamMember();
    });
    // The follow state belongs to GameState and is set even when there is no hero controller.
    fills.Fill(team.SetInteamAndFollowState, [](bool on) { GameState::Instance().InteamAndFollowState(on); });
    // The my-team view's back-to-team button.
    fills.Fill(team.StartFollowLeader, [] {
        if (HeroController* hero = Hero::Instance().Controller()) hero->StartFollowLeader();
    });
}

} // namespace AutoWayFills
