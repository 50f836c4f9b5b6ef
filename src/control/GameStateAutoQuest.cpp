// Auto questing on the in-world state: the quest it follows, the reactions to the quest
// changes the quest storage reports (run on, switch to the next quest of the kind, stop), and
// the search through the quest-type chains of the conditions.
#include <set>

#include "control/GameState.h"
#include "control/HeroController.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/rows/MapRows.h"
#include "data/rows/QuestRows.h"
#include "features/quests/QuestLog.h"
#include "features/quests/QuestStorage.h"
#include "hud/guides/TutorialComponent.h"
#include "world/Hero.h"

namespace {

// Its ids are quest types.
constexpr uint32_t kQuestTypeCondition = 11;
// Its arguments 0 and 1 name a map by type and id: on that map the quest needs no run.
constexpr uint32_t kOnMapCondition = 25;

QuestStorage* Storage() { return Hero::Instance().GetQuestStorage(); }

// Without a local controller the run is dropped silently; the auto-quest fields set by the caller
// stay as they are.
void RunToQuest(QuestLog& log) {
    if (HeroController* hero = HeroController::Local()) hero->RunMoveToQuest(log);
}

const QuestPrototype* QuestRow(uint32_t questTypeID) {
    const DBMgr& db = DBMgr::Instance();
    return db.tblQuestPrototype->GetEntry(questTypeID);
}

// Depth-first search along the quest-type conditions. The starting quest's own id does not count
// as a match unless some condition in the chain names it.
bool LeadsTo(const QuestPrototype* proto, uint32_t questTypeID, std::set<uint32_t>& visited) {
    // One visited set serves the whole recursion, so a circle such as 10 to 20 to 10 ends at the
    // second 10. A missing row is simply a dead end.
    if (!proto || !visited.insert(proto->questTypeID).second) return false;
    for (const QuestCondition& condition : proto->questConditions) {
        if (condition.conditionType != kQuestTypeCondition) continue;
        // All ids of the condition are compared before any is followed, so a direct hit costs no
        // table lookup and is found even if the wanted quest has no row.
        for (uint32_t id : condition.conditionIds)
            if (id == questTypeID) return true;
        for (uint32_t id : condition.conditionIds)
            if (LeadsTo(QuestRow(id), questTypeID, visited)) return true;
    }
    return false;
}

} // namespace

void GameState::StartAutoQuesting(uint32_t questUniqueKey, uint32_t questTypeID) {
    QuestStorage* storage = Storage();
    QuestLog* log = storage ? storage->GetQuestLogAsFarAsPossible(questUniqueKey, questTypeID) : nullptr;
    if (!log) return;
    // The key is read back from the log that was found instead of copied from the argument, so
    // later key comparisons are made against the log really being followed.
    m_questUniqueKey4AutoQuesting = log->GetQuestGuid();
    m_pQuestProto4AutoQuesting = log->GetQuestProto();
    m_isSwitchable4AutoQuesting = false;
    // A running guide holds the run back; the quest stays the auto-quested one.
    const TutorialComponent* tutorial = HeroController::Tutorial();
    if (tutorial && tutorial->IsInTutorial()) return;
    RunToQuest(*log);
}

// m_isSwitchable4AutoQuesting is left alone here; StartAutoQuesting resets it for the next quest.
void GameState::StopAutoQuesting() {
    m_questUniqueKey4AutoQuesting = 0;
    m_pQuestProto4AutoQuesting = nullptr;
}

