// The arrival tests, the finish handling per move type and the continuation at a world entry
// of a move-to action (the record is declared with the windows' ports).
#include "ui/ports/MoveToAction.h"

#include "app/AppGame.h"
#include "data/rows/QuestEnums.h"
#include "data/rows/QuestRows.h"
#include "ui/FormParamter.h"
#include "ui/UIMainLayer.h"
#include "control/GameState.h"
#include "control/HeroController.h"
#include "control/MovementMessages.h"
#include "control/NearestObject.h"
#include "features/quests/QuestDef.h"
#include "features/quests/QuestLog.h"
#include "features/quests/QuestStorage.h"
#include "world/Hero.h"
#include "world/LocatableController.h"

namespace {

constexpr int8_t kQuestAvailable = 4;  // QMGR_QUEST_AVAILABLE
constexpr int kAutoCombatOn = 2;       // AutoCombatState::AutoCombat

// The quest's condition at the navigation index is a fake instance dungeon, whose window
// opens when the run to it ends.
bool LeadsToFakeDungeon(const MoveToAction& action) {
    if (action.MoveType != MoveToAction::MoveToType::MOVE_TO_EXECUTE_QUEST) return false;
    const QuestLog* log = action.QuestLogNow();
    const QuestPrototype* proto = log ? log->GetQuestProto() : nullptr;
    // The index is signed and may lie outside the conditions, so both ends are tested before the
    // cast to an unsigned index.
    if (!proto || action.questNavIdx < 0 || static_cast<size_t>(action.questNavIdx) >= proto->questConditions.size())
        return false;
    return proto->questConditions[static_cast<size_t>(action.questNavIdx)].conditionType ==
           static_cast<uint32_t>(QuestConditionType::FakeInstanceDungeon);
}

} // namespace

// Keeps the guid and type id and not a pointer, so the action may outlive the log.
void MoveToAction::ServeQuest(const QuestLog& log) { questLog = {log.GetQuestGuid(), log.GetQuestTypeID()}; }

// Looks the log up afresh: a fake log by its type id, another by its guid. The result is null when
// the action serves no quest or there is no storage, and it should not be held across a wait, as
// the log can go meanwhile.
QuestLog* MoveToAction::QuestLogNow() const {
    const QuestStorage* storage = questLog ? Hero::Instance().GetQuestStorage() : nullptr;
    if (!storage) return nullptr;
    return questLog.IsFake() ? storage->FindFakeQuestLog(questLog.questTypeID)
                             : storage->GetQuestLogByKey(questLog.questGuid);
}

// Built from the target map on the first call and then kept, so a later change of NpcId does not
// alter an id that is already set.
InstGUID MoveToAction::AutoTargetInstance() {
    if (AutoTargetInstanceID.IsNull()) AutoTargetInstanceID = InstGUID::MakeInstGuid(0, TargetMapId(), 0);
    return AutoTargetInstanceID;
}

// An NPC id takes precedence over the map of the stored instance id.
uint32_t MoveToAction::TargetMapId() const {
    if (NpcId != 0) return AppGame::GetMapIDFromNpcID(static_cast<uint32_t>(NpcId));
    return AutoTargetInstanceID.MAPID();
}

bool MoveToAction::IsStageReached() const {
    // Positions on different maps cannot be compared, so the map is tested before the distance.
    if (!hasStage || !GameState::Instance().IsOnCurrentMap(questNavData.instGuid)) return false;
    const float reach = questNavData.keepDist + kArrivalSlack;
    // Squares are compared to avoid a root. With a reach of 3, an offset of (2, 0, 2) gives 8
    // against 9 and counts as reached.
    return (questNavData.tgtPos - Hero::Instance().GetNetPosition()).SqrMagnitude() <= reach * reach;
}

