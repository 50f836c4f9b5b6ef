// What a quest does when the hero arrives at its publisher, its verifier or a condition's
// target, and the test that offers a condition's action as the tooltip button.
#include <algorithm>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "app/AppGame.h"
#include "data/DataManager.h"
#include "data/rows/GlobalValueId.h"
#include "data/rows/QuestRows.h"
#include "features/items/Item.h"
#include "features/items/ItemStorage.h"
#include "features/quests/QuestActionHooks.h"
#include "features/quests/QuestLog.h"
#include "features/quests/QuestRequests.h"
#include "features/quests/QuestStorage.h"
#include "ui/FormParamter.h"
#include "ui/UIMainLayer.h"
#include "world/CreatureController.h"
#include "world/Hero.h"
#include "world/HeroAutoWayHooks.h"
#include "world/Locatable.h"
#include "world/NearestTargets.h"
#include "world/NpcClickHooks.h"
#include "world/StaticObjectController.h"

namespace {

// Passed as the search range so that distance rules out no target; where nearness matters, the
// interaction area is tested separately.
constexpr float kNoLimit = std::numeric_limits<float>::max();
// A static object holding a HaveItem condition's items is clicked from this near.
constexpr float kStaticObjectReach = 1.0f;
// A tooltip condition whose first argument is this lists guide landmarks.
constexpr uint32_t kLandmarkList = 100;
// A FinishActivity condition with this first id is done by clicking the NPC.
constexpr uint32_t kClickActivity = 30;
// Auto combat toward the quest's story target (object type 4) or any hostile (0).
constexpr uint32_t kStoryCombat = 4, kAnyCombat = 0;
constexpr const char* kQuestionForm = "pom_QuestQuestionForm";

// The registered world object nearest to the hero whose id for the type is `objID`.
LocatableController* Nearest(uint32_t objType, uint32_t objID) {
    return NearestTargets::GetNearestLocatableController(objType, objID, {}, kNoLimit);
}

CreatureController* NearestNpc(uint32_t objType, uint32_t objID) {
    // Null means either that nothing was found or that the nearest object is no creature, so
    // callers need only one check.
    return dynamic_cast<CreatureController*>(Nearest(objType, objID));
}

CreatureController* NpcByGuid(ObjGUID guid) {
    AppGame* app = AppGame::Instance();
    return app ? app->GetController<CreatureController>(guid) : nullptr;
}

void ClickNpc(ObjGUID guid) {
    // Looked up by guid at the moment of the click, because the NPC may have left the world while
    // a dialogue was playing.
    if (CreatureController* npc = NpcByGuid(guid)) npc->OnClick();
}

void StartAutoCombat(uint32_t objType) { RunHook(HeroAutoWayHooks::Get().StartAutoCombat, objType, 0u, true, true); }

bool CanAttack(LocatableController* target) { return AskHook<bool>(QuestActionHooks::Get().CanAttack, false, target); }

void PlayDialogue(const QuestPrototype& proto, QuestWhenType when, std::function<void()> onEnd) {
    const auto idx = static_cast<std::size_t>(when);
    // The dialogue list is indexed by the moment in the quest. A list too short for that moment
    // gives id 0, and the call is still made with `onEnd`.
    const uint32_t dialogueId = idx < proto.questBeforeDialogues.size() ? proto.questBeforeDialogues[idx] : 0;
    RunHook(NpcClickHooks::Get().StartDialogue, 0u, dialogueId, std::move(onEnd), false, ObjGUID());
}

QuestStorage* Storage() { return Hero::Instance().GetQuestStorage(); }

// After a hand-in: when the global value lists the quest and its first quest runs unfinished,
// the NPC offers the next step at once.
void ClickAgainForChain(global_value_Id chain, uint32_t questTypeID, ObjGUID npcGuid) {
    // The first id in the list is the quest whose log is examined, and the whole list says which
    // hand-ins count. With 501, 502, 503, handing in 502 looks up 501 and clicks the NPC only if
    // 501 is held and unfinished.
    const std::vector<uint32_t> quests = DataManager::GetGlobalValueU32Vals(chain);
    if (quests.empty() || std::find(quests.begin(), quests.end(), questTypeID) == quests.end()) return;
    QuestStorage* storage = Storage();
    const QuestLog* first = storage ? storage->GetQuestLogByEntry(quests[0]) : nullptr;
    if (first && !first->IsFinished()) ClickNpc(npcGuid);
}

// Drops the leading kind from a condition's arguments and leaves the ids. The empty case is
// handled apart because subspan(1) on an empty span is undefined.
std::span<const uint32_t> Tail(std::span<const uint32_t> list) { return list.empty() ? list : list.subspan(1); }

// The nearest object of the type with one of the ids, when the hero stands within its
// interaction range: its id for the type.
bool NearInteractive(uint32_t objType, std::span<const uint32_t> ids, uint32_t& objID) {
    LocatableController* near = NearestTargets::GetNearestLocatableController(objType, ids, {}, kNoLimit);
    // Only the nearest match is tested for range. On failure `objID` keeps the caller's value,
    // whereas NearLandmark writes 0 on a miss.
    if (!near || !near->locatable() || !near->IsInInteractiveArea(-1)) return false;
    objID = near->locatable()->GetQuestConditionId(static_cast<QuestObjType>(objType));
    return true;
}

// The first landmark of the list in range of the hero.
bool NearLandmark(std::span<const uint32_t> ids, uint32_t& objID) {
    objID = Hero::Instance().GetInGuideArea(ids, -1);
    return objID != 0;
}

// The target shared by a tooltip action and its test.
struct TooltipTarget {
    // One instance is shared by both lambdas: the test writes what it finds and the action uses
    // the latest values. `item` is filled only for UseItem conditions.
    uint32_t objType = 0, objID = 0;
    std::shared_ptr<Item> item;
};

} // namespace

