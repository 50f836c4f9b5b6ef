/*
 * Shows records either as foldable category rows or, with isChildItemGird, as a flat list of
 * cells. In grouped mode RefreshGrids derives the categories, reuses or clones one row for each,
 * and hands every active row the whole list to filter for itself. The rows report back through two
 * callbacks set during that binding: one passes a selected record on to _OnSelect, the other lets
 * the table track the current row and close the previous one in single-open mode.
 */
#include "ui/lists/UIItemTable.h"

#include <string>

#include "platform/BundleTree.h"
#include "platform/GameObject.h"
#include "platform/ui/UiTools.h"
#include "ui/lists/ItemSlotBinding.h"
#include "ui/lists/ScrollViewLookup.h"

namespace CodeShare {

namespace {
struct Category {
    int32_t id;
    std::string name;
};

// The categories of the records in the order of their first appearance.
std::vector<Category> CategoriesOf(const UIItemDataList* list) {
    std::vector<Category> categories;
    if (!list) return categories;
    for (const UIItemDataPtr& record : *list) {
        // A null record or one of another type gives null here and adds no category; the rows
        // filter with the same cast, so such a record appears in none of them.
        auto* data = dynamic_cast<UITableCategoryData*>(record.get());
        if (!data) continue;
        bool seen = false;
        // Only the id decides: records (2, "A"), (1, "B"), (2, "C") give the categories 2 "A" and
        // 1 "B", and the name "C" is dropped.
        for (const Category& c : categories) seen = seen || c.id == data->m_CategoryOfTable;
        if (!seen) categories.push_back({data->m_CategoryOfTable, data->m_CategoryName});
    }
    return categories;
}
} // namespace

void UIItemTable::Awake() {
    // When this returns early and nothing else sets uiDraggablePanel, the scrollbar update and the
    // position reset do nothing.
    if (!bNeedDragBoxCollider) return;
    uiDraggablePanel = plaf::Ref<plaf::ScrollView>(FindParentScrollView(*GetGameObject()));
}

void UIItemTable::DataProvider(UIItemDataList* list) {
    EnsureAwake();
    dataList = list;
    if (isChildItemGird) RefreshSlots(list ? static_cast<int>(list->size()) : 0);
    else RefreshGrids();
}

void UIItemTable::RefreshGrids() {
    EnsureAwake();
    std::vector<Category> categories = CategoriesOf(dataList);
    std::vector<UITableItemGrid*> rows = getComponentsInChildren();
    if (plaf::GameObject* tmpl = m_template.Get()) {
        // Covers both surplus rows and missing ones: 2 categories with 5 rows bind rows 0 and 1
        // and deactivate rows 2 to 4, while 4 categories with 1 row clone 3 more.
        size_t total = std::max(categories.size(), rows.size());
        for (size_t i = 0; i < total; ++i) {
            UITableItemGrid* row = nullptr;
            if (i < rows.size()) {
                row = rows[i];
            } else {
                plaf::GameObject* clone = plaf::Instantiate(*tmpl, GetGameObject());
                if (!clone) break;
                clone->GetTransform().SetLocalScale({1, 1, 1});
                row = clone->GetComponent<UITableItemGrid>();
                if (!row) break;
                rows.push_back(row);
            }
            // Cleared before the binding below, because the row's RefreshGrids shows or hides its
            // grid by this flag; each refresh of the table therefore folds its rows.
            row->m_IsFoldActive = false;
            plaf::GameObject* go = row->GetGameObject();
            // Starting at 1000 keeps the first 9000 names four digits long, so their text order
            // equals the row order, which "2" and "10" would break.
            if (bChangeChildName) go->SetName(std::to_string(1000 + i));
            bool active = i < categories.size();
            go->SetActive(active);
            if (!active) {
                row->m_index = -1;
                continue;
            }
            row->SetTable(this);
            // The row's callbacks capture a Ref, so a row that outlives the table does not call
            // into it.
            plaf::Ref<UIItemTable> self(this);
            row->_OnSelect = [self](const UIItemDataPtr& data) {
                if (UIItemTable* t = self.Get()) t->OnSelectItemData(data);
            };
            row->_OnSelectTableItem = [self](UITableItemGrid* selected) {
                if (UIItemTable* t = self.Get()) t->OnSelectTableItem(selected);
            };
            // Index and single-open flag are stored before Category marks the row dirty, since the
            // row's OnReset reads both. The category in turn must precede DataProvider, which
            // filters the list by it.
            row->m_index = static_cast<int>(i);
            row->m_IsOnlySingleActive = m_bOnlyOpenSingleGrid;
            row->Category(categories[i].id);
            row->CategoryName(categories[i].name);
            // The row copies the list, so records added to the caller's list later need another
            // refresh to appear.
            row->DataProvider(dataList ? *dataList : UIItemDataList{});
        }
    }
    UpdateScrollbars();
}

void UIItemTable::RefreshSlots(int targetCount) {
    EnsureAwake();
    std::vector<UIItemSlot*> cells = GetComponentsInChildren(true);
    if (plaf::GameObject* tmpl = m_template.Get()) {
        SlotBindingOptions options;
        options.changeName = bChangeChildName;
        BindSlots(*GetGameObject(), *tmpl, cells, dataList, targetCount, options);
    }
    // Layout comes before the scrollbars so that they follow the newly placed cells.
    Reposition();
    UpdateScrollbars();
}

void UIItemTable::UpdateScrollbars() {
    if (plaf::ScrollView* view = uiDraggablePanel.Get()) view->UpdateScrollbars();
}

void UIItemTable::OnSelectItemData(const UIItemDataPtr& data) {
    if (data) plaf::UiTools::SafeCall("table selection", _OnSelect, data);
}

void UIItemTable::OnSelectTableItem(UITableItemGrid* row) {
    UITableItemGrid* old = m_CurTableItem.Get();
    // Stored before any callback runs, so handlers that read m_CurTableItem or GetSelectedData
    // already see the new row.
    m_CurTableItem = plaf::Ref<UITableItemGrid>(row);
    if (row == old) return;
    // A row's OnClickItem calls this before it toggles itself. With row 0 open and row 1 clicked,
    // row 0 folds and loses its selection, row 1 selects its first cell while still folded, and
    // row 1 opens after the return.
    if (m_bOnlyOpenSingleGrid) {
        if (old && old->m_IsFoldActive) {
            old->SwithItemStatus();
            if (UIItemGrid* grid = old->m_Grid.Get()) grid->SelectItemSlot(static_cast<UIItemSlot*>(nullptr));
        }
        if (row)
            if (UIItemGrid* grid = row->m_Grid.Get()) grid->SelectItemSlot(0);
    }
    plaf::UiTools::SafeCall("table row switch", _OnSwitchTable, row, old);
}

std::vector<UITableItemGrid*> UIItemTable::getComponentsInChildren() const {
    std::vector<UITableItemGrid*> rows;
    plaf::GameObject* self = GetGameObject();
    for (size_t i = 0; i < self->ChildCount(); ++i)
        if (auto* row = self->Child(i)->GetComponent<UITableItemGrid>()) rows.push_back(row);
    return rows;
}

std::vector<UIItemSlot*> UIItemTable::GetComponentsInChildren(bool includeInactive) const {
    std::vector<UIItemSlot*> cells;
    plaf::GameObject* self = GetGameObject();
    for (size_t i = 0; i < self->ChildCount(); ++i) {
        plaf::GameObject* child = self->Child(i);
        // The template may itself be a child with a cell; leaving it out keeps it from being bound
        // to a record.
        if (child == m_template.Get()) continue;
        if (!includeInactive && !child->ActiveInHierarchy()) continue;
        if (auto* cell = child->GetComponent<UIItemSlot>()) cells.push_back(cell);
    }
    return cells;
}

std::vector<UIItemSlot*> UIItemTable::getAllActiveUIItemSlotsInChildren() const {
    std::vector<UIItemSlot*> cells;
    for (UITableItemGrid* row : getComponentsInChildren()) {
        UIItemGrid* grid = row->m_Grid.Get();
        // A folded row drops out here because its RefreshGrids has deactivated the grid.
        if (!row->GetGameObject()->ActiveSelf() || !grid || !grid->GetGameObject()->ActiveSelf()) continue;
        for (UIItemSlot* cell : grid->getComponentsInChildren(false)) cells.push_back(cell);
    }
    return cells;
}

void UIItemTable::ResetScrollViewPosition() {
    if (plaf::ScrollView* view = uiDraggablePanel.Get()) view->ResetPosition();
}

} // namespace CodeShare
