/*
 * Shows the maze tasks in a table of cells. Init, called by MazeManager for each new task, lists
 * the live task and the kept ones and binds them; each cell then draws its task in OnReset and
 * counts the timed kinds down in OnFrame. Progress takes another way: the cell registers itself as
 * the task's parent, and the task writes its numbers into it.
 */
#include "features/activities/views/MazeTaskWindow.h"

#include <string>

#include "data/rows/TaskRows.h"
#include "features/activities/views/InstanceText.h"
#include "features/activities/views/MazeManager.h"
#include "platform/GameObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RefSetters.h"
#include "ui/lists/UIItemSlotTable.h"

namespace {

using QuestType = MazeQuestData::MazeQuestType;
constexpr uint64_t kMazeTaskDoneText = 8022;
MazeTaskWindow* gMazeTaskPanel = nullptr;

uint64_t MazeHintText(QuestType type) {
    switch (type) {
    case QuestType::Time: return 14617;
    case QuestType::Damage: return 14616;
    case QuestType::Kill: return 14618;
    case QuestType::KillInTime: return 14619;
    case QuestType::MpLimit: return 14621;
    case QuestType::HpLimit: return 14620;
    // No hint: the cell then leaves its hint label as it is.
    default: return 0;
    }
}

float MazeBarValue(const plaf::Ref<plaf::ProgressBar>& bar) { return bar.Get() ? bar.Get()->Value() : 0.0f; }

void SetMazeBar(const plaf::Ref<plaf::ProgressBar>& bar, float value) {
    if (plaf::ProgressBar* b = bar.Get()) b->SetValue(value);
}

} // namespace

MazeTaskWindow* MazeTaskWindow::Instance() { return gMazeTaskPanel; }

void MazeTaskWindow::OnCreated() {
    InstancePanel::OnCreated();
    gMazeTaskPanel = this;
}

void MazeTaskWindow::OnDestroyed() {
    // Only the panel that is still the current one clears the pointer, so a newer panel created
    // before this one goes stays reachable.
    if (gMazeTaskPanel == this) gMazeTaskPanel = nullptr;
    InstancePanel::OnDestroyed();
}

void MazeTaskWindow::Init(const std::shared_ptr<MazeQuestData>& data) {
    curQuestData = nullptr;
    if (!data) return;
    curQuestData = data;
    taskList.clear();
    taskList.push_back(data);
    // The kept tasks are shared with the manager, which pushes them oldest first.
    for (const auto& kept : MazeManager::Instance().endPointQuestList) taskList.push_back(kept);
    if (CodeShare::UIItemSlotTable* table = taskTable.Get()) table->DataProvider(&taskList);
}

void MazeTaskItemSlot::OnReset() {
    UIItemSlot::OnReset();
    data = GetItemData<MazeQuestData>();
    if (!data) return;
    // From here on OnProgressChanged reaches this cell's label and bar.
    data->SetParent(this);
    if (const uint64_t hint = MazeHintText(data->curType)) plaf::SetText(taskHintLab, InstanceText::Text(hint));
    const std::string limit = std::to_string(data->TimeLimit());
    const std::string limitText = limit + "/" + limit;
    // A Time task starts out full, as "60/60" for a limit of 60; the others show their count, such
    // as "0/20".
    plaf::SetText(taskNumLab, data->curType == QuestType::Time ? limitText : data->ConcatCurQuestProgressWithStr());
    const bool special = data->curType == QuestType::KillInTime;
    if (special) plaf::SetText(specialLab, limitText);
    if (specialLab.Get()) specialLab.Get()->GetGameObject()->SetActive(special);
    // A kept task overrides what was just written: done text, full bar, no timer. OnFrame skips
    // it, so this stays.
    if (!data->isFake) {
        plaf::SetText(taskNumLab, InstanceText::Text(kMazeTaskDoneText));
        if (specialLab.Get()) specialLab.Get()->GetGameObject()->SetActive(false);
        SetMazeBar(taskProgress, 1.0f);
        return;
    }
    SetMazeBar(taskProgress, data->curType == QuestType::Time ? 1.0f : 0.0f);
}

void MazeTaskItemSlot::OnFrame() {
    UIItemSlot::OnFrame();
    if (!data || !data->isFake) return;
    if (data->curType == QuestType::Time || data->curType == QuestType::KillInTime) {
        const uint32_t left = data->m_leftSeconds();
        const uint32_t limit = data->TimeLimit();
        const std::string text = std::to_string(left) + "/" + std::to_string(limit);
        // KillInTime shows its timer in the extra label, since the number label and the bar hold
        // its kill count.
        if (data->curType == QuestType::KillInTime) {
            plaf::SetText(specialLab, text);
        } else {
            plaf::SetText(taskNumLab, text);
            // With 15 of 60 seconds left the bar stands at 0.25.
            SetMazeBar(taskProgress, limit == 0 ? 0.0f : static_cast<float>(left) / static_cast<float>(limit));
            if (MazeBarValue(taskProgress) <= 0) plaf::SetText(taskNumLab, InstanceText::Text(kMazeTaskDoneText));
        }
        if (left == 0) {
            // Ends this cell's frame updates. The task itself lives on in the manager and the
            // panel's list.
            data = nullptr;
            return;
        }
    }
    // The bar is read back because OnProgressChanged fills it from outside: a Kill task at 20 of
    // 20 turns to the done text here.
    if (MazeBarValue(taskProgress) >= 1) plaf::SetText(taskNumLab, InstanceText::Text(kMazeTaskDoneText));
}
