// Team-leader follow on the local player's controller: starting and ending it, its per-frame
// fight for the team (team target, walk back to the anchor, slot spells), the end of a
// team-member follow, and the auto-combat reports the input and casting code make.
#include "app/AppGame.h"
#include "app/MPEventManager.h"
#include "combat/model/SpellSync.h"
#include "control/GameState.h"
#include "control/HeroController.h"
#include "control/MovementComponent.h"
#include "control/PlayerController.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/rows/MapRows.h"
#include "features/guild/Team.h"
#include "hud/guides/TutorialComponent.h"
#include "world/Hero.h"

namespace {

// The spread of the followers around the anchor, per rank in the team.
constexpr float kKeepDistancePerRank = 0.5f;

bool InTutorial() {
    const TutorialComponent* tutorial = HeroController::Tutorial();
    return tutorial && tutorial->IsInTutorial();
}

} // namespace

// Does nothing without a team, for the leader itself, when already following, or when the leader's
// record or map is unknown. A walk in progress is stopped before the flag goes on. The anchor
// m_AutoCombatPos is left as it was.
void PlayerController::StartFollowLeader() {
    if (!m_hero) return;
    Team* team = m_hero->m_Team;
    if (!team || team->IsTeamLeader() || m_hero->IsFollowLeader()) return;
    const std::shared_ptr<wupa_TeamMemberData> leader = team->GetMemberInfo(team->m_leaderGuid);
    if (!leader) return;
    const DBMgr& db = DBMgr::Instance();
    if (!db.tblMapInfo->GetEntry(leader->instGUID.MAPID())) return;
    if (MovementComponent* movement = Movement()) movement->StopFindWay();
    m_hero->IsFollowLeader(true);
    m_hero->CancelFish();
}

// The flag check makes a repeated call do nothing, so the state change is posted once per follow.
void PlayerController::EndFollowLeader() {
    if (!m_hero || !m_hero->IsFollowLeader()) return;
    m_hero->IsFollowLeader(false);
    MPEventManager::Post(MPETypes::AUTO_COMBAT_STATE_CHANGE, m_hero->Guid().value);
    if (MovementComponent* movement = Movement()) movement->StopFindWay();
}

void PlayerController::EndFollowTeamMember() {
    if (!m_hero || !m_hero->IsFollowTeamMember()) return;
    m_hero->IsFollowTeamMember(false);
    if (Team* team = m_hero->m_Team) team->m_FollowMemberGuid = ObjGUID::ObjGUID_NULL;
    GameState::Instance().LeaveAutoPlayState();
    MPEventManager::Post(MPETypes::TEAM_LIST_UPDATE);
}

void PlayerController::UpdateAutoAction(float dt) {
    // Treasure goes first: its countdown runs each frame, and combat is skipped while the treasure
    // state is non-zero.
    if (!UpdateTreasureAction(dt)) UpdateAutoCombat(dt);
}

bool PlayerController::UpdateTreasureAction(float dt) {
    if (!m_hero) return false;
    // The last step may end just below zero, for example 0.01 - 0.03 = -0.02; after that the
    // countdown rests.
    if (m_hero->m_treasureDelay > 0) m_hero->m_treasureDelay -= dt;
    return m_hero->TreasureState() != 0;
}

void PlayerController::UpdateAutoCombat(float dt) {
    const AppGame* app = AppGame::Instance();
    if (!app || !m_hero || IsDead() || app->m_MapFreezeTime > 0 || InTutorial() || m_hero->IsLoading() ||
        IsFlying() || IsShapeShift() || InManulControll)
        return;
    if (!m_hero->IsFollowLeader()) return;
    const SpellSync* sync = GetSpellSync();
    // A running cast ends the step, except inside a combo, where the target must stay current for
    // the next spell choice.
    if (IsCastingSpell(true) && !(sync && sync->m_bIsInComboSpell)) return;
    const ObjGUID teamTarget = m_hero->m_Team ? m_hero->m_Team->m_TargetGuid : ObjGUID::ObjGUID_NULL;
    // Mirrored before the walking check below, so the selection follows the team even on the way.
    if (m_ChoosedTargetId != teamTarget) SetTeamTarget(teamTarget);

    MovementComponent* movement = Movement();
    if (movement && movement->InAutoNaving()) {
        if (m_ChoosedTargetId.IsNull()) {
            // With a dt of 0.4 the timer goes 0.4, 0.8, 1.2 and then back to 0.
            if (m_ReFindTargetTime > 1)
                m_ReFindTargetTime = 0;
            else
                m_ReFindTargetTime += dt;
        }
        return;
    }
    m_attack2DieNextSpellID = 0;

    if (!m_ChoosedTargetId.IsNull()) {
        LocatableController* chosen = app->GetLocatableController(m_ChoosedTargetId);
        // A target missing from the registry is dropped but the step goes on, so the walk back can
        // start in this same frame. One that cannot be attacked ends the step instead.
        if (!chosen) {
            m_ChoosedTargetId = ObjGUID::ObjGUID_NULL;
            TargetGuidNew(ObjGUID::ObjGUID_NULL);
        } else if (auto* unit = dynamic_cast<UnitController*>(chosen); !unit || !CheckUnitCanAttack(unit)) {
            m_ChoosedTargetId = ObjGUID::ObjGUID_NULL;
            TargetGuidNew(ObjGUID::ObjGUID_NULL);
            return;
        } else {
            TargetGuidNew(m_ChoosedTargetId);
        }
    }
    if (m_ChoosedTargetId.IsNull() && movement &&
        (PositionReal() - m_AutoCombatPos).Magnitude() > BACK_AUTO_COMBAT_POS_DISTANCE) {
        // The rank widens the distance passed to the path search: index 3 gives 0.5 * 3 = 1.5.
        // When no walk starts, control falls through to the cast below.
        const int32_t rank = m_hero->m_Team ? m_hero->m_Team->GetMenberIndexByGuid(m_hero->Guid()) : 0;
        if (movement->AutoFindWay(m_AutoCombatPos, kKeepDistancePerRank * static_cast<float>(rank))) {
            ResetTargetNew();
            return;
        }
    }
    // The attack target is tested, not the chosen one, so a target left from before can still be
    // fought near the anchor.
    if (!GetTargetNew().IsNull()) AutoCastSpellToTarget();
}

// A null guid, or one the registry does not know, takes the hide path of the selection ring.
void PlayerController::SetTeamTarget(ObjGUID guid) {
    if (!m_hero || !m_hero->IsFollowLeader() || m_ChoosedTargetId == guid) return;
    const AppGame* app = AppGame::Instance();
    LocatableController* controller = app && !guid.IsNull() ? app->GetLocatableController(guid) : nullptr;
    if (!controller) {
        ShowChoosedEffect(nullptr, false, true);
        return;
    }
    m_ChoosedTargetId = guid;
    SelectedTarget(controller, true, true);
}

void PlayerController::EndAutoCombatWithTarget() { MPEventManager::Post(MPETypes::AUTO_COMBAT_STATE_CHANGE); }

void PlayerController::EndAutoCombat(bool endSpell) {
    (void)endSpell;
    // Leader follow has its own flag and is not ended here.
    if (AppGame* app = AppGame::Instance()) app->SetIsAutoControl(false);
}

// Afterwards the distance to the anchor is zero, so the walk back stays off until the hero strays
// beyond the limit again.
void PlayerController::ResetCurCombatPosCircle() {
    m_AutoCombatPos = PositionReal();
    m_AutoCombatCircleCenter = m_AutoCombatPos;
    if (m_hero) m_hero->CleanAutoWayInfo();
}
