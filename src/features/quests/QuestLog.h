// One quest the hero holds: its prototype (the table row or a private copy), the server's
// record of it, its texts and navigation targets. A fake log (quest instance id 0) stands for
// a quest the hero may still take.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/ports/QuestNpcPort.h"
#include "features/quests/QuestDef.h"
#include "features/quests/QuestProp.h"
#include "ui/UIItemData.h"
#include "ui/lists/QuestLogView.h"

class NetBuffer;
class QuestCondition;
class QuestPrototype;
class WaitRPCPacketResp;

class QuestLog : public CodeShare::UIItemData, public RuleQuestLog, public CodeShare::QuestLogView {
public:
    using ProtoPtr = std::shared_ptr<const QuestPrototype>;
    // A table row as a prototype pointer that owns nothing (the table keeps the row).
    static ProtoPtr TableRow(const QuestPrototype* row) { return ProtoPtr(std::shared_ptr<void>(), row); }

    QuestLog() = default;
    // A log bound directly to a record of that key and type with one zero progress entry per
    // condition of `proto`; no texts. Tests and the auto-way tests build logs this way.
    QuestLog(uint32_t questGuid, uint32_t questTypeId, const QuestPrototype* proto = nullptr);

    // --- loading ---
    // Binds the log to the record: false (the log stays unbound) for type id 0, a type id
    // without a table row when no prototype is given, or a prototype of another type.
    bool Load(ProtoPtr pQuestProto, inst_quest_prop questProp);
    // A fake log of a quest not accepted yet: guid 0, status 0, one zero entry per condition.
    bool Fake(ProtoPtr pQuestProto);
    void SetQuestPrototype(ProtoPtr pQuestProto) { m_pQuestProto = std::move(pQuestProto); }
    // Replaces the record when it is the same quest instance (guid and type id); texts stay.
    bool Update(inst_quest_prop questProp);
    // Sets the argument map (absent is allowed) and applies it.
    void UpdateArgs(std::optional<inst_quest_prop::ArgMap> questArgs);

    // --- accessors ---
    uint32_t GetQuestGuid() const { return m_questProp.questGuid; }
    uint32_t GetQuestTypeID() const;
    QuestClass GetQuestClass() const override;
    const QuestPrototype* GetQuestProto() const { return m_pQuestProto.get(); }
    const ProtoPtr& GetQuestProtoPtr() const { return m_pQuestProto; }
    const inst_quest_prop& GetQuestProp() const { return m_questProp; }
    bool IsFake() const override { return m_questProp.questGuid == 0; }

    // --- status ---
    bool IsStatusFailed() const override { return (m_questProp.questStatus & inst_quest_prop::IsFailed) != 0; }
    bool IsStatusFinished() const { return (m_questProp.questStatus & inst_quest_prop::IsFinished) != 0; }
    bool IsStatusProcessing() const override { return !IsStatusFailed() && !IsStatusFinished() && !IsFake(); }
    bool IsFinished() const override;
    bool IsConditionsReached() const;
    // Progress of the condition (0 when the server sent no entry for it) against its number,
    // as signed 64-bit values; false for an index outside the prototype's conditions.
    bool IsConditionReached(int condIdx) const;
    int FindQuestConditionIndex(QuestConditionType type) const;
    // The condition's progress; 0 when the record has no entry for it.
    int64_t ConditionProgress(int condIdx) const;


    // --- texts ---
    std::string QuestName() const override { return m_questName; }
    std::string QuestNotDone() const override { return m_questNotDone; }
    const std::string& QuestDesc() const { return m_questDesc; }
    const std::string& QuestIntro() const { return m_questIntro; }
    const std::string& QuestDone() const { return m_questDone; }
    const std::string& QuestCustomize() const { return m_questCustomize; }
    void QuestName(std::string v) { m_questName = std::move(v); }
    void QuestDesc(std::string v) { m_questDesc = std::move(v); }
    void QuestIntro(std::string v) { m_questIntro = std::move(v); }
    void QuestDone(std::string v) { m_questDone = std::move(v); }
    void QuestNotDone(std::string v) { m_questNotDone = std::move(v); }
    void QuestCustomize(std::string v) { m_questCustomize = std::move(v); }

    // The progress lines of all conditions, one line feed between two lines (none after a
    // line of the customize template).
    std::string GetQuestConditionsStatus() const;
    std::string GetQuestConditionStatus(int condIdx, bool& isCustomize) const;
    // The condition's piece of QuestCustomize (cut at the two characters "\n"); none when
    // QuestCustomize is empty, empty when the text has too few pieces.
    std::optional<std::string> GetQuestConditionStatusCustomizeTemplate(int condIdx) const;
    std::string GetQuestConditionStatusConditionQuestObjName(int condIdx) const;
    std::string GetQuestConditionStatusConditionChequeName(int condIdx) const;
    std::string GetQuestConditionStatusConditionSpellName(int condIdx) const;
    std::string GetQuestConditionStatusConditionQuestName(int condIdx) const;
    std::string GetQuestConditionStatusConditionBattleName(int condIdx) const;
    std::string GetQuestConditionStatusConditionItemName(int condIdx) const;
    std::string GetQuestConditionStatusConditionProgress(int condIdx) const;
    std::string GetQuestConditionStatusConditionNumber(int condIdx) const;
    // The item link of the condition's first item type id; empty without one.
    std::string GetItem(int condIdx) const;

