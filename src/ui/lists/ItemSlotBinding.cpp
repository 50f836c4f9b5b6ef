/*
 * Fills a pool of item cells from a list of records and keeps track of the one selected cell.
 * BindSlots grows the pool when needed and switches surplus cells off instead of destroying them.
 * SelectAfterBinding is meant to run after it, turning the remembered index back into a cell;
 * selections with callbacks pass through SelectItemSlot, which relies on SelectItem for the change
 * itself.
 */
#include "ui/lists/ItemSlotBinding.h"

#include <algorithm>
#include <string>

#include "platform/BundleTree.h"
#include "platform/GameObject.h"
#include "platform/ui/UiTools.h"

namespace CodeShare {

void BindSlots(plaf::GameObject& owner, plaf::GameObject& tmpl, std::vector<UIItemSlot*>& cells,
               const UIItemDataList* list, int targetCount, const SlotBindingOptions& options) {
    // With 5 cells and 3 records the loop runs 5 times and deactivates the last two; with 3 cells
    // and 5 records it makes two clones.
    int total = std::max(targetCount, static_cast<int>(cells.size()));
    for (int i = 0; i < total; ++i) {
        UIItemSlot* cell = nullptr;
        if (i < static_cast<int>(cells.size())) {
            cell = cells[i];
        } else {
            plaf::Vector3 templateScale = tmpl.GetTransform().LocalScale();
            plaf::GameObject* clone = plaf::Instantiate(tmpl, &owner);
            if (!clone) break;
            plaf::UiTools::SetLayerRecursively(*clone, owner.Layer());
            clone->GetTransform().SetLocalScale(options.cloneKeepsTemplateScale ? templateScale : plaf::Vector3{1, 1, 1});
            cell = clone->GetComponent<UIItemSlot>();
            if (!cell) break;
            if (options.unselectNewCell) cell->ResetItem();
            cells.push_back(cell);
        }
        plaf::GameObject* go = cell->GetGameObject();
        // Starting at 1000 keeps the names in index order when sorted as text, up to index 8999:
        // "1002" comes before "1010", whereas "10" would come before "2".
        if (options.changeName) go->SetName(std::to_string(1000 + i));
        cell->nIndex = i;
        bool active = i < targetCount;
        go->SetActive(active);
        // A surplus cell is not cleared here and may still carry an earlier record, which is why
        // CellWithData also checks that a cell is active.
        if (!active) continue;
        cell->SetItemData(list && i < static_cast<int>(list->size()) ? (*list)[i] : nullptr);
        cell->Dirty(true);
    }
}

void ItemSlotSelection::SelectItem(UIItemSlot* value) {
    if (value && !value->CanSelect()) return;
    // Null with nothing selected returns here too and leaves mSelectIndex alone, so an index set
    // beforehand survives an empty binding.
    if (value == mSelect.Get()) return;
    if (UIItemSlot* old = mSelect.Get()) old->IsSelected(false);
    mSelect = plaf::Ref<UIItemSlot>(value);
    if (value) value->IsSelected(true);
    mSelectIndex = value ? value->nIndex : -1;
}

void ItemSlotSelection::SelectItemSlot(UIItemSlot* cell) {
    UIItemSlot* old = mSelect.Get();
    SelectItem(cell);
    // The selection is read again because SelectItem may have refused the cell; both arguments are
    // then the old one.
    plaf::UiTools::SafeCall("list selection change", _OnSelectChange, mSelect.Get(), old);
    plaf::UiTools::SafeCall("list selection", _OnSelect, mSelect.Get());
}

void ItemSlotSelection::SelectAfterBinding(const std::vector<UIItemSlot*>& cells, int targetCount) {
    UIItemSlot* chosen = nullptr;
    if (mAutoSelect && targetCount > 0 && mSelectIndex != -1) {
        // A remembered index of 7 with 5 records becomes 4. The next check covers a binding that
        // stopped early and left fewer cells than records.
        if (mSelectIndex >= targetCount) mSelectIndex = targetCount - 1;
        if (mSelectIndex < static_cast<int>(cells.size())) chosen = cells[mSelectIndex];
    }
    SelectItemSlot(chosen);
}

std::vector<UIItemSlot*> ItemSlotSelection::AllCellsBelow(const plaf::GameObject& owner) {
    std::vector<UIItemSlot*> cells;
    for (size_t i = 0; i < owner.ChildCount(); ++i)
        for (UIItemSlot* c : plaf::UiTools::ComponentsInChildren<UIItemSlot>(*owner.Child(i), true)) cells.push_back(c);
    return cells;
}

bool ItemSlotSelection::IsPickable(UIItemSlot* cell) { return cell->GetGameObject()->ActiveSelf() && cell->CanSelect(); }

int ItemSlotSelection::SelectFirstCell(const plaf::GameObject& owner, const std::function<bool(UIItemSlot*)>& matches,
                                       size_t skip) {
    auto cells = AllCellsBelow(owner);
    for (size_t i = skip; i < cells.size(); ++i)
        if (matches(cells[i])) {
            SelectItemSlot(cells[i]);
            // The position counts the skipped cells as well, and reports a match even if
            // SelectItem refused the cell.
            return static_cast<int>(i);
        }
    return -1;
}

// Null data finds the first active cell that has no record.
UIItemSlot* ItemSlotSelection::CellWithData(const plaf::GameObject& owner, const UIItemDataPtr& data) {
    for (UIItemSlot* cell : AllCellsBelow(owner))
        if (cell->GetGameObject()->ActiveSelf() && cell->nItemData == data) return cell;
    return nullptr;
}

} // namespace CodeShare
