/*
 * Binds a caller's record list to the cells among a table's direct children, then settles
 * selection and layout. DataProvider keeps the list pointer and passes the list's size to
 * RefreshSlots, which collects the cells, hands them with the list to BindSlots and repositions
 * the table. The selecting methods search the same game object's cells and act through the
 * ItemSlotSelection base.
 */
#include "ui/lists/UIItemSlotTable.h"

#include "platform/GameObject.h"
#include "ui/lists/ScrollViewLookup.h"

namespace CodeShare {

void UIItemSlotTable::Awake() {
    plaf::ScrollView* view = FindParentScrollView(*GetGameObject());
    if (!view) return;
    uiDraggablePanel = plaf::Ref<plaf::ScrollView>(view);
    // The callback holds a Ref instead of a bare this and resolves it on every call, so a drag
    // that ends once the table no longer resolves calls nothing.
    view->onDragFinished.push_back([self = plaf::Ref<UIItemSlotTable>(this)] {
        if (UIItemSlotTable* t = self.Get()) t->DragFinished();
    });
}

void UIItemSlotTable::DataProvider(UIItemDataList* list) {
    EnsureAwake();
    dataList = list;
    RefreshSlots(list ? static_cast<int>(list->size()) : 0);
}

UIItemDataList& UIItemSlotTable::InitDataProvider() {
    // Nothing is bound here: the caller fills the returned list and then passes its address to
    // DataProvider.
    mOwnList.clear();
    return mOwnList;
}

void UIItemSlotTable::AutoSelect(bool value) {
    mAutoSelect = value;
    // Saved around SelectItem(nullptr), so clearing the selection cannot lose the remembered
    // index.
    int remembered = mSelectIndex;
    SelectItem(nullptr);
    mSelectIndex = remembered;
}

void UIItemSlotTable::RefreshSlots(int targetCount) {
    EnsureAwake();
    std::vector<UIItemSlot*> cells = getComponentsInChildren(true);
    if (plaf::GameObject* tmpl = m_template.Get()) {
        SlotBindingOptions options;
        options.changeName = bChangeChildName;
        options.unselectNewCell = false;
        BindSlots(*GetGameObject(), *tmpl, cells, dataList, targetCount, options);
    }
    // Follows BindSlots so that the selection works on the new records; without a template the
    // binding is skipped, but selection and layout still run.
    SelectAfterBinding(cells, targetCount);
    if (_InitPos) {
        Reposition();
        DragFinished();
    }
}

std::vector<UIItemSlot*> UIItemSlotTable::getComponentsInChildren(bool includeInactive) const {
    std::vector<UIItemSlot*> cells;
    plaf::GameObject* self = GetGameObject();
    for (size_t i = 0; i < self->ChildCount(); ++i) {
        plaf::GameObject* child = self->Child(i);
        if (!includeInactive && !child->ActiveInHierarchy()) continue;
        if (auto* cell = child->GetComponent<UIItemSlot>()) cells.push_back(cell);
    }
    return cells;
}

void UIItemSlotTable::SelectItemSlot(int itemSlot) {
    // Compares the cell's own nIndex, not its place among the children as GetUIItemSlot does.
    SelectFirstCell(*GetGameObject(), [&](UIItemSlot* cell) { return IsPickable(cell) && cell->nIndex == itemSlot; });
}

void UIItemSlotTable::SelectItemSlotWithData(const UIItemDataPtr& itemData) {
    if (UIItemSlot* cell = CellWithData(*GetGameObject(), itemData)) SelectItemSlot(cell);
}

UIItemSlot* UIItemSlotTable::GetItemSlotWithItemData(const UIItemDataPtr& itemData) const {
    return CellWithData(*GetGameObject(), itemData);
}

UIItemSlot* UIItemSlotTable::GetUIItemSlot(int index) const {
    auto cells = getComponentsInChildren(true);
    // Counts cells, not children: with the children cell, plain object, cell, index 1 gives the
    // third child.
    return index >= 0 && index < static_cast<int>(cells.size()) ? cells[index] : nullptr;
}

void UIItemSlotTable::SelectAutoItemSlot() { SelectFirstCell(*GetGameObject(), IsPickable); }

void UIItemSlotTable::SelectAutoItemSlotOne() { SelectFirstCell(*GetGameObject(), IsPickable, 1); }

void UIItemSlotTable::ResetScrollViewPosition() {
    if (plaf::ScrollView* view = uiDraggablePanel.Get()) view->ResetPosition();
}

} // namespace CodeShare
