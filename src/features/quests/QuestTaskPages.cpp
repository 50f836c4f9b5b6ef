/*
 * Fills a quest list and the detail of the quest selected in it. OnOpen empties the detail and
 * rebuilds taskList through the concrete page's AppendTasks; a selection in the quest grid then
 * comes back through the callback set in Awake to OnSelectTask, which fills the texts and the
 * rewards. The list records and currQuest point at logs the hero's quest storage owns, so they are
 * usable just as long as the storage keeps those logs.
 */
#include "features/quests/QuestTaskPages.h"

#include <cstdint>

#include "data/rows/QuestRows.h"
#include "features/quests/QuestLog.h"
#include "features/quests/QuestStorage.h"
#include "features/quests/QuestTexts.h"
#include "platform/Colliders.h"
#include "platform/GameObject.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemGrid.h"
#include "world/Hero.h"

namespace {

QuestStorage* Storage() { return Hero::Instance().GetQuestStorage(); }

// A record that lends the storage's log to the grid; the storage keeps owning it.
CodeShare::UIItemDataPtr Lend(QuestLog* log) { return CodeShare::UIItemDataPtr(std::shared_ptr<void>(), log); }

} // namespace

void QuestTaskPage::Awake() {
    TableForm::Awake();
    if (CodeShare::UIItemGrid* grid = taskGrid.Get()) {
        grid->AutoSelect(true);
        grid->SelectIndex(0);
        // The callback keeps a Ref instead of a bare this and tests it on every call, so a
        // selection that arrives once the Ref gives null is dropped.
        grid->_OnSelect = [ref = plaf::Ref<QuestTaskPage>(this)](CodeShare::UIItemSlot* cell) {
            if (QuestTaskPage* page = ref.Get()) page->OnSelectTask(cell);
        };
    }
}

void QuestTaskPage::OnOpen() {
    TableForm::OnOpen();
    InitComponent();
    GetTaskData();
}

void QuestTaskPage::InitComponent() {
    currQuest = nullptr;
    for (const auto* label : {&taskName, &taskTarget, &taskDes}) plaf::SetText(*label, "");
    awardList.clear();
    if (CodeShare::UIItemGrid* grid = awardGrid.Get()) grid->DataProvider(&awardList);
    OnDetailCleared();
}

void QuestTaskPage::GetTaskData() {
    taskList.clear();
    AppendTasks(taskList);
    if (CodeShare::UIItemGrid* grid = taskGrid.Get()) {
        grid->SelectIndex(0);
        grid->DataProvider(&taskList);
    }
}

void QuestTaskPage::AppendHeld(CodeShare::UIItemDataList& list, QuestClass questClass) {
    if (QuestStorage* storage = Storage())
        for (const auto& log : storage->GetAllQuestLog())
            if (log->GetQuestClass() == questClass) list.push_back(Lend(log.get()));
}

void QuestTaskPage::OnSelectTask(CodeShare::UIItemSlot* cell) {
    // Clearing comes first, so a null cell or a record that is not a QuestLog leaves an empty
    // detail instead of the previous quest's.
    InitComponent();
    auto* quest = cell ? dynamic_cast<QuestLog*>(cell->nItemData.get()) : nullptr;
    if (!quest) return;
    currQuest = quest;
    SetTaskInfo();
    GetAwardData();
}

void QuestTaskPage::SetTaskInfo() {
    if (!currQuest) return;
    plaf::SetText(taskName, currQuest->QuestName());
    plaf::SetText(taskDes, currQuest->QuestDesc());
    plaf::SetText(taskTarget, QuestTexts::PageTargetText(*currQuest));
    OnTargetShown();
}

void QuestTaskPage::GetAwardData() {
    awardList.clear();
    QuestTexts::AppendRewards(currQuest ? currQuest->GetQuestProto() : nullptr, awardList);
    if (CodeShare::UIItemGrid* grid = awardGrid.Get()) grid->DataProvider(&awardList);
}

bool QuestTaskPage::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnClickGiveUpTask") OnClickGiveUpTask();
    else if (message == "OnClickGetTask") OnClickGetTask();
    else return false;
    return true;
}

void MainLineTaskView::AppendTasks(CodeShare::UIItemDataList& list) {
    AppendHeld(list, QuestClass::MainLine);
    QuestStorage* storage = Storage();
    if (!storage) return;
    for (const auto& [type, status] : storage->GetAllQuestWatchStatus()) {
        QuestLog* log = storage->CreateAndGetFakeQuestLog(type);
        const QuestPrototype* proto = log ? log->GetQuestProto() : nullptr;
        // A non-null proto implies a non-null log, so this test must stay first: it guards the
        // reads of log and proto after it.
        if (!proto || log->GetQuestClass() != QuestClass::MainLine || proto->questFlags.isHideTracker ||
            proto->questConditions.empty())
            continue;
        list.push_back(Lend(log));
    }
}

void MainLineTaskView::OnTargetShown() {
    plaf::Label* label = taskTarget.Get();
    plaf::BoxCollider* collider = label ? label->GetGameObject()->GetComponent<plaf::BoxCollider>() : nullptr;
    if (!collider) return;
    const plaf::Vector2 size = label->PrintedSize();
    // The printed size is cut to whole units before halving, so 101 by 31 gives the centre (50,
    // -15) while the box keeps 101 by 31. The negative y puts the box below the label's origin.
    const auto halfWidth = static_cast<float>(static_cast<int>(size.x) / 2);
    const auto halfHeight = static_cast<float>(static_cast<int>(size.y) / 2);
    collider->center = {halfWidth, -halfHeight, 0};
    collider->size = {size.x, size.y, 0};
}

void BranchLineTaskView::OnOpen() {
    // The base call fills taskList, which the hint's test below reads, so it has to run first.
    QuestTaskPage::OnOpen();
    plaf::SetActive(m_noQuestHint, taskList.empty());
}

// m_targetQuestType is read at each rebuild, so a change shows at the next GetTaskData.
void BranchLineTaskView::AppendTasks(CodeShare::UIItemDataList& list) { AppendHeld(list, m_targetQuestType); }
