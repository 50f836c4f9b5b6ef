/*
 * Shows one quest entry in a list cell, fed either by a bare UIItemQuest or by a
 * UItableQuestTypeData that wraps one for a grouped list. OnReset settles which record it has,
 * then fills the labels from the quest log or, without a log, from the exit entry's fixed text.
 */
#include "ui/lists/UIItemQuestSlot.h"

#include <utility>

#include "app/StringBuilderManager.h"
#include "data/DataManager.h"
#include "platform/GameObject.h"
#include "platform/ui/RefSetters.h"
#include "ui/lists/QuestLogView.h"

namespace CodeShare {

namespace {
// The state text of a quest in its colour.
std::string StateText(const QuestLogView& log) {
    // Tested first, so a placeholder log reads as available whatever IsFinished says.
    if (log.IsFake()) return StringBuilderManager::Format("[FFEE00]({0})[-]", DataManager::GetText4UI(Text4UI::Quest_Status_Available));
    if (log.IsFinished())
        return StringBuilderManager::Format("[56BD57FF]({0})[-]", DataManager::GetText4UI(Text4UI::Quest_Status_Finished));
    return StringBuilderManager::Format("[FFEE00]({0})[-]", DataManager::GetText4UI(Text4UI::Quest_Status_Accepted));
}
} // namespace

UItableQuestTypeData::UItableQuestTypeData(std::string name, std::shared_ptr<UIItemQuest> entry, int32_t id)
    : quest(std::move(entry)) {
    m_CategoryName = std::move(name);
    m_CategoryOfTable = id;
    // Reads the member because entry has already been moved from.
    if (quest && quest->questLog) m_CategoryOfTable = static_cast<int32_t>(quest->questLog->GetQuestClass());
}

void UIItemQuestSlot::Awake() {
    UIItemSlot::Awake();
    // Remembered once so that OnReset can put the label back before each new text.
    if (plaf::Label* name = m_name.Get()) m_originPos = name->GetTransform().LocalPosition();
}

void UIItemQuestSlot::OnReset() {
    UIItemSlot::OnReset();
    data = GetItemData<UItableQuestTypeData>();
    // Without the grouped record, the item data itself is tried as a quest.
    Qdata = data ? data->quest : GetItemData<UIItemQuest>();
    if (!Qdata) {
        GetGameObject()->SetActive(false);
        return;
    }
    if (data) data->slot = plaf::Ref<UIItemQuestSlot>(this);
    const QuestLogView* log = Qdata->questLog.get();
    if (!log) {
        if (!Qdata->isExitBtn) return;
        if (plaf::Label* name = m_name.Get()) name->SetText(DataManager::GetText4UI(Text4UI::Quest_FinishConversation));
        plaf::SetActive(m_questType, false);
        plaf::SetActive(m_questStatus, false);
        return;
    }
    if (plaf::Label* name = m_name.Get()) {
        name->GetTransform().SetLocalPosition(m_originPos);
        name->SetText(Qdata->otherName.empty() ? log->QuestName() : Qdata->otherName);
    }
    if (plaf::Label* status = m_questStatus.Get()) {
        status->SetText(StateText(*log));
        // The exit entry hides this label, so a cell reused for a quest has to show it again.
        status->GetGameObject()->SetActive(true);
    }
}

} // namespace CodeShare
