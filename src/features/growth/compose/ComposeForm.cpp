/*
 * Runs the compose window from a chosen recipe group to the compose request. SetupArg fixes the
 * group, GetSelectItemData lists its recipes, and the selected recipe drives the rest: SelectedRow
 * turns it back into a table row, from which GetNeedItemData shows the materials, money and rate
 * and GetItemData filters the bag. Without a row the material grid is hidden and no bag item is
 * listed.
 */
#include "features/growth/compose/ComposeForm.h"

#include <algorithm>

#include "app/MPEventManager.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/rows/GemRows.h"
#include "features/items/Item.h"
#include "features/items/cells/qir_GameItemSlot.h"
#include "features/items/windows/ItemPageGrid.h"
#include "platform/GameObject.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/UIGameItemData.h"
#include "ui/UIItemGrid.h"

namespace {

// Cells of the recipe strip are this far apart.
constexpr float kStripStep = 140;

} // namespace

uint32_t ComposeForm::RuleTextOf(uint32_t synType) {
    switch (static_cast<ComposeRules>(synType)) {
    case ComposeRules::DemonSquare: return 14807;
    case ComposeRules::TransparentCloak: return 14810;
    case ComposeRules::BloodOfPaper: return 14804;
    case ComposeRules::EscortTheResurrection: return 14801;
    }
    return 0;
}

void ComposeForm::Awake() {
    ComposeFormBase::Awake();
    if (CodeShare::UIItemGrid* grid = m_SelectItemGrid.Get()) {
        grid->AutoSelect(true);
        grid->_OnSelect = [this](CodeShare::UIItemSlot* slot) { OnSelectItem(slot); };
    }
    if (CodeShare::UIItemGrid* grid = m_BagItemGrid.Get())
        grid->_OnSelectChange = [this](CodeShare::UIItemSlot* slot, CodeShare::UIItemSlot* previous) {
            OnSelectBagItem(slot, previous);
        };
}

float ComposeForm::StripStep() const { return kStripStep; }

void ComposeForm::SetupArg(const CodeShare::FormParamterPtr& p) {
    ComposeFormBase::SetupArg(p);
    // Must be set before GetSelectItemData runs, which compares it with the synType of each recipe
    // row.
    m_OpenType = ComposeShared::GroupOf(ComposeShared::ReadOpenArgs(p).param);
}

void ComposeForm::OnReset() {
    TableForm::OnReset();
    GetItemData();
    GetSelectItemData();
    // Follows GetSelectItemData, which asks for the first recipe cell, so that the materials are
    // read from the current selection.
    GetNeedItemData();
    plaf::SetActive(show, true);
}

void ComposeForm::OnMPEventHandler(const MPEventArgs& args) {
    TableForm::OnMPEventHandler(args);
    switch (args.Type) {
    case MPETypes::OnItemHandler:
    case MPETypes::PLAYERNAME_TRESURE_TITLE:
        // Both views that depend on the bag or on owned amounts are rebuilt. The recipe strip is
        // left alone, which keeps the player's selection.
        GetItemData();
        GetNeedItemData();
        plaf::SetActive(show, true);
        break;
    case MPETypes::COMPOSENEEDITEM:
        if (const SyntheticProps* row = SelectedRow()) plaf::SetText(m_SucRate, ComposeShared::RateText(row->probability));
        break;
    default: break;
    }
}

void ComposeForm::GetSelectItemData() {
    m_SelectItemDataList.clear();
    for (const auto& [key, row] : DBMgr::Instance().tblSyntheticProps->GetHashTable()) {
        if (row.synType != m_OpenType) continue;
        // A product for which no record can be made gets no cell, so the strip can be shorter than
        // the group.
        if (auto record = Item::CreateGameItemData(row.getProps, row.getNum, false, true, static_cast<uint32_t>(-1)))
            m_SelectItemDataList.push_back(record);
        // Sits inside the loop, so the label is written only when the group has at least one row.
        // A group without a rule text empties it.
        const uint32_t rule = RuleTextOf(m_OpenType);
        plaf::SetText(ruleDes, rule != 0 ? DataManager::GetText4UI(rule) + "\n" : std::string());
    }
    if (CodeShare::UIItemGrid* grid = m_SelectItemGrid.Get()) {
        grid->DataProvider(&m_SelectItemDataList);
        grid->ResetScrollViewPosition();
        // The first cell can be selected only after DataProvider has bound the new list.
        grid->SelectItemSlot(0);
    }
    // Depends on the number of records built, not on table rows, so it has to follow the loop.
    minX = ComposeShared::StripMove::MinX(kStripStep, m_SelectItemDataList.size());
}

