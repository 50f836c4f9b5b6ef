/*
 * Filters the table's list down to one category, binds the result to the row's grid and folds or
 * unfolds that grid. Changes of data and of fold state both end in RefreshGrids, which sizes the
 * background and asks the table to lay out again. A header click first informs the table, then
 * toggles the row; a cell selection is remembered and passed on as a record.
 */
#include "ui/lists/UITableItemGrid.h"

#include "app/CommonTools.h"
#include "platform/GameObject.h"
#include "platform/ui/UiTools.h"
#include "ui/lists/UIItemTable.h"

namespace CodeShare {

void UITableItemGrid::Awake() {
    // Must be read before RefreshGrids first stretches the background, or the stretched height
    // would become the base; SetTable calls EnsureAwake for this.
    if (plaf::Sprite* bg = m_bg.Get()) m_bg_height = static_cast<float>(bg->height);
}

void UITableItemGrid::SetTable(UIItemTable* table) {
    EnsureAwake();
    m_table = plaf::Ref<UIItemTable>(table);
}

void UITableItemGrid::Category(int value) {
    m_Category = value;
    Dirty(false);
}

void UITableItemGrid::CategoryName(std::string value) {
    m_CategoryName = std::move(value);
    Dirty(false);
}

void UITableItemGrid::DataProvider(const UIItemDataList& list) {
    m_rawDatalist = list;
    RefreshSlots();
}

void UITableItemGrid::RefreshSlots() {
    m_datalist.clear();
    for (const UIItemDataPtr& record : m_rawDatalist) {
        auto* category = dynamic_cast<UITableCategoryData*>(record.get());
        if (category && category->m_CategoryOfTable == m_Category) m_datalist.push_back(record);
    }
    UIItemGrid* grid = m_Grid.Get();
    if (grid) {
        // The grid receives the address of this member, so the row refills m_datalist in place on
        // each refresh.
        grid->DataProvider(&m_datalist);
        grid->_OnSelect = [self = plaf::Ref<UITableItemGrid>(this)](UIItemSlot* cell) {
            if (UITableItemGrid* row = self.Get()) row->OnSelectItem(cell);
        };
    }
    // Cleared after the binding, so a cell picked while the grid was being bound is not kept.
    m_SelectSlot = {};
    RefreshGrids();
}

void UITableItemGrid::RefreshGrids() {
    if (UIItemGrid* grid = m_Grid.Get()) {
        grid->GetGameObject()->SetActive(m_IsFoldActive);
        if (m_IsFoldActive) grid->Reposition();
    }
    // The grid is activated and laid out first because its bounds are measured here: a base of 60
    // and cells 200 high give 260. The table repositions afterwards, when the new height is set.
    if (plaf::Sprite* bg = m_bg.Get()) bg->height = static_cast<int>(GetHeightOfAllChildren() + m_bg_height);
    UIItemTable* table = m_table.Get();
    if (table) table->Reposition();
    if (plaf::GameObject* open = m_ActiveObjs.Get()) open->SetActive(m_IsFoldActive);
    if (plaf::GameObject* folded = m_InActiveObjs.Get()) folded->SetActive(!m_IsFoldActive);
    if (table) CommonTools::MarkObjAsChanged(table->GetGameObject());
}

float UITableItemGrid::GetHeightOfAllChildren() const {
    UIItemGrid* grid = m_Grid.Get();
    if (m_datalist.empty() || !grid) return 0;
    plaf::GameObject* g = grid->GetGameObject();
    plaf::UiBounds b = plaf::UiTools::RelativeWidgetBounds(*g, *g);
    return b.valid ? b.Size().y : 0;
}

void UITableItemGrid::SwithItemStatus() {
    m_IsFoldActive = !m_IsFoldActive;
    RefreshGrids();
}

void UITableItemGrid::OnClickItem() {
    // Comes before the toggle so that the table can fold the previous row first. A second click on
    // the current row changes nothing in the table and just folds the row.
    plaf::UiTools::SafeCall("table row selection", _OnSelectTableItem, this);
    SwithItemStatus();
}

void UITableItemGrid::OnSelectItem(UIItemSlot* cell) {
    if (!GetGameObject()->ActiveInHierarchy()) return;
    m_SelectSlot = plaf::Ref<UIItemSlot>(cell);
    if (!cell) return;
    plaf::UiTools::SafeCall("table cell selection", _OnSelect, cell->nItemData);
    // Single-open mode is excluded because there the table selects a cell just before OnClickItem
    // toggles the row; clicking again from here would toggle it twice.
    if (!m_IsFoldActive && !m_IsOnlySingleActive) OnClickItem();
}

void UITableItemGrid::OnReset() {
    DirtyNode::OnReset();
    if (!m_IsOnlySingleActive || m_index != 0) return;
    OnClickItem();
    // Needed when this row was already the table's current one, since the table selects a first
    // cell only on a switch of rows.
    if (UIItemGrid* grid = m_Grid.Get()) grid->SelectItemSlot(0);
}

bool UITableItemGrid::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message != "OnClickItem") return false;
    OnClickItem();
    return true;
}

} // namespace CodeShare
