/*
 * Fills the two quest book cells when the grid resets them: each calls the base reset first, then
 * draws its caption from the cell's record.
 */
#include "features/quests/QuestBookCells.h"

#include "app/StringBuilderManager.h"
#include "data/DataManager.h"
#include "features/quests/QuestLog.h"
#include "platform/ui/RefSetters.h"

void RoleTaskTypeSlot::OnReset() {
    UIItemSlot::OnReset();
    if (auto record = GetItemData<TaskTypeData>()) plaf::SetText(typeName, DataManager::GetQuestTypeName(record->questClass));
}

void RoleTaskItemSlot::OnReset() {
    UIItemSlot::OnReset();
    // Gives null both for an empty cell and for a record that is no QuestLog.
    const auto* log = dynamic_cast<const QuestLog*>(nItemData.get());
    if (!log) return;
    plaf::SetText(m_name, StringBuilderManager::Format("[{0}]{1}", DataManager::GetQuestTypeName(log), log->QuestName()));
}