void QuestLog::RunAvailableQuest(const QuestPrototype* proto, uint32_t objType, uint32_t objID) {
    if (!proto || !QuestDef::IsNPCType(objType)) return;
    CreatureController* npc = NearestNpc(objType, objID);
    if (!npc) return;
    // The guid and the plain values below are copied into the callback, since neither the NPC nor
    // the row pointer should be relied on when the dialogue ends.
    const ObjGUID npcGuid = npc->Guid;
    const uint32_t questTypeID = proto->questTypeID;
    // A quest not accepted yet has its table row, where a quest without conditions has no
    // condition list: the NPC then acts as if tapped.
    const bool hasConditions = !proto->questConditions.empty();
    PlayDialogue(*proto, QuestWhenType::Accept, [npcGuid, questTypeID, hasConditions] {
        if (hasConditions) QuestRequests::SendAcceptQuest(npcGuid, questTypeID);
        else ClickNpc(npcGuid);
    });
}

void QuestLog::RunFinishedQuest(uint32_t objType, uint32_t objID) {
    const QuestPrototype* proto = GetQuestProto();
    if (!proto || !QuestDef::IsNPCType(objType)) return;
    CreatureController* npc = NearestNpc(objType, objID);
    if (!npc) return;
    const ObjGUID npcGuid = npc->Guid;
    // The callback keeps the quest's key instead of `this`, because the log may have been removed
    // from the storage by the time the dialogue ends.
    const uint32_t key = GetQuestGuid(), questTypeID = GetQuestTypeID();
    const bool showSubmit = proto->questFlags.isShowSubmit;
    PlayDialogue(*proto, QuestWhenType::Submit, [npcGuid, key, questTypeID, showSubmit] {
        // There are two ways to hand in. With the flag set, the panel gets the log, fetched again
        // by key, and the chain check waits for the panel's callback; otherwise the submit request
        // is sent here and the check follows directly. Each way reads its own chain list.
        if (showSubmit) {
            QuestStorage* storage = Storage();
            QuestLog* log = storage ? storage->GetQuestLogByKey(key) : nullptr;
            if (!log) return;
            RunHook(QuestActionHooks::Get().StartQuestSubmitPanel, npcGuid, *log, [npcGuid, questTypeID] {
                ClickAgainForChain(global_value_Id::CommerceQuestID, questTypeID, npcGuid);
            });
            return;
        }
        QuestRequests::SendSubmitQuest(npcGuid, key);
        ClickAgainForChain(global_value_Id::VolunteerArmyQuestID, questTypeID, npcGuid);
    });
}

