// The hero controller's auto-combat steps of each frame: the fight itself, fighting while
// following a team member, the resume after a pause, the attacked state, the restart after a
// manual skill and the stuck detector. Targets are kept by ObjGUID and looked up afresh each
// frame: a removed target is no target.
#include <algorithm>
#include <cmath>

#include "app/AppGame.h"
#include "app/AppTime.h"
#include "combat/model/XSpellPrototype.h"
#include "control/GameState.h"
#include "control/HeroController.h"
#include "data/ObjectProperties.h"
#include "features/guild/Team.h"
#include "features/items/ItemStorage.h"
#include "net/GameSession.h"
#include "world/AnimationComponent.h"
#include "world/Hero.h"
#include "world/NearestTargets.h"
#include "world/PathMoveComponent.h"
#include "world/StaticObjectController.h"
#include "world/UnitController.h"

namespace {

constexpr float kKeepDistanceMargin = 0.2f;
constexpr float kStuckSampleFrom = 0.9f;
constexpr float kStuckCheckAfter = 1.0f;

float HeroAutoCombatDistance(const plaf::Vector3& a, const plaf::Vector3& b) { return (a - b).Magnitude(); }

// Each coordinate to two decimals, halves to the even neighbour.
plaf::Vector3 Rounded(const plaf::Vector3& v) {
    auto round = [](float x) { return static_cast<float>(std::nearbyint(static_cast<double>(x) * 100) / 100); };
    return {round(v.x), round(v.y), round(v.z)};
}

} // namespace

// Either sign is enough: the run animation or an active path. The pause and stuck steps both rely
// on it.
bool HeroController::IsRunningOrPathMoving() const {
    const AnimationComponent* animation = GetAnimationComponent();
    const bool running = animation && animation->GetCurState() == STATE_ID::ACTION_STATE_RUN;
    return running || Hero::Instance().GetPathMoveComponent().IsMoving();
}

