/*
 * Binds a list of records to cells below the grid's object, keeps track of the selected cell and
 * moves the scroll view around them. DataProvider stores the list and calls RefreshSlots, which
 * binds the cells, settles the selection and, with _InitPos, lays them out. Selecting with
 * scrolling goes through AutoScrollWithContraint; jumps, springs and drags end in DragFinished,
 * which reports the centre cell and the up and down hints. Without a scroll view in
 * uiDraggablePanel the scrolling methods do nothing.
 */
#include "ui/UIItemGrid.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/GameObject.h"
#include "platform/ui/Panel.h"
#include "platform/ui/UiTools.h"
#include "ui/lists/ScrollViewLookup.h"

namespace CodeShare {

void UIItemGrid::Awake() {
    // In SelfShow mode the template is a cell itself, so it keeps its name and stays visible.
    if (plaf::GameObject* t = m_template.Get(); t && sorting != Sorting::SelfShow) {
        t->SetName("template");
        t->SetActive(false);
    }
    if (!bNeedDragBoxCollider) return;
    plaf::ScrollView* view = FindParentScrollView(*GetGameObject());
    if (!view) return;
    uiDraggablePanel = plaf::Ref<plaf::ScrollView>(view);
    view->onDragFinished.push_back([self = plaf::Ref<UIItemGrid>(this)] {
        if (UIItemGrid* g = self.Get()) g->DragFinished();
    });
}

void UIItemGrid::DataProvider(UIItemDataList* list) {
    EnsureAwake();
    // Only the pointer is kept, so the list must outlive its use by the grid. Padding goes into
    // the caller's own list: 3 records with AutoFillNullObj at 8 gain 5 null entries, which later
    // count in every size taken from it.
    dataList = list;
    if (!list) {
        RefreshSlots(0);
        return;
    }
    while (static_cast<int>(list->size()) < AutoFillNullObj) list->push_back(nullptr);
    RefreshSlots(static_cast<int>(list->size()));
}

UIItemDataList& UIItemGrid::InitDataProvider() {
    // When the grid already shows its own list, this empties the data under the bound cells; they
    // are not rebound until DataProvider or RefreshSlots runs.
    mOwnList.clear();
    return mOwnList;
}

void UIItemGrid::AutoSelect(bool value) {
    mAutoSelect = value;
    // Changing the setting in either direction also drops the present selection.
    mSelectIndex = -1;
    SelectItem(nullptr);
}

std::vector<UIItemSlot*> UIItemGrid::getComponentsInChildren(bool includeInactive) const {
    std::vector<UIItemSlot*> cells;
    plaf::GameObject* self = GetGameObject();
    for (size_t i = 0; i < self->ChildCount(); ++i) {
        plaf::GameObject* child = self->Child(i);
        // The template would otherwise take a place among the cells and shift the positions that
        // GetUIItemSlot and the centre lookup use.
        if (child == m_template.Get() && sorting != Sorting::SelfShow) continue;
        if (!includeInactive && !child->ActiveInHierarchy()) continue;
        if (auto* cell = child->GetComponent<UIItemSlot>()) cells.push_back(cell);
    }
    return cells;
}

void UIItemGrid::RefreshSlots(int targetCount) {
    EnsureAwake();
    std::vector<UIItemSlot*> cells = getComponentsInChildren(true);
    if (plaf::GameObject* tmpl = m_template.Get()) {
        SlotBindingOptions options;
        options.changeName = bChangeChildName;
        options.cloneKeepsTemplateScale = bChangeChildScale;
        BindSlots(*GetGameObject(), *tmpl, cells, dataList, targetCount, options);
    }
    SelectAfterBinding(cells, targetCount);
    if (_InitPos) {
        // The layout comes first because DragFinished works from the positions of the cells and
        // the bounds of the content.
        Reposition();
        if (uiDraggablePanel) DragFinished();
    }
}

void UIItemGrid::SelectItemSlot(int itemSlot) {
    SelectFirstCell(*GetGameObject(), [&](UIItemSlot* cell) { return IsPickable(cell) && cell->nIndex == itemSlot; });
}

void UIItemGrid::SelectAndScroll(const std::function<bool(UIItemSlot*)>& matches, bool autoScroll) {
    int position = SelectFirstCell(*GetGameObject(), matches);
    // A negative position means that no cell matched, and the view then stays where it is.
    if (position >= 0 && autoScroll) AutoScrollWithContraint(position, 0);
}

void UIItemGrid::SelectAutoItemSlot() { SelectAndScroll(IsPickable, true); }

void UIItemGrid::SelectItemSlotWithData(const UIItemDataPtr& itemData, bool autoScroll) {
    SelectAndScroll([&](UIItemSlot* cell) { return cell->GetGameObject()->ActiveSelf() && cell->nItemData == itemData; },
                    autoScroll);
}

void UIItemGrid::SelectItemSlotWithData(const UIItemDataPtr& itemData, const ItewDataComparer& comparer) {
    if (!comparer) return;
    SelectAndScroll([&](UIItemSlot* cell) { return cell->GetGameObject()->ActiveSelf() && comparer(cell->nItemData, itemData); },
                    true);
}

UIItemDataPtr UIItemGrid::GetCurrentSelectData() const {
    UIItemSlot* selected = mSelect.Get();
    if (!selected || !dataList) return nullptr;
    int i = selected->nIndex;
    // The record is read from the list by the cell's index, not from the cell, so an index left
    // beyond a shortened list gives null.
    return i >= 0 && i < static_cast<int>(dataList->size()) ? (*dataList)[i] : nullptr;
}

UIItemSlot* UIItemGrid::GetUIItemSlot(int index) const {
    auto cells = getComponentsInChildren(true);
    return index >= 0 && index < static_cast<int>(cells.size()) ? cells[index] : nullptr;
}

float UIItemGrid::PanelHeight() const {
    plaf::ScrollView* view = uiDraggablePanel.Get();
    plaf::Panel* panel = view ? view->GetPanel() : nullptr;
    return panel ? panel->ViewSize().y : 0;
}

float UIItemGrid::PanelWidth() const {
    plaf::ScrollView* view = uiDraggablePanel.Get();
    plaf::Panel* panel = view ? view->GetPanel() : nullptr;
    return panel ? panel->ViewSize().x : 0;
}

int UIItemGrid::GetCurCenterSlot() const {
    plaf::ScrollView* view = uiDraggablePanel.Get();
    if (!view || !dataList || dataList->empty()) return 0;
    plaf::Panel* panel = view->GetPanel();
    if (!panel) return 0;
    plaf::Vector4 clip = panel->FinalClipRegion();
    plaf::UiBounds b = view->Bounds();
    float offset = 0;
    // Sideways the offset runs from the content's left edge, and downwards from its top edge, to
    // the clip region's x or y.
    if (view->movement == plaf::ScrollView::Movement::Horizontal) offset = clip.x - b.min.x;
    else if (view->movement == plaf::ScrollView::Movement::Vertical) offset = b.max.y - clip.y;
    else return 0;
    int size = static_cast<int>(view->centerLineSize);
    // A line size below 1 truncates to 0 and must not divide. With an offset of 250 and a size of
    // 100 the index is 2.
    int index = size == 0 ? 0 : static_cast<int>(offset) / size;
    // The empty list was turned away above, so the upper limit is at least 0, as std::clamp needs.
    return std::clamp(index, 0, static_cast<int>(dataList->size()) - 1);
}

UIItemDataPtr UIItemGrid::GetCurCenterSlotData() const {
    int c = GetCurCenterSlot();
    // The centre index is 0 for an empty list too, so the size is checked again before the access.
    return dataList && c < static_cast<int>(dataList->size()) ? (*dataList)[c] : nullptr;
}

UIItemSlot* UIItemGrid::GetCurCenterSlotItem() const {
    if (!dataList) return nullptr;
    int c = GetCurCenterSlot();
    auto cells = getComponentsInChildren(true);
    if (c >= static_cast<int>(dataList->size()) || c >= static_cast<int>(cells.size())) return nullptr;
    return cells[c];
}

void UIItemGrid::AutoScrollWithContraint(int indexItem, int totalLength) {
    plaf::ScrollView* view = uiDraggablePanel.Get();
    // With a list its size replaces the argument, which is why SelectAndScroll can pass 0;
    // totalLength matters only without one.
    if (dataList) totalLength = static_cast<int>(dataList->size());
    if ((!dataList && totalLength == 0) || !view) return;
    // The move below is relative, so the view must first return to its start.
    view->ResetPosition();
    indexItem = std::min(indexItem, totalLength);
    int line = indexItem / PerLine();
    using P = plaf::UiPivot;
    P pivot = view->contentPivot;
    plaf::Vector3 move{};
    if (view->CanMoveVertically()) {
        if (pivot == P::BottomLeft || pivot == P::Bottom || pivot == P::BottomRight)
            move = {0, -cellHeight * std::max(0, totalLength - 1 - line), 0};
        else
            move = {0, cellHeight * line, 0};
    } else if (pivot == P::Left || pivot == P::TopLeft || pivot == P::BottomLeft) {
        move = {-cellWidth * line, 0, 0};
    } else if (pivot == P::Right || pivot == P::TopRight || pivot == P::BottomRight) {
        move = {cellWidth * std::max(0, totalLength - 1 - line), 0, 0};
    } else {
        move = {cellWidth * line, 0, 0};
    }
    view->MoveRelative(move);
    // The move takes no account of where the content ends, so the restriction has to follow it.
    view->RestrictWithinBounds(true);
    DragFinished();
}

plaf::Vector3 UIItemGrid::GetSpringPositionByIndex(int nIndex) const {
    plaf::ScrollView* view = uiDraggablePanel.Get();
    if (!dataList || nIndex < 0 || !view) return {};
    int perLine = PerLine();
    int count = static_cast<int>(dataList->size());
    int lines = (count + perLine - 1) / perLine;
    int line = nIndex / perLine;
    using P = plaf::UiPivot;
    P pivot = view->contentPivot;
    float sign = (pivot == P::TopRight || pivot == P::Right || pivot == P::BottomRight) ? -1.0f : 1.0f;
    if (view->CanMoveVertically())
        return {0, sign * std::min(std::max(cellHeight * lines - PanelHeight(), 0.0f), cellHeight * line), 0};
    // Sideways the sign is reversed, as the content moves left to bring up later lines; a pivot on
    // the right turns it round again.
    if (view->CanMoveHorizontally())
        return {-sign * std::min(std::max(cellWidth * lines - PanelWidth(), 0.0f), cellWidth * line), 0, 0};
    return {};
}

void UIItemGrid::AutoSpringToIndex(int nIndex) {
    plaf::ScrollView* view = uiDraggablePanel.Get();
    if (!view) return;
    plaf::SpringPanel* spring = plaf::SpringPanel::Begin(view->GetGameObject(), GetSpringPositionByIndex(nIndex), 13);
    // The centre cell and the hints depend on the final position, so they are updated when the
    // spring ends. The grid may be gone by then, hence the checked Ref.
    spring->onFinished = [self = plaf::Ref<UIItemGrid>(this)] {
        if (UIItemGrid* g = self.Get()) g->DragFinished();
    };
}

void UIItemGrid::AutoSpringToLast() {
    if (dataList && !dataList->empty()) AutoSpringToIndex(static_cast<int>(dataList->size()) - 1);
}

void UIItemGrid::ResetScrollViewPosition() {
    if (plaf::ScrollView* view = uiDraggablePanel.Get()) view->ResetPosition();
}

void UIItemGrid::EnabledScrollView(bool enabled) {
    if (plaf::ScrollView* view = uiDraggablePanel.Get()) view->SetEnabled(enabled);
}

void UIItemGrid::DragFinished() {
    plaf::ScrollView* view = uiDraggablePanel.Get();
    // The scrolling methods call this directly as well, and for them too it does nothing unless
    // bNeedDragBoxCollider is set.
    if (!view || !bNeedDragBoxCollider) return;
    auto cells = getComponentsInChildren(true);
    if (cells.empty()) {
        // Without cells both hints are switched off; the first flag names the hint and the second
        // its state.
        plaf::UiTools::SafeCall("grid up/down hint", _OnShowUpOrDown, true, false);
        plaf::UiTools::SafeCall("grid up/down hint", _OnShowUpOrDown, false, false);
        return;
    }
    if (_OnCenterSelect && dataList) {
        int c = GetCurCenterSlot();
        // The list and the cells can differ in number, so the index must fit both.
        if (c < static_cast<int>(dataList->size()) && c < static_cast<int>(cells.size()))
            plaf::UiTools::SafeCall("grid centre cell", _OnCenterSelect, cells[c]);
    }
    if (_OnShowUpOrDown && dataList) {
        float y = std::fabs(view->GetTransform().LocalPosition().y);
        int count = static_cast<int>(dataList->size());
        // The first hint shows once the view has moved by half a cell, so with a cellHeight of 100
        // from 50 on.
        plaf::UiTools::SafeCall("grid up/down hint", _OnShowUpOrDown, true, y >= 0.5f * cellHeight);
        // The second hint shows while at least half of the last line is still out of view: 10
        // records at 2 per line and a cellHeight of 100 give 450, so a panel of 300 shows it up to
        // a y of 150.
        plaf::UiTools::SafeCall("grid up/down hint", _OnShowUpOrDown, false,
                                y + PanelHeight() <= cellHeight * (count / PerLine() - 0.5f));
    }
    view->UpdateScrollbars();
}

bool UIItemGrid::VerticalDragIsEnd(int num) const {
    plaf::ScrollView* view = uiDraggablePanel.Get();
    if (!view || !dataList) return false;
    float y = std::fabs(view->GetTransform().LocalPosition().y);
    // Compares the length still below the panel with num cells, counting one cellHeight per
    // record. With 10 records of 100, a panel of 300 and a y of 550, 150 remain: true for a num of
    // 2, false for 1.
    return cellHeight * dataList->size() - (y + PanelHeight()) < cellHeight * num;
}

} // namespace CodeShare