void QuestLog::RunExecuteQuest(int condIdx, uint32_t objType, uint32_t objID) {
    // Recorded before the lookup, so the index is stored even when there is no such condition.
    QuestExecuteCondIdx = condIdx;
    const QuestCondition* cond = Condition(condIdx);
    if (!cond) return;
    const bool storyMode = m_pQuestProto->questFlags.isStoryMode;
    switch (static_cast<QuestConditionType>(cond->conditionType)) {
    case QuestConditionType::TalkNPC:
    case QuestConditionType::SubmitItem:
    case QuestConditionType::SelectCareer:
        // The NPC carries out these three kinds itself, given the log and the condition index.
        if (QuestDef::IsNPCType(objType))
            if (CreatureController* npc = NearestNpc(objType, objID)) npc->ExecuteQuest(*this, static_cast<uint32_t>(condIdx));
        break;
    case QuestConditionType::KillCreature:
    // Story mode narrows the fight to the quest's story target; otherwise any hostile will do.
    case QuestConditionType::DefeatCreature: StartAutoCombat(storyMode ? kStoryCombat : kAnyCombat); break;
    case QuestConditionType::PlayStory: StartAutoCombat(kStoryCombat); break;
    case QuestConditionType::HaveCheque:
    case QuestConditionType::HaveItem:
        if (QuestDef::IsNPCType(objType)) {
            CreatureController* npc = NearestNpc(objType, objID);
            // An absent NPC is treated like an attackable one, and the hero fights for the items
            // or currency. A friendly NPC in place starts nothing.
            if (!npc || CanAttack(npc)) StartAutoCombat(kAnyCombat);
        } else if (QuestDef::IsSObjType(objType)) {
            auto* object = dynamic_cast<StaticObjectController*>(Nearest(objType, objID));
            // The object is clicked only within reach; from farther away this arrival does
            // nothing.
            if (object && object->IsInInteractiveArea(kStaticObjectReach)) object->OnClick();
        }
        break;
    case QuestConditionType::UseItem: RunUseItem(condIdx, objType, objID); break;
    case QuestConditionType::PlayExplorer:
        // A guide area is no world object and has no guid, so the null guid is sent. For other
        // types the request needs a target and is skipped without one.
        if (QuestDef::IsGuideType(objType)) QuestRequests::SendPlayExplorer(ObjGUID::ObjGUID_NULL);
        else if (LocatableController* target = Nearest(objType, objID)) QuestRequests::SendPlayExplorer(target->Guid);
        break;
    case QuestConditionType::CastSpell: RunCastSpell(condIdx, objType, objID); break;
    case QuestConditionType::Question:
        if (CreatureController* npc = NearestNpc(objType, objID))
            if (CodeShare::UIMainLayer* layer = CodeShare::UIMainLayer::Instance())
                layer->PushForm(kQuestionForm, std::make_shared<CodeShare::FormParamter>(npc->Guid, GetQuestProto()));
        break;
    case QuestConditionType::FinishActivity:
        if (CreatureController* npc = NearestNpc(objType, objID)) {
            // Attackable comes first: a hostile NPC is fought even when the condition's first id
            // is 30. A friendly one is clicked only for that id.
            if (CanAttack(npc)) StartAutoCombat(kAnyCombat);
            else if (!cond->conditionIds.empty() && cond->conditionIds[0] == kClickActivity) npc->OnClick();
        }
        break;
    default: break;
    }
}

void QuestLog::RunUseItem(int condIdx, uint32_t objType, uint32_t objID) {
    const QuestCondition* cond = Condition(condIdx);
    ItemStorage* items = Hero::Instance().GetItemStorage();
    if (!cond || !items || cond->conditionIds.empty()) return;
    const uint32_t itemTypeID = cond->conditionIds[0];
    // Without the item in the bag no button is offered at all.
    if (!items->GetItem4ItemTypeID(itemTypeID, 0)) return;
    // The type and id given here are starting values; each run of the test overwrites them.
    auto target = std::make_shared<TooltipTarget>(TooltipTarget{objType, objID, nullptr});
    const uint32_t key = GetQuestGuid(), useCount = static_cast<uint32_t>(cond->conditionNum);
    // The test can run many times after this method returns, so it captures the key and looks up
    // the storage, log and bag afresh on each run.
    auto test = [key, condIdx, itemTypeID, target] {
        QuestStorage* storage = Storage();
        ItemStorage* bag = Hero::Instance().GetItemStorage();
        QuestLog* log = storage ? storage->GetQuestLogByKey(key) : nullptr;
        // Refreshed before the log is checked, so an item that has left the bag also clears the
        // action's target.
        target->item = bag ? bag->GetItem4ItemTypeID(itemTypeID, 0) : nullptr;
        if (!log || !target->item) return false;
        bool isShowable = false;
        // Type and id go in by reference and come back as the target now in range, or as 0 and 0
        // when there is none. The action then works on that target.
        return log->CanShowTooltipButton4Condition(condIdx, target->objType, target->objID, isShowable);
    };
    auto action = [useCount, target] {
        if (!target->item) return;
        std::string useData;
        // A guide area leaves the use data empty. For a world object it is the guid in decimal,
        // and the use is dropped when the object can no longer be found.
        if (!QuestDef::IsGuideType(target->objType)) {
            LocatableController* object = Nearest(target->objType, target->objID);
            if (!object) return;
            useData = std::to_string(object->Guid.value);
        }
        // The slot is read at the moment of use from the item the last test found.
        ItemStorage::UseItem(target->item->GetItemSlot(), useCount, useData);
    };
    RunHook(QuestActionHooks::Get().StartQuestTooltipButton, *this, condIdx, action, test);
}

