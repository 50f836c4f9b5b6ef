/*
 * Runs a drop-down from a list of records to a reported choice. DataProvider stores the records
 * and picks the current one, OpenFilter passes the grid a filtered copy, and the grid's selection
 * handler, hooked up in OnFirstFrame, leads to OnSelectFilterItem. The grid therefore reports
 * choices only after the first frame.
 */
#include "ui/text/yurk_Filter.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/ui/Panel.h"
#include "platform/ui/UiTools.h"

namespace CodeShare {

void yurk_Filter::DataProvider(const UIItemDataList& list) {
    m_dataList = list;
    // With an index outside the list, such as 0 for an empty one, nothing is current and the title
    // keeps its former text.
    bool inside = m_defaultIndex >= 0 && m_defaultIndex < static_cast<int>(m_dataList.size());
    m_currentData = inside ? std::dynamic_pointer_cast<FilterItemData>(m_dataList[m_defaultIndex]) : nullptr;
    if (m_currentData)
        if (plaf::Label* show = m_show.Get()) show->SetText(m_currentData->m_text);
}

void yurk_Filter::OnFirstFrame() {
    // Replaces the preset limit with the clip region's w plus the softness at both edges: 300 and
    // 4 give 308.
    if (plaf::ScrollView* view = m_scrollView.Get())
        if (plaf::Panel* panel = view->GetPanel())
            MaxHeight = static_cast<int>(panel->FinalClipRegion().w) + 2 * static_cast<int>(panel->clipSoftness.y);
    if (UIItemGrid* grid = m_grid.Get()) {
        // A handler already on the grid is kept and runs first, since the assignment below would
        // otherwise drop it.
        auto before = grid->_OnSelectChange;
        grid->_OnSelectChange = [before, self = plaf::Ref<yurk_Filter>(this)](UIItemSlot* selected, UIItemSlot* old) {
            if (before) before(selected, old);
            if (yurk_Filter* f = self.Get()) f->OnSelectFilterItem(selected, old);
        };
        grid->DataProvider(nullptr);
    }
    CloseFilter();
}

void yurk_Filter::OnClickTitle() {
    if (IsOpen()) CloseFilter();
    else OpenFilter();
}

void yurk_Filter::OpenFilter() {
    if (plaf::GameObject* pullDown = m_pullDown.Get()) pullDown->SetActive(true);
    UIItemGrid* grid = m_grid.Get();
    if (!grid) return;
    mShownList.clear();
    // Records are compared by pointer, so another record with the same text as the current one is
    // still listed.
    for (const UIItemDataPtr& record : m_dataList)
        if (!m_hideCurrent || record != m_currentData) mShownList.push_back(record);
    // The list goes in by address, so it is a member that outlives this call.
    grid->DataProvider(&mShownList);
    if (plaf::Sprite* bg = m_pullDownBG.Get()) {
        size_t records = grid->DataProvider() ? grid->DataProvider()->size() : 0;
        // One row for each record: 4 records of height 30 plus an extra 8 give 128, cut to
        // MaxHeight.
        int rows = static_cast<int>(std::ceil(grid->cellHeight * static_cast<float>(records)));
        bg->height = std::min(m_extraHeight + rows, MaxHeight);
        bg->MarkAsChanged();
    }
}

void yurk_Filter::CloseFilter() {
    if (plaf::GameObject* pullDown = m_pullDown.Get()) pullDown->SetActive(false);
}

void yurk_Filter::OnSelectFilterItem(UIItemSlot* selected, UIItemSlot* oldSelected) {
    if (!selected) return;
    CloseFilter();
    m_currentData = selected->GetItemData<FilterItemData>();
    if (m_currentData)
        if (plaf::Label* show = m_show.Get()) show->SetText(m_currentData->m_text);
    // The listener runs last and finds the pull-down closed and m_currentData already updated.
    plaf::UiTools::SafeCall("filter choice", _OnSelectChange, selected, oldSelected);
}

bool yurk_Filter::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message != "OnClickTitle") return false;
    OnClickTitle();
    return true;
}

void yurk_FilterItemSlot::OnReset() {
    UIItemSlot::OnReset();
    auto record = GetItemData<yurk_Filter::FilterItemData>();
    if (!record) return;
    if (plaf::Label* name = m_name.Get()) name->SetText(record->m_text);
}

} // namespace CodeShare