void MoveToAction::OnMoveFinished(bool isAllReached) {
    if (!isAllReached) return;
    const uint32_t objType = questNavData.objType, objID = questNavData.objID;
    // A run to a quest's guide does not act on the quest yet. Resetting the index and setting
    // isPending come before the message, and while isPending is set Continue4OnHeroPushToWorld
    // answers 3 and takes no further stage.
    if (questNavIdx == kQuestGuideNavIdx) {
        ObjGUID objectId = ObjGUID::ObjGUID_NULL;
        // The id stays null for a guide type, and also when no such object is near.
        if (!QuestDef::IsGuideType(objType))
            if (LocatableController* nearest = NearestLocatableController(objType, objID)) objectId = nearest->Guid;
        questNavIdx = 0;
        isPending = true;
        SendEnterQuestGuide(objectId, questLog.questTypeID, questLog.questGuid);
        return;
    }
    QuestStorage* storage = Hero::Instance().GetQuestStorage();
    QuestLog* held = storage ? storage->GetQuestLogByKey(questLog.questGuid) : nullptr;
    switch (MoveType) {
    case MoveToType::MOVE_TO_AVAILABLE_QUEST:
        // The quest's state may have changed during the run, so each quest case tests it again on
        // arrival. This one uses QuestLogNow, which also finds fake logs.
        if (storage && questLog && storage->GetQuestStatus(questLog.questTypeID) == kQuestAvailable)
            if (QuestLog* log = QuestLogNow()) log->RunAvailableQuest(questPrototype, objType, objID);
        break;
    case MoveToType::MOVE_TO_EXECUTE_QUEST:
        if (held && !held->IsConditionReached(questCondIdx)) held->RunExecuteQuest(questCondIdx, objType, objID);
        break;
    case MoveToType::MOVE_TO_FINISHED_QUEST:
        if (held && held->IsFinished()) held->RunFinishedQuest(objType, objID);
        break;
    case MoveToType::MOVE_TO_SPAWN_POINT:
        // Type 0 names no object: the run was to a bare position and nothing is clicked.
        if (objType != 0) ClickLocatable(NearestLocatableController(objType, objID));
        break;
    // The exact object is looked up by its guid here, not the nearest one of its kind.
    case MoveToType::MOVE_TO_LOCATABLE:
        if (objType != 0)
            if (AppGame* app = AppGame::Instance())
                ClickLocatable(app->GetLocatableController(ObjGUID::MakeGuid(objType, objID)));
        break;
    default:
        break;
    }
    if (LeadsToFakeDungeon(*this))
        CodeShare::PushMainForm("FakeDemonSquareForm",
                                std::make_shared<CodeShare::FormParamter>(questLog.questTypeID));
    GameState& state = GameState::Instance();
    const AppGame* app = AppGame::Instance();
    // Under app auto control with combat not in its active state, the auto combat position moves
    // to the place just reached.
    if (app && app->IsAutoControl() && state.autoCombatState != kAutoCombatOn) state.UpdateAutoCombatPos2CurPos();
    // The action's own callback runs last, after the quest step, the window and the combat
    // position are settled.
    if (questAction) questAction();
}

// Answers -1 without a stage and 3 while a guide reply is pending. With stages queued it takes the
// next and answers 2 if that lies on the current map, else 0. With none queued it answers 1 if the
// current stage is on this map, else 2.
int MoveToAction::Continue4OnHeroPushToWorld() {
    if (!hasStage) return -1;
    if (isPending) return 3;
    if (!questNavDataList.empty()) {
        // The queue is stored in reverse: the next stage is at the back and the final target at
        // the front.
        questNavData = questNavDataList.back();
        questNavDataList.pop_back();
        // A height above the limit marks a stage without a fixed position; the hero's own position
        // then stands in, so that stage has no distance left to run.
        if (questNavData.tgtPos.y > kNoFixedPositionY) questNavData.tgtPos = Hero::Instance().GetNetPosition();
        return GameState::Instance().IsOnCurrentMap(questNavData.instGuid) ? 2 : 0;
    }
    return GameState::Instance().IsOnCurrentMap(questNavData.instGuid) ? 1 : 2;
}
