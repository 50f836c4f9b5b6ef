// The hero's move-to actions: the runs it builds, the choice between walking, a line switch
// and a teleport, the quest steps, the end of a run's last path and the break of all
// automatic play.
#include "app/AppGame.h"
#include "control/GameState.h"
#include "control/HeroController.h"
#include "control/MovementComponent.h"
#include "control/MovementMessages.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/rows/CreatureRows.h"
#include "data/rows/SpawnRows.h"
#include "data/rows/SpellEnums.h"
#include "data/rows/QuestRows.h"
#include "features/quests/npc/NpcBubble.h"
#include "features/quests/QuestLog.h"
#include "features/quests/QuestRequests.h"
#include "features/social/yurk_Friend.h"
#include "hud/mainview/MainView.h"
#include "net/GameSession.h"
#include "ui/UIMainLayer.h"
#include "world/Hero.h"
#include "world/PathMoveComponent.h"
#include "world/StaticObject.h"
#include "world/Unit.h"

namespace {

constexpr uint32_t kAnyObject = 1;
// Stands for no particular object in a position run. AutoWayMoveToAction also rejects this value
// as an object type, so it must go in the id field of a stage and not in the type field.
constexpr uint32_t kAnyId = 0xFFFFFFFFu;
// Compared with the UID part of a target's instance guid; a target with this line accepts
// whichever line the hero is on.
constexpr uint32_t kAnyLine = 0xFFFFFFFFu;
constexpr float kNpcBubbleDistance = 1.3f;
constexpr uint32_t kAnyInstance = 0xFFFFFFFFu;
// Stage object types of the spawn runs, and of the runs whose map the server finds.
constexpr uint32_t kCreatureSpawn = 2, kStaticObjectSpawn = 3;
// All four lie above kLastPlaceKind, which is what sends their runs to the teleport-path query in
// AutoWayMoveToAction. A new kind whose map is unknown must stay above that limit too.
constexpr uint32_t kCreaturePrototype = 11, kStaticObjectPrototype = 12, kFunctionType = 13, kFunctionId = 14;
// Target kinds up to this one name a place; above it the teleport-path query finds the map.
constexpr uint32_t kLastPlaceKind = 6;
constexpr uint32_t kHeroMoveToStoryMapType = 2;
constexpr const char* kBagForm = "tazo_BagTableForm";

// A spawn-point run to a target whose map the teleport-path query finds.
std::shared_ptr<MoveToAction> QueryRun(uint32_t objType, uint32_t objID) {
    auto action = std::make_shared<MoveToAction>();
    action->MoveType = MoveToAction::MoveToType::MOVE_TO_SPAWN_POINT;
    // The instance guid and position stay default because they are not known yet.
    // AutoWayMoveToAction therefore has to test the object type before it looks at the instance
    // guid.
    action->SetStage({objType, objID, InstGUID{}, {}, 0});
    return action;
}

// The callback is kept as the action's questAction and may be empty, as FollowMemberToPosition
// passes it.
std::shared_ptr<MoveToAction> PositionRun(InstGUID instGuid, const plaf::Vector3& position, float keepDist,
                                          std::function<void()> cb) {
    auto action = std::make_shared<MoveToAction>();
    action->MoveType = MoveToAction::MoveToType::MOVE_TO_POSITION;
    // Type 1 is neither 0 nor kAnyId, so the stage passes the target check of AutoWayMoveToAction
    // although it names no object.
    action->SetStage({kAnyObject, kAnyId, instGuid, position, keepDist});
    action->questAction = std::move(cb);
    return action;
}

// The cast of a null pointer gives null, so missing data falls through to 0, as does any locatable
// that is neither a unit nor a static object. A missing prototype gives 0 as well.
float InteractiveDistance(const Locatable* data) {
    if (const auto* unit = dynamic_cast<const Unit*>(data)) return unit->GetProto() ? unit->GetProto()->interactiveBestDist : 0;
    if (const auto* sobj = dynamic_cast<const StaticObject*>(data))
        return sobj->GetProto() ? sobj->GetProto()->interactiveBestDist : 0;
    return 0;
}

// A run to a spawn row: its map (any instance), its position, and the keep distance of the
// spawned prototype (0 without one).
template <typename Spawn, typename Proto>
std::shared_ptr<MoveToAction> SpawnRun(uint32_t objType, uint32_t spawnId, const Spawn* spawn, const Proto* proto) {
    auto action = std::make_shared<MoveToAction>();
    action->MoveType = MoveToAction::MoveToType::MOVE_TO_SPAWN_POINT;
    // The spawn pointer is read unchecked, so callers must test the row first; only the prototype
    // may be null.
    action->SetStage({objType, spawnId, InstGUID::MakeInstGuid(spawn->map_type, spawn->map_id, kAnyInstance),
                      {spawn->x, spawn->y, spawn->z}, proto ? proto->interactiveBestDist : 0.0f});
    return action;
}

} // namespace

