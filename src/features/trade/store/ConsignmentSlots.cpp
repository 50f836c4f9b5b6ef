/*
 * Draws both levels of the consignment list: a category row sorts its records by sub type and then
 * hands them to its inner grid, while a sub-type cell writes its record's name to its labels.
 */
#include "features/trade/store/ConsignmentSlots.h"

#include <algorithm>

#include "features/trade/store/zov_ShopTableData.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemGrid.h"

namespace {

void ShowOnAll(const std::vector<plaf::Ref<plaf::Label>>& labels, const std::string& text) {
    for (const auto& label : labels)
        if (plaf::Label* l = label.Get()) l->SetText(text);
}

} // namespace

void zov_ConsignmentSlot::OnReset() {
    UIItemSlot::OnReset();
    m_itemData = GetItemData<zov_ShopTableData>();
    if (m_itemData) ShowOnAll(m_name, m_itemData->m_subTypeName);
}

void zov_ConsignmentSlot::OnClickItem() {
    // A click on the selected cell ends here, so the base handling does not run a second time.
    if (!IsSelected()) UIItemSlot::OnClickItem();
}

bool zov_ConsignmentTableSlot::SortByQuality(const CodeShare::UIItemDataPtr& left, const CodeShare::UIItemDataPtr& right) {
    const auto* a = dynamic_cast<const zov_ShopTableData*>(left.get());
    const auto* b = dynamic_cast<const zov_ShopTableData*>(right.get());
    if (!a || !b) return false;
    return a->m_subType < b->m_subType;
}

void zov_ConsignmentTableSlot::OnReset() {
    if (CodeShare::UIItemGrid* grid = m_Grid.Get()) grid->AutoSelect(true);
    UITableItemGrid::OnReset();
    ShowOnAll(m_name, CategoryName());
    // Sorted before the grid receives the list's address. The stable sort keeps records of equal
    // sub type in their given order.
    std::stable_sort(m_datalist.begin(), m_datalist.end(), SortByQuality);
    if (CodeShare::UIItemGrid* grid = m_Grid.Get()) grid->DataProvider(&m_datalist);
}
