// One category row of a grouped table (UIItemTable): a header that folds and unfolds, and
// a UIItemGrid with the records of its category.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/DirtyNode.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/Widget.h"
#include "ui/AwakeOnEnable.h"
#include "ui/UIItemData.h"
#include "ui/UIItemGrid.h"
#include "ui/UIItemSlot.h"

namespace CodeShare {

class UIItemTable;

class UITableItemGrid : public AwakeOnEnable<DirtyNode>, public plaf::UiMessageReceiver {
public:
    plaf::Ref<UIItemGrid> m_Grid;
    plaf::Ref<plaf::Sprite> m_bg;            // stretched to the open grid
    plaf::Ref<plaf::GameObject> m_InActiveObjs;  // shown while folded
    plaf::Ref<plaf::GameObject> m_ActiveObjs;    // shown while open
    float m_bg_height = 0;                   // the background's height at creation
    int m_Category = 0;
    std::string m_CategoryName = "unknow";
    plaf::Ref<UIItemSlot> m_SelectSlot;
    std::function<void(const UIItemDataPtr& selected)> _OnSelect;
    std::function<void(UITableItemGrid* selected)> _OnSelectTableItem;
    UIItemDataList m_rawDatalist;  // the table's whole list
    UIItemDataList m_datalist;     // this row's records
    bool m_IsFoldActive = false;
    plaf::Ref<UIItemTable> m_table;
    bool m_IsOnlySingleActive = false;
    int m_index = -1;  // -1 while the row shows no category

    // --- the virtual slots, in order (after Dirty, OnReset and the per-frame step) ---
    virtual void RefreshSlots();
    virtual void OnClickItem();
    virtual void RefreshGrids();

    template <class T> std::shared_ptr<T> GetSelectedData() const {
        UIItemSlot* cell = m_SelectSlot.Get();
        return cell ? cell->GetItemData<T>() : nullptr;
    }

    void SetTable(UIItemTable* table);
    int Category() const { return m_Category; }
    void Category(int value);
    const std::string& CategoryName() const { return m_CategoryName; }
    void CategoryName(std::string value);
    const UIItemDataList& DataProvider() const { return m_datalist; }
    // Keeps the table's whole list and binds the records of this row's category.
    void DataProvider(const UIItemDataList& list);
    void SwithItemStatus();
    // The height of the bounds of the active widgets under the grid (0 without records).
    float GetHeightOfAllChildren() const;
    // The row grid's selection callback.
    void OnSelectItem(UIItemSlot* cell);

    // The header's click bound in the template ("OnClickItem").
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    // In single-open mode the first row opens and selects its first cell.
    void OnReset() override;
    // The creation hook: runs at the first enable (or when a table takes the row).
    void Awake() override;
};

} // namespace CodeShare
