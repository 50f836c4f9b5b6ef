// What the data-bound lists share: binding a list of records to pooled cells, and keeping
// one selected cell. UIItemGrid, UIItemSlotTable and the flat mode of UIItemTable bind
// through BindSlots; the grid and the slot table select through ItemSlotSelection.
#pragma once

#include <functional>
#include <vector>

#include "platform/ObjectRef.h"
#include "ui/UIItemData.h"
#include "ui/UIItemSlot.h"

namespace plaf {
class GameObject;
}

namespace CodeShare {

// Where the list kinds differ in binding their cells.
struct SlotBindingOptions {
    bool changeName = true;                // name cell i "1000 + i"
    bool cloneKeepsTemplateScale = false;  // a clone takes the template's local scale, else 1
    bool unselectNewCell = true;           // a fresh clone is unselected before its first bind
};

// Binds the first `targetCount` records of `list` (null records past its end) to `cells`:
// for every position up to max(targetCount, cells), the cell there is reused or a clone of
// `tmpl` is made under `owner` (on owner's layer) and appended to `cells`; a clone without a
// cell component ends the loop. Each cell gets its name, its index, and is active iff its
// position is below targetCount; an active cell gets its record and redraws at once.
void BindSlots(plaf::GameObject& owner, plaf::GameObject& tmpl, std::vector<UIItemSlot*>& cells,
               const UIItemDataList* list, int targetCount, const SlotBindingOptions& options);

// The one selected cell of a list and the selection callbacks.
class ItemSlotSelection {
public:
    std::function<void(UIItemSlot* selected, UIItemSlot* oldSelected)> _OnSelectChange;
    std::function<void(UIItemSlot* selected)> _OnSelect;
    plaf::Ref<UIItemSlot> mSelect;
    int mSelectIndex = -1;
    bool mAutoSelect = false;

    int SelectIndex() const { return mSelectIndex; }
    void SelectIndex(int index) { mSelectIndex = index; }
    UIItemSlot* SelectItem() const { return mSelect.Get(); }
    // Selection without callbacks: ignored for a cell that cannot be selected and for the
    // selected cell itself; otherwise the old cell is unselected, the new one selected, and
    // the remembered index follows (-1 for none).
    void SelectItem(UIItemSlot* value);
    // SelectItem, then both callbacks, whether or not the selection changed.
    void SelectItemSlot(UIItemSlot* cell);

protected:
    ~ItemSlotSelection() = default;
    // The selection step of a binding: with auto-select, a non-empty binding and a
    // remembered index, the cell at that index (clamped to the count) is chosen, else none;
    // SelectItemSlot runs with it either way.
    void SelectAfterBinding(const std::vector<UIItemSlot*>& cells, int targetCount);
    // Every cell component below `owner` (any depth, inactive ones included), in hierarchy order.
    static std::vector<UIItemSlot*> AllCellsBelow(const plaf::GameObject& owner);
    // A cell that is active (bound to a position of the list) and can be selected.
    static bool IsPickable(UIItemSlot* cell);
    // Selects (with callbacks) the first cell below `owner`, after skipping `skip` of them,
    // that `matches`; its position in that order, or -1 when none matched.
    int SelectFirstCell(const plaf::GameObject& owner, const std::function<bool(UIItemSlot*)>& matches, size_t skip = 0);
    // The first cell below `owner` that is active and bound to `data`; null when none is.
    static UIItemSlot* CellWithData(const plaf::GameObject& owner, const UIItemDataPtr& data);
};

} // namespace CodeShare