// Works like RunUseItem, with the first condition id as the spell and no bag to check, so the test
// depends only on the log and the target in range.
void QuestLog::RunCastSpell(int condIdx, uint32_t objType, uint32_t objID) {
    const QuestCondition* cond = Condition(condIdx);
    if (!cond || cond->conditionIds.empty()) return;
    const uint32_t spellID = cond->conditionIds[0];
    auto target = std::make_shared<TooltipTarget>(TooltipTarget{objType, objID, nullptr});
    const uint32_t key = GetQuestGuid();
    auto test = [key, condIdx, target] {
        QuestStorage* storage = Storage();
        QuestLog* log = storage ? storage->GetQuestLogByKey(key) : nullptr;
        bool isShowable = false;
        return log && log->CanShowTooltipButton4Condition(condIdx, target->objType, target->objID, isShowable);
    };
    auto action = [spellID, target] {
        // Stays null for a guide area, where the spell is cast without a target. For other types a
        // missing object cancels the cast.
        LocatableController* object = nullptr;
        if (!QuestDef::IsGuideType(target->objType)) {
            object = Nearest(target->objType, target->objID);
            if (!object) return;
        }
        RunHook(QuestActionHooks::Get().CastSpell, spellID, object);
    };
    RunHook(QuestActionHooks::Get().StartQuestTooltipButton, *this, condIdx, action, test);
}

bool QuestLog::CanShowTooltipButton4Condition(int condIdx, uint32_t& objType, uint32_t& objID,
                                              bool& isShowable) const {
    // `isShowable` tells whether this kind of condition can have a button at all, not whether it
    // has one now. It stays true for a missing or reached condition and for a target out of range,
    // and turns false only in the default case.
    isShowable = true;
    objType = 0;
    objID = 0;
    const QuestCondition* cond = Condition(condIdx);
    if (!cond || IsConditionReached(condIdx)) return false;
    const auto& args = cond->conditionArgs;
    switch (static_cast<QuestConditionType>(cond->conditionType)) {
    case QuestConditionType::UseItem:
    case QuestConditionType::CastSpell:
        if (args.empty()) return false;
        // The first argument picks how the rest are read. {100, 12, 13} looks for landmark 12 or
        // 13 around the hero, while {2, 70, 71} looks for an object of type 2 with id 70 or 71.
        if (args[0] == kLandmarkList) {
            if (!NearLandmark(Tail(args), objID)) return false;
            objType = static_cast<uint32_t>(QuestObjType::Guide);
            return true;
        }
        if (!NearInteractive(args[0], Tail(args), objID)) return false;
        objType = args[0];
        return true;
    case QuestConditionType::PlayExplorer: {
        // Here the arguments give only the type, and the ids come from conditionIds, so the list
        // is passed whole and not through Tail. No arguments means type 0.
        const uint32_t type = args.empty() ? 0 : args[0];
        const bool found = QuestDef::IsGuideType(type) ? NearLandmark(cond->conditionIds, objID)
                                                       : NearInteractive(type, cond->conditionIds, objID);
        if (!found) {
            objID = 0;
            return false;
        }
        objType = type;
        return true;
    }
    default: isShowable = false; return false;
    }
}

bool QuestLog::CanShowTooltipButton(int& condIdx, uint32_t& objType, uint32_t& objID) {
    condIdx = -1;
    objType = 0;
    objID = 0;
    // A finished quest returns with `condIdx` at -1 and both target values at 0.
    if (IsFinished()) return false;
    const int count = ConditionCount();
    int notShowable = 0;
    // The output parameter is the loop counter, so on success it already names the first condition
    // with a target in range. When none has one, it ends equal to the condition count.
    for (condIdx = 0; condIdx < count; ++condIdx) {
        bool isShowable = false;
        if (CanShowTooltipButton4Condition(condIdx, objType, objID, isShowable)) return true;
        if (!isShowable) ++notShowable;
    }
    // Reached only when no button can be shown now. Three conditions that are all of kinds without
    // a button give 3 >= 3 and store -2, as does a quest without conditions. If one of the three
    // is merely out of range, 2 >= 3 fails and the field keeps its value.
    if (notShowable >= condIdx) QuestTooltipButton = -2;
    return false;
}
