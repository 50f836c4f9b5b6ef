// A flat list of cells of any height on the toolkit's table: bound like UIItemGrid, except
// that every direct child with a cell counts as a cell (a template among them too), clones
// take scale 1 and are not unselected first, the list is never padded, setting AutoSelect
// keeps the remembered index, and selecting by record or the first selectable cell never
// scrolls.
#pragma once

#include "platform/ObjectRef.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Table.h"
#include "ui/AwakeOnEnable.h"
#include "ui/UIItemData.h"
#include "ui/lists/ItemSlotBinding.h"

namespace CodeShare {

class UIItemSlotTable : public AwakeOnEnable<plaf::Table>, public ItemSlotSelection {
public:
    plaf::Ref<plaf::GameObject> m_template;
    // _OnSelectChange, _OnSelect, mSelect, mSelectIndex and mAutoSelect: ItemSlotSelection.
    UIItemDataList* dataList = nullptr;  // the caller's own list, never copied
    plaf::Ref<plaf::ScrollView> uiDraggablePanel;
    bool _InitPos = true;
    bool bChangeChildName = true;

    UIItemDataList* DataProvider() const { return dataList; }
    // Binds the list (the caller's object; null binds nothing).
    void DataProvider(UIItemDataList* list);
    UIItemDataList& InitDataProvider();
    bool AutoSelect() const { return mAutoSelect; }
    // Stores the flag and clears the selection; the remembered index stays.
    void AutoSelect(bool value);

    virtual void RefreshSlots(int targetCount);

    std::vector<UIItemSlot*> getComponentsInChildren(bool includeInactive) const;
    using ItemSlotSelection::SelectItemSlot;
    void SelectItemSlot(int itemSlot);
    void SelectItemSlotWithData(const UIItemDataPtr& itemData);
    UIItemSlot* GetItemSlotWithItemData(const UIItemDataPtr& itemData) const;
    UIItemSlot* GetUIItemSlot(int index) const;
    void SelectAutoItemSlot();
    // SelectAutoItemSlot starting at the second cell component.
    void SelectAutoItemSlotOne();
    void ResetScrollViewPosition();
    // Registered with the scroll view; a table has nothing to do when a drag ends.
    void DragFinished() {}

protected:
    // The creation hook: runs at the first enable (or first binding), once template fields are set.
    void Awake() override;

private:
    UIItemDataList mOwnList;
};

} // namespace CodeShare
