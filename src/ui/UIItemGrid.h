// A grid that binds a list of records to pooled cells: it reuses the cells it has, clones
// its template child for the rest, gives every cell its index and record, redraws each
// bound cell at once, hides the cells beyond the list and keeps one selected cell.
#pragma once

#include <functional>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScrollView.h"
#include "ui/AwakeOnEnable.h"
#include "ui/UIItemData.h"
#include "ui/UIItemSlot.h"
#include "ui/lists/ItemSlotBinding.h"

namespace CodeShare {

class UIItemGrid : public AwakeOnEnable<plaf::Grid>, public ItemSlotSelection {
public:
    using ItewDataComparer = std::function<bool(const UIItemDataPtr& left, const UIItemDataPtr& right)>;

    plaf::Ref<plaf::GameObject> m_template;
    bool bChangeChildScale = false;
    // _OnSelectChange, _OnSelect, mSelect, mSelectIndex and mAutoSelect: ItemSlotSelection.
    std::function<void(UIItemSlot* selected)> _OnCenterSelect;
    std::function<void(bool isUp, bool isShow)> _OnShowUpOrDown;
    UIItemDataList* dataList = nullptr;  // the caller's own list, never copied
    plaf::Ref<plaf::ScrollView> uiDraggablePanel;
    bool _InitPos = true;
    bool bChangeChildName = true;
    bool bNeedDragBoxCollider = true;
    int AutoFillNullObj = 0;

    UIItemDataList* DataProvider() const { return dataList; }
    // Binds the list (the caller's object; null binds nothing); pads it with null records
    // up to AutoFillNullObj.
    void DataProvider(UIItemDataList* list);
    UIItemDataList& InitDataProvider();
    bool AutoSelect() const { return mAutoSelect; }
    void AutoSelect(bool value);
    int SinglePageCount() const { return maxPerLine * linesPerPage; }

    virtual void RefreshSlots(int targetCount);

    std::vector<UIItemSlot*> getComponentsInChildren(bool includeInactive) const;
    using ItemSlotSelection::SelectItemSlot;
    void SelectItemSlot(int itemSlot);
    template <class T> void SelectItemSlot(int itemSlot) {
        SelectFirstCell(*GetGameObject(),
                        [&](UIItemSlot* cell) { return dynamic_cast<T*>(cell) && IsPickable(cell) && cell->nIndex == itemSlot; });
    }
    void SelectAutoItemSlot();
    void SelectItemSlotWithData(const UIItemDataPtr& itemData, bool autoScroll);
    void SelectItemSlotWithData(const UIItemDataPtr& itemData, const ItewDataComparer& comparer);
    UIItemDataPtr GetCurrentSelectData() const;
    UIItemSlot* GetUIItemSlot(int index) const;
    int GetCurCenterSlot() const;
    UIItemDataPtr GetCurCenterSlotData() const;
    UIItemSlot* GetCurCenterSlotItem() const;
    void AutoScrollWithContraint(int indexItem, int totalLength);
    plaf::Vector3 GetSpringPositionByIndex(int nIndex) const;
    void AutoSpringToIndex(int nIndex);
    void AutoSpringToLast();
    void ResetScrollViewPosition();
    void EnabledScrollView(bool enabled);
    void DragFinished();
    bool VerticalDragIsEnd(int num) const;

protected:
    // The creation hook: runs at the first enable (or first binding), once template fields are set.
    void Awake() override;

private:
    // Selects the first cell below the grid that `matches`, scrolling to it when asked.
    void SelectAndScroll(const std::function<bool(UIItemSlot*)>& matches, bool autoScroll);
    int PerLine() const { return maxPerLine > 0 ? maxPerLine : 1; }
    float PanelHeight() const;
    float PanelWidth() const;

    UIItemDataList mOwnList;
};

} // namespace CodeShare