// Works down a list of priorities: static objects, the leash, loot, then spell, target and cast.
// An early return leaves the rest to a later frame, so the order of the blocks decides what the
// hero prefers.
void HeroController::UpdateCombat() {
    GameState& state = GameState::Instance();
    AppGame* app = AppGame::Instance();
    if (!app) return;
    Hero& hero = Hero::Instance();
    UnitController* target = app->GetController<UnitController>(state.m_autoCombatTargetGuid);
    if (!state.IsAutoCombat() && !state.IsAutoCombatForOnce()) return;
    // In SitInMed a cast in progress does not hold the step back; in the other states it does.
    if (state.autoCombatState != GameState::SitInMed && IsCastingSpellOrFlag(true)) return;
    if (!hero.CanSyncPosition2Server() || IsOutOfControl()) return;
    if (hero.HasAuraState(ObjectDef::AURA_STATE::AURA_STATE_CANT_CAST_SPELL)) return;

    const NearestTargets::Filter filter = [&state](const LocatableController* c) { return state.FilterOfAutoCombat(c); };
    // The conditions run from left to right, and FindAndAutoTriggerStaticObject must stay last: it
    // acts, and may do so only in peace mode, unattacked and with no hostile unit found by the
    // filter.
    if (hero.GetPKMode() == ObjectDef::PK_MODE::PK_MODE_PEACE && !state.isAttacked && state.IScanfindStaticObject() &&
        !NearestTargets::GetNearestHostileHaveUnitController(filter) && state.FindAndAutoTriggerStaticObject())
        return;

    const float leash = state.autoCurDistance();
    const plaf::Vector3 anchor = state.AnchorOr(PositionReal());
    const bool fighting = state.autoCombatState != GameState::None;
    auto walkBack = [&] {
        RunMoveToPosition(anchor, 0, {});
        ChackChoosedTarget(state.m_autoCombatTargetGuid, false);
    };
    // Pulls the hero back when he has strayed beyond the leash with nobody to fight. Without a
    // stored anchor his distance is 0, so this cannot fire. Following a team member suspends it.
    if (fighting && HeroAutoCombatDistance(PositionReal(), anchor) > leash && (!target || target == this) && !state.IsFollowState())
        walkBack();
    // Here the target's distance counts, not the hero's, and only for players: a player who flees
    // beyond the leash is not chased.
    if (fighting && target && target != this && dynamic_cast<PlayerController*>(target) &&
        HeroAutoCombatDistance(target->PositionReal(), anchor) > leash && !state.IsFollowState())
        walkBack();
    // While an auto way is in progress, looting, choosing a spell and casting all wait.
    if (state.IsAutoWay()) return;

    const ItemStorage* bag = hero.GetItemStorage();
    // Drops are fetched only with a free bag slot and only inside the leash, measured from the
    // anchor and not from the hero.
    if (bag && bag->GetFreeBagNum() != 0 && state.autoCombatState == GameState::AutoCombat) {
        StaticObjectController* drop = state.GetDropItemObjectController();
        if (drop && HeroAutoCombatDistance(drop->PositionReal(), anchor) <= leash) {
            // The callback holds the guid, not the pointer: the drop may be gone by the time the
            // hero arrives, and the lookup then yields null.
            const ObjGUID dropGuid = drop->Guid;
            RunMoveToPosition(drop->PositionReal(), 0, [dropGuid] {
                AppGame* game = AppGame::Instance();
                if (auto* arrived = game ? game->GetController<StaticObjectController>(dropGuid) : nullptr)
                    arrived->SendPickUpLoot();
            });
            return;
        }
    }

    if (!state.m_nextSpellProto && !state.SelectAutoCombatSpell()) return;
    // An objID of 0 puts no restriction on the target. Otherwise a target whose quest condition id
    // differs is dropped here, so that the selection below looks for another.
    if (target && state.AutoCombatTargetInst && state.AutoCombatTargetInst->objID != 0) {
        const Locatable* data = target->locatable();
        if (!data || data->GetQuestConditionId(static_cast<QuestObjType>(state.AutoCombatTargetInst->objType)) !=
                         state.AutoCombatTargetInst->objID)
            target = nullptr;
    }
    if (state.IsAutoWayAvailable4AutoCombat(target)) return;
    if (!target || !state.IsNextSpellTargetAvailable4AutoCombat(target)) state.SelectAutoCombatTarget(target);
    if (!target && fighting) return;
    if (!target || state.CanCastNextSpellImmediate4AutoCombat(target)) {
        // The pointer is refreshed from the stored guid. If that finds no unit, the spell is cast
        // without a target.
        target = app->GetController<UnitController>(state.m_autoCombatTargetGuid);
        if (!target) {
            state.CastNextSpell4AutoCombat(nullptr);
            return;
        }
    }
    // Compares squares to avoid the root: with a range of 5, a target 4 away gives 16 against 25
    // and is in reach.
    const float maxDist = XSpellPrototype::GetCastDistMax(state.m_nextSpellProto, state.m_nextSpellLevel);
    if ((target->PositionReal() - PositionReal()).SqrMagnitude() <= maxDist * maxDist) {
        state.CastNextSpell4AutoCombat(target);
        return;
    }
    // Stops slightly inside the best distance: 3 becomes 2.8. The clamp keeps a best distance
    // under 0.2 from going negative.
    const float keep =
        std::max(0.0f, XSpellPrototype::GetCastDistBest(state.m_nextSpellProto, state.m_nextSpellLevel) - kKeepDistanceMargin);
    RunMoveToPosition(target->PositionReal(), keep, {});
    // If no auto way came of the run, the target is let go, and the next frame starts its choice
    // afresh.
    if (!state.IsAutoWay()) state.m_autoCombatTargetGuid = ObjGUID::ObjGUID_NULL;
}