// The old run is stopped even when the action is null, so a null action works as a plain stop.
void HeroController::RunMoveToAction(std::shared_ptr<MoveToAction> action) {
    StopAllMoveToActionCoroutines();
    StopCasebar();
    if (!action) return;
    // The task name must match the one in StopAllMoveToActionCoroutines, which finds the routine
    // by this text. The stop has to come before the start, or it would end the new routine as
    // well.
    StartTask("WaitExectueMoveToAction", WaitExectueMoveToAction(std::move(action)));
}

void HeroController::RunMoveToPosition(InstGUID instGuid, const plaf::Vector3& position, float keepDist,
                                       std::function<void()> cb) {
    RunMoveToAction(PositionRun(instGuid, position, keepDist, std::move(cb)));
}

void HeroController::FollowMemberToPosition(InstGUID instGuid, const plaf::Vector3& position, float keepDist) {
    std::shared_ptr<MoveToAction> action = PositionRun(instGuid, position, keepDist, {});
    // Set before the action is handed over, since the local pointer is moved away by the next
    // call.
    action->isFreeCostGlod = false;
    RunMoveToAction(std::move(action));
}

// Hands the action straight to GameState instead of starting the WaitExectueMoveToAction routine,
// and does not stop a cast bar as the other runs do.
void HeroController::RunMoveToPosition(const plaf::Vector3& position, float keepDist, std::function<void()> cb) {
    GameState& state = GameState::Instance();
    state.RunMoveToAction(PositionRun(state.InstanceGuid, position, keepDist, std::move(cb)));
    StopAllMoveToActionCoroutines();
}

void HeroController::RunMoveToLocatable(LocatableController* controller, std::function<void()> cb) {
    if (!controller) return;
    auto action = std::make_shared<MoveToAction>();
    action->MoveType = MoveToAction::MoveToType::MOVE_TO_LOCATABLE;
    // Position and keep distance are read once, at the call. The guid's high part serves as object
    // type and its UID as object id.
    action->SetStage({controller->Guid.High(), controller->Guid.UID(), GameState::Instance().InstanceGuid,
                      controller->PositionReal(), InteractiveDistance(controller->locatable())});
    action->questAction = std::move(cb);
    RunMoveToAction(std::move(action));
}

void HeroController::RunMoveToCreature(uint32_t charTypeID) { RunMoveToAction(QueryRun(kCreaturePrototype, charTypeID)); }

void HeroController::RunMoveToActivity(uint32_t npcID, bool isAutoTransfer) {
    std::shared_ptr<MoveToAction> action = QueryRun(kCreaturePrototype, npcID);
    action->isActivityAutoWay = isAutoTransfer;
    RunMoveToAction(std::move(action));
}

void HeroController::RunMoveToStaticObject(uint32_t sobjTypeID) {
    RunMoveToAction(QueryRun(kStaticObjectPrototype, sobjTypeID));
}

void HeroController::RunMoveToFuncType(uint32_t funcType) { RunMoveToAction(QueryRun(kFunctionType, funcType)); }

void HeroController::RunMoveToFuncId(uint32_t funcId) { RunMoveToAction(QueryRun(kFunctionId, funcId)); }

