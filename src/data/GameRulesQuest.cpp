// The facade's quest rules: function locks by quest and level, the quest mark over an NPC
// and the quest prompt.
#include <array>

#include "app/MPEventManager.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/ports/QuestNpcPort.h"
#include "data/ports/SfxPort.h"
#include "data/rows/SystemRows.h"

namespace {

// Indexed by ColourIndex, so the order must match it: main line, branch line, then every other
// class.
constexpr std::array<const char*, 3> kExclamationSfx{"sfx_gantanhao_huang", "sfx_gantanhao_lv", "sfx_gantanhao_lan"};
constexpr std::array<const char*, 4> kQuestionSfx{"sfx_wenhao_huang", "sfx_wenhao_lv", "sfx_wenhao_lan",
                                                  "sfx_wenhao_hui"};
// The extra fourth entry of kQuestionSfx. ColourIndex gives only 0 to 2, so it is never reached by
// quest class.
constexpr size_t kUnfinishedQuestion = 3;

using Compare = int (*)(const RuleQuestLog&, const RuleQuestLog&);

// A stable insertion sort that needs nothing of `compare` beyond "negative: x first":
// the quest comparisons are not strict orderings (two finished quests each come first),
// which a library sort may not be given.
void StableSort(std::vector<const RuleQuestLog*>& quests, Compare compare) {
    // Neighbours swap only on a negative result, so ties keep their order. The loop ends whatever
    // `compare` answers, since j only falls. Two finished quests A, B come out as B, A, because
    // the status comparison puts either one first.
    for (size_t i = 1; i < quests.size(); ++i)
        for (size_t j = i; j > 0 && compare(*quests[j], *quests[j - 1]) < 0; --j) std::swap(quests[j], quests[j - 1]);
}

size_t ColourIndex(QuestClass questClass) {
    if (questClass == QuestClass::MainLine) return 0;
    if (questClass == QuestClass::BranchLine) return 1;
    return 2;
}

} // namespace

// True means the function is open. The level decides only when the lock names no quest, or when
// the quest's status is AVAILABLE or INVALID and neither log settles it. A function id without a
// row counts as not reached.
bool DataRules::IsLvReachedFuncLock(uint32_t funcId, uint32_t lv) {
    const functionlock* lock = DBMgr::Instance().tblFunctionlock->GetEntry(funcId);
    if (!lock) return false;
    uint32_t quest = lock->Condition_questId;
    if (quest != 0) {
        const QuestNpcPort& quests = QuestNpcPort::Get();
        const RuleQuestLog* fake = quests.CreateAndGetFakeQuestLog ? quests.CreateAndGetFakeQuestLog(quest) : nullptr;
        const RuleQuestLog* real = quests.GetQuestLogByEntry ? quests.GetQuestLogByEntry(quest) : nullptr;
        QUEST_STATUS status = QUEST_STATUS::QMGR_QUEST_NOT_AVAILABLE;
        if (quests.GetQuestWatchStatus)
            status = quests.GetQuestWatchStatus(quest).value_or(QUEST_STATUS::QMGR_QUEST_NOT_AVAILABLE);
        if (status != QUEST_STATUS::QMGR_QUEST_AVAILABLE && status != QUEST_STATUS::QMGR_QUEST_INVALID) return true;
        if (real && !real->IsFake()) return true;
        if (fake && fake->IsFake()) return false;
        // A quest without prototype has no placeholder: the level decides.
    }
    return lv >= lock->Condition_level;
}

// Ranks finished, processing, failed, other accepted quests, then fake ones. The tests depend on
// their order: once a line is passed, the later ones may assume its case is excluded. Two
// processing quests give 1 and so stay as they were.
int DataRules::SortByAcceptedOrNot(const RuleQuestLog& x, const RuleQuestLog& y) {
    if (x.IsFinished()) return -1;
    if (y.IsFinished() || y.IsStatusProcessing()) return 1;
    if (x.IsStatusProcessing()) return -1;
    if (y.IsStatusFailed()) return 1;
    if (!x.IsStatusFailed() && !y.IsFake()) return x.IsFake() ? 1 : 0;
    return -1;
}

// Only main line against the rest matters. Branch and other classes tie at 0, which leaves the
// order of an earlier sort intact.
int DataRules::SortByQuestClass(const RuleQuestLog& x, const RuleQuestLog& y) {
    bool xMain = x.GetQuestClass() == QuestClass::MainLine;
    bool yMain = y.GetQuestClass() == QuestClass::MainLine;
    if (xMain && !yMain) return -1;
    if (!xMain && yMain) return 1;
    return 0;
}

void DataRules::SetQuestTipByCreature(const RuleLocatable* creature, RuleSfxHolder* sfx) {
    if (!creature || !sfx) return;
    const auto& related = QuestNpcPort::Get().GetAllNPCRelationQuests;
    std::vector<const RuleQuestLog*> quests;
    if (related)
        for (const RuleQuestLog* quest : related(*creature))
            if (quest) quests.push_back(quest);
    sfx->SetActive(!quests.empty());
    if (quests.empty()) return;

    // The later sort is the stronger key: class first, status within a class. With a finished
    // branch quest and a fake main one, the first pass puts the branch quest in front and the
    // second moves the main quest before it, so the main quest picks the mark.
    StableSort(quests, &SortByAcceptedOrNot);
    StableSort(quests, &SortByQuestClass);
    const RuleQuestLog& first = *quests.front();
    size_t colour = ColourIndex(first.GetQuestClass());
    if (first.IsFake()) {
        sfx->SetSfxName(kExclamationSfx[colour]);
        return;
    }
    // A condition id of 0 sets no restriction. Otherwise the question mark shows only when the id
    // equals the object the quest's verifier names.
    uint32_t condition = creature->GetQuestConditionId(first.VerifierType());
    if (condition != 0 && condition != first.VerifierObjID()) {
        sfx->SetSfxName("");
        return;
    }
    sfx->SetSfxName(kQuestionSfx[first.IsFinished() ? colour : kUnfinishedQuestion]);
}

void DataRules::PopQuestTip(const RuleQuestLog* quest) {
    if (!quest) return;
    std::string text = quest->QuestNotDone();
    if (text.empty()) return;
    // The text travels as a std::string inside std::any, so a receiver must cast to exactly that
    // type.
    if (MPEventManager* events = MPEventManager::Instance())
        events->AddNewEvent(MPEventArgs(MPETypes::QUEST_POPTIP, 0, {std::any(std::move(text))}));
}