// Three outcomes: a followed player close by starts auto combat, one too far away changes nothing,
// and a member with no controller here stops it.
void HeroController::UpdateAutoCombatInfllow() {
    GameState& state = GameState::Instance();
    if (!state.InteamAndFollowState() || state.IsAutoWay()) return;
    Hero& hero = Hero::Instance();
    const ObjGUID member = hero.m_Team ? hero.m_Team->m_FollowMemberGuid : ObjGUID::ObjGUID_NULL;
    if (member.IsNull()) return;
    AppGame* app = AppGame::Instance();
    if (LocatableController* followed = app ? app->GetLocatableController(member) : nullptr) {
        if (dynamic_cast<PlayerController*>(followed) && HeroAutoCombatDistance(followed->PositionReal(), PositionReal()) < state.autoCurDistance() &&
            !app->IsAutoControl())
            state.StartAutoCombat(0, 0, true, true);
        return;
    }
    state.StopAutoCombat();
    // A nonzero instance id means the hero is sitting.
    if (hero.SitSpellInstGuid() != 0) CastSitSpellAuto();
}

void HeroController::UpdateAutoCombatPause() {
    GameState& state = GameState::Instance();
    // The resume waits until the hero stands still; until then the state stays Pause and the test
    // repeats each frame.
    if (state.autoCombatState != GameState::Pause || IsRunningOrPathMoving()) return;
    if (GameSession* session = GameSession::Instance()) session->SendSpellInterrupt(Hero::Instance().SitSpellInstGuid());
    state.setAutoCombatState(5);
    state.StartAutoCombat(0, 0, false, false);
}

void HeroController::UpdateAttacked() {
    GameState& state = GameState::Instance();
    if (!state.isAttacked) return;
    // While the attacked state lasts, the attacker is made the target anew each frame, over
    // whatever UpdateCombat picked before. Once the time has run out, both are cleared, which also
    // ends this step.
    state.m_autoCombatTargetGuid = state.AttackplayerGuid();
    if (state.m_AttackResfhTime < AppTime::RealServerTime()) {
        state.SetAttackplayer(nullptr);
        state.m_autoCombatTargetGuid = ObjGUID::ObjGUID_NULL;
    }
}

void HeroController::UpdataUseSkillAutoComba() {
    GameState& state = GameState::Instance();
    if (!state.isUseSkill) return;
    // m_UseSkillTime is the moment the hold ends. With 50 stored, auto combat is kept stopped
    // through 50 and restarts at 51; clearing the flag then makes the restart happen once.
    if (state.m_UseSkillTime - AppTime::RealServerTime() >= 0) {
        state.StopAutoCombatNoEvent();
        return;
    }
    state.StartAutoCombat(0, 0, true, true);
    state.m_UseSkillTime = 0;
    state.isUseSkill = false;
}

void HeroController::UpdateChickisRunstate(float dt) {
    const AppGame* app = AppGame::Instance();
    if (!app || !app->IsAutoControl()) return;
    GameState& state = GameState::Instance();
    if (!IsRunningOrPathMoving()) {
        // Any standstill restarts the clock, so only unbroken movement is measured.
        state.CheckPostime = 0;
        return;
    }
    state.CheckPostime += dt;
    // The position is sampled on every frame between 0.9 and 1.0 seconds; the last one in that
    // window is what later frames compare with.
    if (state.CheckPostime > kStuckSampleFrom && state.CheckPostime < kStuckCheckAfter) {
        state.HeroLastPos = PositionReal();
    } else if (state.CheckPostime > kStuckCheckAfter && Rounded(PositionReal()) == Rounded(state.HeroLastPos)) {
        // The hero counts as running yet has not moved to two decimals: 12.341 and 12.344 both
        // become 12.34. His move status is cleaned and the clock starts over.
        Hero::Instance().CleanMoveStatus();
        state.CheckPostime = 0;
    }
}
