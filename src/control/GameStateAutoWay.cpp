// Auto-way: the current move-to action, the hero's mesh path and its path move with the path
// messages (35 start, 36 sync, 37 stop), the off-mesh links, and the control hooks of input,
// dialogs and guides.
#include <cstdio>
#include <string>
#include <vector>

#include "app/AppGame.h"
#include "combat/model/SpellMgr.h"
#include "control/GameState.h"
#include "control/HeroController.h"
#include "control/MovementComponent.h"
#include "control/MovementMessages.h"
#include "data/rows/SpellEnums.h"
#include "platform/Log.h"
#include "platform/Task.h"
#include "world/Hero.h"
#include "world/PathMoveComponent.h"

namespace {

PathMoveComponent& HeroPath() { return Hero::Instance().GetPathMoveComponent(); }

// Log text only; snprintf cuts anything longer than the buffer instead of overrunning it.
std::string Point(const plaf::Vector3& p) {
    char text[96];
    std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", p.x, p.y, p.z);
    return text;
}

// The nearest mesh point within 1 of `pos` over all areas has the link's area bit.
bool OnLinkArea(const plaf::Vector3& pos, uint32_t area) {
    plaf::NavMeshHit hit;
    return plaf::NavMesh::SamplePosition(pos, hit, 1.0f, plaf::NavMesh::AllAreas) && (hit.mask & (1u << area)) != 0;
}

// The end of a light-skill jump: a cancelled one ends the auto-way, then the path resumes.
void OnQingGongStoped(bool isCanceled, SpellInterruptBy) {
    GameState& state = GameState::Instance();
    if (isCanceled) state.StopAutoWay4Control();
    state.AwakeAutoWay4Control();
}

} // namespace

// Marks the action as pending and stores it without starting it. PlanMoveToAction stores without
// the mark, and RunMoveToAction stores and starts at once. A null pointer clears the current
// action in all three.
void GameState::PendMoveToAction(std::shared_ptr<::MoveToAction> moveToAction) {
    if (moveToAction) moveToAction->isPending = true;
    MoveToAction = std::move(moveToAction);
}

// The leading :: is needed because the member of the same name hides the type inside the class.
void GameState::PlanMoveToAction(std::shared_ptr<::MoveToAction> moveToAction) { MoveToAction = std::move(moveToAction); }

void GameState::RunMoveToAction(std::shared_ptr<::MoveToAction> moveToAction) {
    MoveToAction = std::move(moveToAction);
    AutoWayCheck();
}

// Tries to start the current action's leg and reports whether a path began. An action whose leg
// has no stage, lies on another map or finds no path is dropped, so it is not tried again.
bool GameState::AutoWayCheck() {
    if (!MoveToAction) return false;
    // This refers into the action itself, so it must not be used after the reset below.
    const QuestNavData& leg = MoveToAction->questNavData;
    if (MoveToAction->hasStage && IsOnCurrentMap(leg.instGuid) && RunAutoFindWay(leg.tgtPos, leg.keepDist))
        return true;
    MoveToAction.reset();
    return false;
}

bool GameState::RunAutoFindWay(const plaf::Vector3& tgtPos, float keepDist) {
    Hero& hero = Hero::Instance();
    HeroController* controller = hero.Controller();
    if (!controller || hero.IsDead() || !hero.CanSyncPosition2Server()) return false;
    const plaf::Vector3 from = controller->PositionReal();
    const uint32_t mask = hero.NavAreaMask();
    m_NavPath.ClearCorners();
    if (!plaf::NavMesh::CalculatePath(from, tgtPos, mask, m_NavPath) || m_NavPath.corners.empty()) return false;
    std::vector<plaf::Vector3> corners = m_NavPath.corners;
    // A partial path stops short of the target, so a second one is calculated from its last corner
    // and must be complete. Corners A, B, C and then C, D, T give A, B, C, C, D, T.
    if (m_NavPath.status == plaf::NavMeshPathStatus::PathPartial) {
        plaf::NavMeshPath rest;
        if (!plaf::NavMesh::CalculatePath(corners.back(), tgtPos, mask, rest) ||
            rest.status != plaf::NavMeshPathStatus::PathComplete)
            return false;
        corners.insert(corners.end(), rest.corners.begin(), rest.corners.end());  // the joining corner twice
    }
    if (MovementComponent* movement = controller->Movement()) movement->ClearStatus();
    // The net transform is put at the point the path was calculated from before the path move
    // starts, so the two begin at the same place.
    hero.RelocateNetTransform(from, controller->DirectionReal());
    HeroPath().StartMoveFromNavPath4Hero(corners, tgtPos, keepDist);
    // Sent only after the path move has been set up, and only when every check above has passed.
    SendHeroMovePathStart();
    plaf::Log::Info("auto-way: from " + Point(from) + " to " + Point(tgtPos) + ", " + std::to_string(corners.size()) +
                    " corners");
    return true;
}

bool GameState::IsAutoWay() const { return HeroPath().IsMoving(); }

