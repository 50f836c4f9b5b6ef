// A grouped, foldable list on the toolkit's table: one category row (UITableItemGrid) per
// distinct category of the records, in the order of first appearance, each with its own
// grid. In single-open mode at most one row is open. With isChildItemGird the table is a
// flat list of cells instead.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/ObjectRef.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Table.h"
#include "ui/AwakeOnEnable.h"
#include "ui/UIItemData.h"
#include "ui/UIItemSlot.h"
#include "ui/lists/UITableItemGrid.h"

namespace CodeShare {

class UIItemTable : public AwakeOnEnable<plaf::Table> {
public:
    plaf::Ref<plaf::GameObject> m_template;  // a category row, or a cell in flat mode
    std::function<void(const UIItemDataPtr& data)> _OnSelect;
    std::function<void(UITableItemGrid* selected, UITableItemGrid* oldSelected)> _OnSwitchTable;
    plaf::Ref<UITableItemGrid> m_CurTableItem;
    plaf::Ref<plaf::ScrollView> uiDraggablePanel;
    UIItemDataList* dataList = nullptr;  // the caller's list
    bool m_bOnlyOpenSingleGrid = false;
    bool bChangeChildName = true;
    bool bNeedDragBoxCollider = true;
    bool isChildItemGird = false;

    UIItemDataList* DataProvider() const { return dataList; }
    void DataProvider(UIItemDataList* list);
    // Grouped mode: the rows of the categories, each folded and bound to the whole list.
    void RefreshGrids();
    // Flat mode: binds the first targetCount records to the cells.
    virtual void RefreshSlots(int targetCount);
    void OnSelectItemData(const UIItemDataPtr& data);
    void OnSelectTableItem(UITableItemGrid* row);

    // The rows (direct children with a row component, inactive ones included).
    std::vector<UITableItemGrid*> getComponentsInChildren() const;
    // The cells of flat mode (direct children with a cell, the template skipped).
    std::vector<UIItemSlot*> GetComponentsInChildren(bool includeInactive) const;
    // The active cells of the open rows, in row order.
    std::vector<UIItemSlot*> getAllActiveUIItemSlotsInChildren() const;
    template <class T> std::shared_ptr<T> GetSelectedData() const {
        UITableItemGrid* row = m_CurTableItem.Get();
        return row ? row->GetSelectedData<T>() : nullptr;
    }
    void ResetScrollViewPosition();

protected:
    // The creation hook: runs at the first enable (or first binding).
    void Awake() override;

private:
    void UpdateScrollbars();
};

} // namespace CodeShare