    bool isSelected = false;
    int32_t sortValue = 0;
    uint64_t QuestRing = 0;
    // -1: no button shown; -2: no condition can show one; 0 and up: the condition shown.
    int32_t QuestTooltipButton = -1;
    // The condition whose arrival action ran last; -1 when none.
    int QuestExecuteCondIdx = -1;
    uint32_t QuestMainLineNum = 0;

    // RuleQuestLog: the prototype's verifier.
    QuestObjType VerifierType() const override;
    uint32_t VerifierObjID() const override;

    // --- arrival at a quest's target (QuestArrival.cpp); the nearest object of (objType,
    // objID) at any distance; without it nothing happens ---
    // At the publisher NPC of a quest not accepted yet: its opening dialogue, then 106 (or
    // the NPC's click for a quest without conditions).
    static void RunAvailableQuest(const QuestPrototype* proto, uint32_t objType, uint32_t objID);
    // At the verifier NPC of a finished quest: its closing dialogue, then the submit panel
    // or 110, and the NPC's click again while a quest chain of global value 10243 (10244
    // after the panel) runs on.
    void RunFinishedQuest(uint32_t objType, uint32_t objID);
    // At the target of the condition: what its type asks (talk, fight, gather, use an item,
    // cast, explore, answer); the condition becomes QuestExecuteCondIdx.
    void RunExecuteQuest(int condIdx, uint32_t objType, uint32_t objID);
    // Whether the condition's action can be offered now and at which target; isShowable is
    // false for the types that never show a button.
    bool CanShowTooltipButton4Condition(int condIdx, uint32_t& objType, uint32_t& objID, bool& isShowable) const;
    // The first condition whose action can be offered; when no condition can ever show one,
    // QuestTooltipButton becomes -2. False for a finished quest.
    bool CanShowTooltipButton(int& condIdx, uint32_t& objType, uint32_t& objID);
    // The progress lines of the hero's accepted quest of the type; empty when not accepted.
    static std::string GetQuestConditionsStatus(uint32_t questTypeID);

    // --- the navigation targets of the hero's auto-way ---
    static constexpr int8_t kPublisherNavIdx = -1, kVerifierNavIdx = -2, kGuiderNavIdx = -3;
    // A story-mode quest first leads into its story scene (the guider) outside the story map
    // type 2: the publisher with isEnterSceneAeap, the verifier without isLeaveSceneAeap,
    // every condition.
    static int8_t GetNavIdx4Publisher(const QuestPrototype* proto);
    static int8_t GetNavIdx4Verifier(const QuestPrototype* proto);
    static int8_t GetNavIdx4Condition(const QuestPrototype* proto, int condIdx);
    // The target stored under the index; null when none is.
    const QuestNavData* GetQuestNavData(int8_t navIdx) const;
    // 120 for this log's step, an RPC with the 5 s time-out; null without a game session.
    std::shared_ptr<WaitRPCPacketResp> RPCQueryQuestNavigation(int8_t navIdx) const;
    // Reads one navigation record and stores it under the index, replacing an older one;
    // false (nothing stored) when the record is short.
    bool LoadNavData(int8_t navIdx, NetBuffer& recvPacket);
    void SetQuestNavData(int8_t navIdx, const QuestNavData& data) { m_questNavDatas[navIdx] = data; }
    // The first condition of the prototype not reached yet; -1 when all are or there is none.
    int FindNextUnfinishedQuestCondition() const;
    // The quest auto-questing should work on for a finish-quest condition (-1: the next
    // unfinished one): the first accepted sub-quest (or its own final quest), else the first
    // sub-quest's fake log; null for another condition type. A cycle of sub-quests gives
    // this log itself.
    QuestLog* GetFinalQuest4AutoAction(int condIdx) const;
    // The first condition whose navigation target is that object; -1 when none.
    int GetConditionIdxByNavTarget(uint32_t objType, uint32_t objID) const;

private:
    const QuestCondition* Condition(int condIdx) const;
    int ConditionCount() const;
    void ApplyQuestArgs();
    QuestLog* FinalQuest(int condIdx, std::vector<uint32_t>& visited, bool& cycle) const;
    template <class NameOf> std::string ConditionNames(int condIdx, NameOf nameOf) const;
    // The use-item and cast actions with their tests, offered as the tooltip button.
    void RunUseItem(int condIdx, uint32_t objType, uint32_t objID);
    void RunCastSpell(int condIdx, uint32_t objType, uint32_t objID);

    ProtoPtr m_pQuestProto;
    inst_quest_prop m_questProp;
    std::map<int32_t, QuestNavData> m_questNavDatas;
    std::string m_questName, m_questDesc, m_questIntro, m_questDone, m_questNotDone, m_questCustomize;
};