void HeroController::RunMoveToCreatureSpawn(uint32_t spawnId) {
    const DBMgr& db = DBMgr::Instance();
    const CreatureSpawn* spawn = db.tblCreatureSpawn->GetEntry(spawnId);
    // Leaving here, before RunMoveToAction, means that an unknown spawn id does not disturb a run
    // already under way.
    if (!spawn) return;
    const CharPrototype* proto = db.tblCharPrototype->GetEntry(spawn->entry);
    RunMoveToAction(SpawnRun(kCreatureSpawn, spawnId, spawn, proto));
}

void HeroController::RunMoveToStaticObjectSpawn(uint32_t spawnId) {
    const DBMgr& db = DBMgr::Instance();
    const StaticObjectSpawn* spawn = db.tblStaticObjectSpawn->GetEntry(spawnId);
    if (!spawn) return;
    // A missing prototype does not stop the run; SpawnRun then uses a keep distance of 0.
    const SObjPrototype* proto = db.tblSObjPrototype->GetEntry(spawn->entry);
    RunMoveToAction(SpawnRun(kStaticObjectSpawn, spawnId, spawn, proto));
}

// The choices are tried in a fixed order: fallback without a usable target, VIP teleport, map
// query, then walk or line switch on the current map, and last the teleport path to another map.
bool HeroController::AutoWayMoveToAction(std::shared_ptr<MoveToAction> action) {
    if (!action) return false;
    const QuestNavData& target = action->questNavData;
    if (!action->hasStage || target.objType == 0 || target.objType == kAnyId) {
        // The result is false even if the fallback starts the quest condition on a story map.
        Fallback4MoveToAction(*action);
        return false;
    }
    if (TryTeleportByVIP(*action)) return true;
    // Has to come before the current-map test, because a stage built by QueryRun carries no
    // instance guid to compare.
    if (action->MoveType == MoveToAction::MoveToType::MOVE_TO_SPAWN_POINT && target.objType > kLastPlaceKind) {
        StartTask("WaitExectueTeleportPathEx", WaitExectueTeleportPathEx(std::move(action)));
        return true;
    }
    GameState& state = GameState::Instance();
    if (state.IsOnCurrentMap(target.instGuid)) {
        // Copied out because target refers into the action, which is moved away before the line
        // number is sent.
        const uint32_t line = target.instGuid.UID();
        if (line != kAnyLine && line != state.UID()) {
            // The action is stored before the request leaves, so it is already waiting when the
            // switch takes effect.
            state.PendMoveToAction(std::move(action));
            SendSwitchMapLine(line);
        } else {
            state.RunMoveToAction(std::move(action));
        }
        return true;
    }
    if (!CanEnter4MapWorld(target.instGuid.MAPID(), target.instGuid.TID())) return false;
    StartTask("WaitExectueTeleportPath", WaitExectueTeleportPath(std::move(action)));
    return true;
}

void HeroController::ExecuteAvailableQuest(std::shared_ptr<MoveToAction> action, int8_t navIdx) {
    const QuestPrototype* proto = action->questPrototype;
    if (!proto || !action->questLog) return;
    // Object type 0 means there is no publisher to walk to, so the quest is accepted from here
    // with a null NPC guid.
    if (proto->questPublisher.objType != 0) {
        WalkToQuestStep(std::move(action), MoveToAction::MoveToType::MOVE_TO_AVAILABLE_QUEST, navIdx);
        return;
    }
    // Nothing is sent for a quest that accepts itself or has no conditions.
    if (proto->questFlags.isAutoAccept || proto->questConditions.empty()) return;
    QuestRequests::SendAcceptQuest(ObjGUID::ObjGUID_NULL, action->questLog.questTypeID);
}

void HeroController::ExecuteFinishedQuest(std::shared_ptr<MoveToAction> action, int8_t navIdx) {
    const QuestPrototype* proto = action->questPrototype;
    if (!proto || !action->questLog) return;
    if (proto->questVerifier.objType != 0) {
        WalkToQuestStep(std::move(action), MoveToAction::MoveToType::MOVE_TO_FINISHED_QUEST, navIdx);
        return;
    }
    if (proto->questFlags.isAutoSubmit) return;
    // Handing in names the quest by its own guid, while accepting names it by its type id.
    QuestRequests::SendSubmitQuest(ObjGUID::ObjGUID_NULL, action->questLog.questGuid);
}

