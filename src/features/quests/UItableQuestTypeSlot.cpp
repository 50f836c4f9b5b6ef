/*
 * Draws one category of the quest list: its caption, then the state of the cell that belongs to
 * each quest record. The records carry the quest and its log, the cells carry the collider and the
 * selection background, and EntryCell pairs the two. A selected quest found on the way makes the
 * category unfold at the end.
 */
#include "features/quests/UItableQuestTypeSlot.h"

#include "features/quests/QuestLog.h"
#include "platform/Colliders.h"
#include "platform/GameObject.h"
#include "platform/ui/RefSetters.h"
#include "ui/UIItemGrid.h"
#include "ui/lists/UIItemQuestSlot.h"

namespace {

// The cell showing `entry`: the one that drew it last, else the grid's cell bound to it (the
// cells of a folded category have not drawn yet).
CodeShare::UIItemQuestSlot* EntryCell(const CodeShare::UItableQuestTypeData& entry, CodeShare::UIItemGrid* grid) {
    if (CodeShare::UIItemQuestSlot* cell = entry.slot.Get()) return cell;
    if (!grid) return nullptr;
    for (CodeShare::UIItemSlot* cell : grid->getComponentsInChildren(true))
        if (cell->nItemData.get() == &entry) return dynamic_cast<CodeShare::UIItemQuestSlot*>(cell);
    return nullptr;
}

} // namespace

void UItableQuestTypeSlot::OnReset() {
    UITableItemGrid::OnReset();
    plaf::SetText(nLblName, m_CategoryName);
    bool unfold = false;
    for (const CodeShare::UIItemDataPtr& record : m_datalist) {
        const auto* entry = dynamic_cast<const CodeShare::UItableQuestTypeData*>(record.get());
        if (!entry) continue;
        CodeShare::UIItemQuestSlot* cell = EntryCell(*entry, m_Grid.Get());
        if (!cell) continue;
        // An entry without a quest or log counts as unselected, which also switches off a
        // background left on earlier.
        const auto* log = entry->quest ? dynamic_cast<const QuestLog*>(entry->quest->questLog.get()) : nullptr;
        if (plaf::BoxCollider* collider = cell->GetGameObject()->GetComponent<plaf::BoxCollider>())
            collider->SetEnabled(entry->quest != nullptr);
        const bool selected = log && log->isSelected;
        plaf::SetActive(cell->m_selectBg, selected);
        unfold = unfold || selected;
    }
    // Done once after the loop, and not for a category that is already unfolded.
    if (unfold && !m_IsFoldActive) SwithItemStatus();
}