void GameState::SyncMove4AutoWay() {
    if (!HeroPath().IsMoving()) return;
    const AppGame* app = AppGame::Instance();
    // Time adds up across calls until it exceeds the interval. The sum then restarts at 0 and the
    // excess is not carried over: with an interval of 100, a sum of 105 leaves 0, not 5.
    m_syncMoveSurplusMS += app ? app->RealDeltaTime(true) : 0.0f;
    if (m_syncMoveSurplusMS > kPathSyncInterval) {
        m_syncMoveSurplusMS = 0;
        SendHeroMovePathSync();
    }
}

void GameState::OnPathMoveFinished(bool isFinished) {
    Hero& hero = Hero::Instance();
    plaf::Log::Info(std::string("auto-way: ") + (isFinished ? "arrived" : "stopped") + " at " + Point(hero.GetNetPosition()));
    // Only an arrival copies the net position to the controller; a stopped move leaves the
    // controller where it is.
    if (!isFinished) return;
    if (HeroController* controller = hero.Controller()) controller->SetPositionReal(hero.GetNetPosition());
}

// Returns true when a jump has been requested or the path paused for the link, and false when the
// link gets no special treatment.
bool GameState::TraverseOffMeshLink(const plaf::Vector3& startPos, const plaf::Vector3& endPos) {
    plaf::NavMeshHit start;
    if (!plaf::NavMesh::SamplePosition(startPos, start, 1.0f, plaf::NavMesh::AllAreas)) return false;
    // The light-skill area wins if the mask has both bits, and 0 stands for neither. The end point
    // must carry the same bit as the start.
    const uint32_t area = (start.mask & (1u << kQingGongLinkArea))  ? kQingGongLinkArea
                          : (start.mask & (1u << kPauseLinkArea)) ? kPauseLinkArea
                                                                   : 0;
    if (area == 0 || !OnLinkArea(endPos, area)) return false;
    plaf::NavMeshHit ray;
    // Raycast is true when something stops the ray before the end, so a link that could be walked
    // in a straight line is not handled here.
    if (!plaf::NavMesh::Raycast(startPos, endPos, ray, Hero::Instance().NavAreaMask())) return false;
    if (area == kQingGongLinkArea) {
        if (!Hero::Instance().Controller()) return false;
        UseQingGongTraverseOffMeshLink(endPos);
    } else {
        PauseAutoWay4Control(true);
    }
    return true;
}

void GameState::UseQingGongTraverseOffMeshLink(const plaf::Vector3& tgtPos) {
    HeroController* controller = Hero::Instance().Controller();
    if (!controller) return;
    // The controller and target are passed as parameters, not captured: a coroutine keeps its
    // parameters in its own frame, while captures would vanish with the lambda object once this
    // method returns.
    auto traverse = [](plaf::Ref<HeroController> self, plaf::Vector3 target) -> plaf::Task {
        co_await plaf::EndOfFrame{};
        // The controller may have gone during the wait, so the reference is resolved only now.
        HeroController* hero = self.Get();
        if (!hero) co_return;
        GameState& state = GameState::Instance();
        const SpellPrototype* spell = SpellMgr::Instance().GetSpellPrototype(kQingGongSpellId);
        // A missing spell and a refused cast both give serial 0, and either one ends the auto-way.
        const uint32_t serial = spell ? hero->CastSpell(*spell, nullptr, target) : 0;
        if (serial == 0) {
            state.StopAutoWay4Control();
            co_return;
        }
        // The path is suspended for the length of the jump; the callback registered for this one
        // cast serial wakes it again.
        state.SuspendAutoWay4Control();
        hero->AddSpellCastStoped4SpellSN(OnQingGongStoped, serial);
    };
    controller->StartTask(traverse(plaf::Ref<HeroController>(controller), tgtPos));
}

void GameState::StopAutoWay4Control() { HeroPath().StopMove4Control(); }

void GameState::PauseAutoWay4Control(bool isKeepServerMoving) {
    // The stop message goes out only if the path really changed to paused. The flag is passed on
    // to the server message, whereas SuspendAutoWay4Control always sends false.
    if (HeroPath().PauseMove4Control()) SendHeroMovePathStop(isKeepServerMoving);
}

void GameState::SuspendAutoWay4Control() {
    if (HeroPath().SuspendMove4Control()) SendHeroMovePathStop(false);
}

void GameState::AwakeAutoWay4Control() {
    // A path that wakes is announced with a new start message, matching the stop message sent when
    // it was suspended.
    if (HeroPath().AwakeMove4Control()) SendHeroMovePathStart();
}

bool GameState::HasSuspendedAutoWay() const { return HeroPath().IsSuspending(); }

bool GameState::AdjustAutoWay4OnHeroPushToWorld() {
    if (!HeroPath().IsMoving()) return false;
    // Once the hero is placed in the world, a moving path goes on from its next sub-path and is
    // announced afresh. If there is none, the auto-way is stopped and false tells the caller that
    // nothing continues.
    if (HeroPath().JumpToNextSubPathPosition()) {
        SendHeroMovePathStart();
        return true;
    }
    StopAutoWay4Control();
    return false;
}