void HeroController::ExecuteQuestCondition(std::shared_ptr<MoveToAction> action, int condIdx, int8_t navIdx) {
    const QuestPrototype* proto = action->questPrototype;
    if (!proto || !action->questLog) return;
    if (OpenForm4QuestCondition(*action, *proto, condIdx)) return;
    // Must be set before the walk: Fallback4MoveToAction reads it and does nothing while it is -1.
    action->questCondIdx = condIdx;
    WalkToQuestStep(std::move(action), MoveToAction::MoveToType::MOVE_TO_EXECUTE_QUEST, navIdx);
}

void HeroController::WalkToQuestStep(std::shared_ptr<MoveToAction> action, MoveToAction::MoveToType type,
                                     int8_t navIdx) {
    action->questNavIdx = navIdx;
    // Without a log or a target under navIdx the action keeps the stage it had; if it never had
    // one, AutoWayMoveToAction goes to its fallback.
    if (const QuestLog* log = action->QuestLogNow())
        if (const QuestNavData* nav = log->GetQuestNavData(navIdx)) action->SetStage(*nav);
    // A quest type also keeps the action out of the map query, which takes only
    // MOVE_TO_SPAWN_POINT.
    action->MoveType = type;
    AutoWayMoveToAction(std::move(action));
}

bool HeroController::OpenForm4QuestCondition(const MoveToAction&, const QuestPrototype& prototype, int condIdx) {
    // An index outside the list, such as 2 with two conditions, returns false, so the caller goes
    // on to the walk.
    if (condIdx < 0 || static_cast<size_t>(condIdx) >= prototype.questConditions.size()) return false;
    using C = QuestConditionType;
    const auto type = static_cast<C>(prototype.questConditions[static_cast<size_t>(condIdx)].conditionType);
    switch (type) {
    case C::FriendCount:
        if (MainView* view = MainView::Instance()) view->OnClickFriend();
        if (yurk_Friend* friends = yurk_Friend::Instance()) friends->OnClickAddFriend();
        return true;
    // True only while the career still has its default value; once one is chosen the condition is
    // treated like a walk.
    case C::SelectCareer: return Hero::Instance().Career() == PlayerCareer{};
    case C::EquipUpgrade:
    case C::EquipGrow:
    case C::EquipReput:
    case C::EquipYunLingActivate:
    case C::EquipGemOpenHole:
    case C::EquipGemActivateHole:
    case C::EquipQiHunActivateHole:
    case C::PetEat:
    case C::PetXiLianSave:
    case C::PetNingJu:
    case C::PetGenCast:
    // These conditions open nothing here, but true still keeps ExecuteQuestCondition from starting
    // a walk.
    case C::PetSkillExchange: return true;
    case C::OpenBagUI:
        if (CodeShare::UIMainLayer* main = CodeShare::UIMainLayer::Instance()) main->PushForm(kBagForm, nullptr);
        if (GameSession* session = GameSession::Instance()) session->SendFristOpenBagUI();
        return true;
    default: return false;
    }
}

void HeroController::Fallback4MoveToAction(const MoveToAction& action) {
    // Only maps of this type have the fallback; elsewhere an action without a target simply ends
    // here.
    if (GameState::Instance().TID() != kHeroMoveToStoryMapType) return;
    if (action.questCondIdx == -1) return;
    if (QuestLog* log = action.QuestLogNow()) log->RunExecuteQuest(action.questCondIdx, 0, 0);
}

void HeroController::StartQuestTooltipButton(QuestLog* questLog, int condIdx, std::function<void()> cb,
                                             std::function<bool()> test) {
    const uint32_t key = GameState::Instance().GetQuestUniqueKey4AutoQuesting();
    // Key 0 means no quest is being worked on automatically, so it must not be matched against a
    // log's guid. On a match the test function is not consulted.
    if (key != 0 && questLog && key == questLog->GetQuestGuid()) {
        if (cb) cb();
        return;
    }
    NpcBubble::Instance().ChangeFunction(questLog, condIdx, std::move(cb), std::move(test));
}