void GameState::TryTriggerNextStepAutoQuesting(uint32_t questUniqueKey, uint32_t questTypeID,
                                               QuestWhenType questWhenType) {
    // The prototype is the mark that a quest is being followed; the key alone is not, since it is
    // 0 between a submit and the next accept.
    if (!m_pQuestProto4AutoQuesting) return;
    switch (questWhenType) {
    case QuestWhenType::Accept: {
        QuestStorage* storage = Storage();
        if (!storage) return;
        QuestLog* log = nullptr;
        // With a key set, the accepted quest must be the followed one or one that its condition
        // chain leads to. The followed key does not change in this branch, even when the run goes
        // to a chained quest.
        if (m_questUniqueKey4AutoQuesting != 0) {
            if (questUniqueKey != m_questUniqueKey4AutoQuesting && !IsFinalQuestTypeID4AutoQuesting(questTypeID))
                return;
            log = storage->GetQuestLogAsFarAsPossible(questUniqueKey, 0);
            if (!log) return;
        } else {
            // The key is 0 after a submit, so the new log is recognised by its type and its guid
            // becomes the followed key. This completes a switch begun in TrySwitchAutoQuesting.
            log = storage->GetQuestLogAsFarAsPossible(questUniqueKey, 0);
            if (!log || log->GetQuestTypeID() != m_pQuestProto4AutoQuesting->questTypeID) return;
            m_questUniqueKey4AutoQuesting = log->GetQuestGuid();
        }
        const QuestPrototype* proto = log->GetQuestProto();
        if (!proto || proto->questConditions.empty()) return;
        const QuestCondition& first = proto->questConditions.front();
        // Only the first condition is looked at. The size is tested before the arguments are read:
        // arguments 2 and 40 on the map of type 2 with id 40 mean the hero is already there, so no
        // run starts.
        if (first.conditionType == kOnMapCondition && first.conditionArgs.size() >= 2 && MapInfo &&
            first.conditionArgs[0] == MapInfo->type && first.conditionArgs[1] == MapInfo->Id)
            return;
        RunToQuest(*log);
        return;
    }
    case QuestWhenType::Finish: return;
    case QuestWhenType::Failed:
    case QuestWhenType::Cancel:
        // Dropping the prototype is enough to make the check at the top turn away later changes.
        if (questUniqueKey == m_questUniqueKey4AutoQuesting) m_pQuestProto4AutoQuesting = nullptr;
        return;
    case QuestWhenType::Submit:
        // Key 0 plus the switchable flag is the state TrySwitchAutoQuesting waits for. The
        // prototype stays, because its class and subclass decide which quest may follow.
        if (questUniqueKey == m_questUniqueKey4AutoQuesting) {
            m_questUniqueKey4AutoQuesting = 0;
            m_isSwitchable4AutoQuesting = true;
        }
        return;
    }
}

void GameState::TryContinueNextConditionAutoQuesting(QuestLog& pQuestLog) {
    if (!IsAutoQuest() || pQuestLog.GetQuestGuid() != m_questUniqueKey4AutoQuesting) return;
    const int condIdx = pQuestLog.QuestExecuteCondIdx;
    // The -1 test must come first, as that value is no condition index. A run starts only between
    // conditions: with condition 0 of two reached it goes on, with both reached and the quest
    // finished it does not.
    if (condIdx == -1 || !pQuestLog.IsConditionReached(condIdx) || pQuestLog.IsFinished()) return;
    RunToQuest(pQuestLog);
}

void GameState::TrySwitchAutoQuesting(uint32_t questTypeID) {
    if (!IsAutoQuest() || m_questUniqueKey4AutoQuesting != 0 || !m_isSwitchable4AutoQuesting) return;
    const QuestPrototype* row = QuestRow(questTypeID);
    // Only a quest of the same class and subclass may take over from the submitted one.
    if (!row || row->questClass != m_pQuestProto4AutoQuesting->questClass ||
        row->questSubClass != m_pQuestProto4AutoQuesting->questSubClass)
        return;
    QuestStorage* storage = Storage();
    QuestLog* log = storage ? storage->GetQuestLogAsFarAsPossible(0, questTypeID) : nullptr;
    if (!log || !log->GetQuestProto()) return;
    m_pQuestProto4AutoQuesting = log->GetQuestProto();
    m_isSwitchable4AutoQuesting = false;
    // The followed key is still 0 here and is filled by the Accept case. An auto-accepted quest
    // gets no run at this point, because that case starts one itself.
    if (!m_pQuestProto4AutoQuesting->questFlags.isAutoAccept) RunToQuest(*log);
}

bool GameState::IsFinalQuestTypeID4AutoQuesting(uint32_t questTypeID) const {
    return IsFinalQuestTypeID(m_pQuestProto4AutoQuesting, questTypeID);
}

bool GameState::IsFinalQuestTypeID(const QuestPrototype* pQuestProto, uint32_t questTypeID) {
    // Each query starts with a fresh set; a null prototype gives false.
    std::set<uint32_t> visited;
    return LeadsTo(pQuestProto, questTypeID, visited);
}