void ComposeForm::OnSelectItem(CodeShare::UIItemSlot* slot) {
    if (!slot) return;
    // Stored before the null test, so a cell without data clears the selection and SelectedRow
    // then returns null.
    m_CurSelectItem = slot->GetItemData<CodeShare::UIGameItemData>();
    if (!m_CurSelectItem) return;
    plaf::SetActive(show, true);
    GetNeedItemData();
    GetItemData();
}

const SyntheticProps* ComposeForm::SelectedRow() const {
    if (!m_CurSelectItem || !m_CurSelectItem->pItem) return nullptr;
    // The recipe is found by the type id of the item it makes, so the table's key has to be that
    // id.
    return DBMgr::Instance().tblSyntheticProps->GetEntry(m_CurSelectItem->pItem->GetItemTypeID());
}

void ComposeForm::GetNeedItemData() {
    const SyntheticProps* row = SelectedRow();
    if (!row) {
        if (m_NeedItemGrid) m_NeedItemGrid->GetGameObject()->SetActive(false);
        // The money cell sits outside the material grid and is not hidden with it, so it is
        // emptied separately.
        if (qir_GameItemSlot* money = m_NeedMoney.Get()) {
            money->SetItemData(nullptr);
            money->Dirty(false);
        }
        plaf::SetText(m_SucRate, std::string());
        return;
    }
    if (m_NeedItemGrid) m_NeedItemGrid->GetGameObject()->SetActive(true);
    if (!row->demandProps.empty()) {
        // The money label, cell and icon are shown only when gold is among the recipe's materials.
        // A recipe with an empty material list leaves them as they were.
        const bool gold = std::find(row->demandProps.begin(), row->demandProps.end(), ComposeShared::kGoldId) !=
                          row->demandProps.end();
        for (const auto* object : {&NeedLab, &NeedMoney, &IconMoney}) plaf::SetActive(*object, gold);
    }
    ComposeShared::FillMaterials(row->demandProps, row->demandNum, m_NeedItemDataList, m_NeedMoney.Get(), true);
    if (CodeShare::UIItemGrid* grid = m_NeedItemGrid.Get()) {
        grid->DataProvider(&m_NeedItemDataList);
        grid->ResetScrollViewPosition();
    }
    plaf::SetText(m_SucRate, ComposeShared::RateText(row->probability));
}

void ComposeForm::GetItemData() {
    m_BagItemDataList.clear();
    size_t n = 0;
    if (const SyntheticProps* row = SelectedRow()) {
        ComposeShared::ForEachBagItem([&](const std::shared_ptr<Item>& item) {
            const uint32_t type = item->GetItemTypeID();
            // The product is kept as well as the materials: a recipe that makes type 30 from types
            // 10 and 20 lists bag items of all three types.
            if (type != row->getProps && std::find(row->demandProps.begin(), row->demandProps.end(), type) == row->demandProps.end())
                return;
            m_BagItemDataList.push_back(item);
            ++n;
        });
    }
    // The padding comes after the filter, and n tells it how many entries are real items.
    ComposeShared::PadToBag(m_BagItemDataList, n);
    maxPage = ComposeShared::BindBagPages(m_BagItemGrid.Get(), m_BagItemDataList);
}

void ComposeForm::OnSelectBagItem(CodeShare::UIItemSlot* slot, CodeShare::UIItemSlot* previous) {
    ComposeShared::SelectBagCell(slot, previous);
}

void ComposeForm::OnClickCompose() { ComposeShared::SendCompose(m_CurSelectItem); }

void ComposeForm::OnClickShowRule() {
    // The old flag is passed on before it is flipped. From the initial false, the first click
    // passes false and leaves true, and the second passes true and leaves false.
    SetConsumeTempState(isShowRule);
    isShowRule = !isShowRule;
}

void ComposeForm::SetConsumeTempState(bool isActive) { ComposeShared::SetConsumeTempState(consumeTemp, ruleDes, isActive); }