// Leaves the action held by GameState in place, so a pending one can still be continued later.
// Each name must equal the one given to StartTask.
void HeroController::StopAllMoveToActionCoroutines() {
    if (MovementComponent* movement = Movement()) movement->StopFindWay();
    StopTask("WaitExectueTeleportPathEx");
    StopTask("WaitExectueTeleportPath");
    StopTask("WaitExectueMoveToAction");
}

void HeroController::OnMoveToActionFinished(bool isFinished) {
    GameState& state = GameState::Instance();
    // This copy keeps the action alive through OnMoveFinished and allows the comparison with
    // GameState's action afterwards.
    std::shared_ptr<MoveToAction> action = state.MoveToAction;
    if (!action) return;
    // There are three outcomes: a broken walk or missed stage ends the action as failed, the last
    // stage ends it as done, and a reached stage with more to come leaves it in GameState.
    if (!isFinished || !action->IsStageReached()) {
        action->OnMoveFinished(false);
        // Cleared only if it is still the same action, so one put there during OnMoveFinished is
        // not lost.
        if (state.MoveToAction == action) state.ClearMoveToAction();
    } else if (action->IsAllReached()) {
        action->OnMoveFinished(true);
        // A pending action stays stored, because ContinueMoveToAction picks it up from GameState.
        if (!action->isPending && state.MoveToAction == action) state.ClearMoveToAction();
    }
    PathMoveComponent& path = Hero::Instance().GetPathMoveComponent();
    path.GetMovePath().clear();
    path.SetMovementObjActive(false);
}

void HeroController::ContinueMoveToAction() {
    GameState& state = GameState::Instance();
    std::shared_ptr<MoveToAction> action = state.MoveToAction;
    if (!action) return;
    // The action decides how it goes on: 0 ends it as failed, 1 and 2 leave the next step to
    // GameState, 3 starts it anew, and other values change nothing.
    switch (action->Continue4OnHeroPushToWorld()) {
    case 0: OnMoveToActionFinished(false); break;
    case 1: state.AdjustAutoWay4OnHeroPushToWorld(); break;
    case 2: state.AutoWayCheck(); break;
    case 3:
        // Without this reset OnMoveToActionFinished would keep the action stored after its last
        // stage.
        action->isPending = false;
        RunMoveToAction(action);
        break;
    default: break;
    }
}

void HeroController::BreakQuestAutoAction() {
    GameState& state = GameState::Instance();
    state.StopAutoQuesting();
    // Dropped before the walk is stopped, so an OnMoveToActionFinished call from then on finds no
    // action and returns without reporting a failure.
    state.ClearMoveToAction();
    if (MovementComponent* movement = Movement()) movement->StopFindWay();
    state.StopAutoCombat();
    BreakAutoCombat(true, true);
    EndSpellCombo();
}

LocatableController* HeroController::CheckNpcPosition() const {
    AppGame* app = AppGame::Instance();
    if (!app) return nullptr;
    const plaf::Vector3 at = PositionReal();
    LocatableController* near = nullptr;
    for (const auto& [guid, npc] : app->m_NpcDir)
        if (npc && (npc->PositionReal() - at).Magnitude() <= kNpcBubbleDistance) {
            // The search ends at the first match, not the nearest: with NPCs at 1.2 and 0.5 in
            // that order, the one at 1.2 is taken.
            near = npc;
            break;
        }
    // Also called with null, which takes the bubble away once the hero has left the NPC.
    NpcBubble::Instance().ShowBuble(near);
    return near;
}

void HeroController::StartDialogue(uint32_t questTypeId, uint32_t dialogueId, std::function<void()> onComplete,
                                   bool isTalkPause, ObjGUID npcGuid) {
    // Without a main layer, a non-zero dialogue id drops onComplete uncalled, so callers cannot
    // count on it running.
    if (CodeShare::UIMainLayer* main = CodeShare::UIMainLayer::Instance())
        main->StartDialogue(questTypeId, dialogueId, std::move(onComplete), isTalkPause, npcGuid);
    else if (dialogueId == 0 && onComplete)
        onComplete();
}

