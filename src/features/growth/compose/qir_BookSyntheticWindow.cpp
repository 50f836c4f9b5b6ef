/*
 * Runs a compose window that offers a single recipe: the first row of the synthetic props table
 * whose type equals the group read from the opening arguments. SetupArg has to come before
 * OnReset, because GetItemData filters by that group. The reset and the item events both rebuild
 * the bag list and the recipe. The product is kept in m_CurSelectItem, from which GetNeedItemData
 * finds the row again and which OnClickCompose sends.
 */
#include "features/growth/compose/qir_BookSyntheticWindow.h"

#include "app/MPEventManager.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/rows/GemRows.h"
#include "features/growth/GrowthFlow.h"
#include "features/items/Item.h"
#include "features/items/cells/qir_GameItemSlot.h"
#include "features/items/windows/ItemPageGrid.h"
#include "platform/GameObject.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/UIGameItemData.h"
#include "ui/UIItemGrid.h"

namespace {

// The bag list's books.
constexpr uint32_t kBookSubClass = 3;

} // namespace

void qir_BookSyntheticWindow::Awake() {
    TableForm::Awake();
    ComposeShared::PlaceMoneyCell(m_NeedMoney.Get());
    // The callbacks capture the window itself, so the grids must not call them once it is gone.
    if (CodeShare::UIItemGrid* grid = needItemGrid.Get())
        grid->_OnSelect = [this](CodeShare::UIItemSlot* slot) { OnClickNeed(slot); };
    if (CodeShare::UIItemGrid* grid = m_BtnsItemGrid.Get())
        grid->_OnSelect = [this](CodeShare::UIItemSlot* slot) { OnBtnsSelectItem(slot); };
}

void qir_BookSyntheticWindow::SetupArg(const CodeShare::FormParamterPtr& p) {
    TableForm::SetupArg(p);
    const ComposeShared::OpenArgs args = ComposeShared::ReadOpenArgs(p);
    m_OpenType = ComposeShared::GroupOf(args.param);
    pGUID = args.guid;
    npcFunc = args.npcFunc;
    ComposeShared::OpenBtnsList(args, itemDataList, popItemDataDic, m_BtnsItemGrid, compoundLab, isOpen);
}

void qir_BookSyntheticWindow::OnReset() {
    TableForm::OnReset();
    GetBagData();
    GetItemData();
    // This start state matters to OnClickShowRule, which flips each object by itself: the two take
    // turns only because one begins shown and the other hidden.
    plaf::SetActive(ConsumeTemp, true);
    plaf::SetActive(ruleDes, false);
}

void qir_BookSyntheticWindow::OnMPEventHandler(const MPEventArgs& args) {
    TableForm::OnMPEventHandler(args);
    switch (args.Type) {
    case MPETypes::OnItemHandler:
    case MPETypes::ITEM_ADD:
    case MPETypes::ITEM_REMOVE:
    case MPETypes::ITEM_CHANGE_COUNT:
    case MPETypes::ITEM_SELL:
    case MPETypes::ITEM_UPDATE:
    case MPETypes::ITEMSTORAGE_UPGRADE:
    case MPETypes::EVENT_EQUIP_UPDATE:
        // The recipe is refilled along with the bag list, since its materials are set out again
        // from what the hero now holds.
        GetBagData();
        GetItemData();
        break;
    default: break;
    }
}

void qir_BookSyntheticWindow::GetBtnsItemData() {
    ComposeShared::GetBtnsItemData(npcFunc, itemDataList, popItemDataDic, m_BtnsItemGrid.Get());
}

void qir_BookSyntheticWindow::OnBtnsSelectItem(CodeShare::UIItemSlot* slot) {
    ComposeShared::OnBtnsSelectItem(*this, slot, popItemDataDic, pGUID, npcFunc, [this] { OnClickClose(); });
}

void qir_BookSyntheticWindow::GetBagData() {
    bagDatas.clear();
    ComposeShared::ForEachBagItem([&](const std::shared_ptr<Item>& item) {
        // Either test is enough: sub class 3 whatever the item class, or the amulet class whatever
        // the sub class.
        if (item->GetSubClass() == kBookSubClass || item->GetItemClass() == GrowthFlow::kClassAmulet) bagDatas.push_back(item);
    });
    // The size passed is the number of matching items, taken before any padding is added.
    ComposeShared::PadToBag(bagDatas, bagDatas.size());
    if (CodeShare::UIItemGrid* grid = bagItemGrid.Get()) grid->DataProvider(&bagDatas);
}

// Takes the first row of the group in the table's own iteration order and stops there, so further
// rows of the same group are not offered. When no row matches, the current product and its
// materials stay as they were.
void qir_BookSyntheticWindow::GetItemData() {
    for (const auto& [key, row] : DBMgr::Instance().tblSyntheticProps->GetHashTable()) {
        if (row.synType != m_OpenType) continue;
        m_CurSelectItem = Item::CreateGameItemData(row.getProps, row.getNum, false, true, static_cast<uint32_t>(-1));
        GetNeedItemData();
        return;
    }
}

void qir_BookSyntheticWindow::GetNeedItemData() {
    if (!m_CurSelectItem || !m_CurSelectItem->pItem) return;
    if (needItemGrid) needItemGrid->GetGameObject()->SetActive(true);
    // The lookup uses the product's item type id, so it relies on the table being keyed by the
    // item a recipe makes. A product without a row leaves the materials and the rate untouched.
    const SyntheticProps* row = DBMgr::Instance().tblSyntheticProps->GetEntry(m_CurSelectItem->pItem->GetItemTypeID());
    if (!row) return;
    ComposeShared::FillMaterials(row->demandProps, row->demandNum, needDatas, m_NeedMoney.Get(), false);
    if (CodeShare::UIItemGrid* grid = needItemGrid.Get()) {
        grid->DataProvider(&needDatas);
        grid->ResetScrollViewPosition();
    }
    plaf::SetText(chanel, ComposeShared::RateText(row->probability));
}

void qir_BookSyntheticWindow::OnClickNeed(CodeShare::UIItemSlot* slot) { ComposeShared::ShowCellTips(slot); }

void qir_BookSyntheticWindow::OnClickCompose() { ComposeShared::SendCompose(m_CurSelectItem); }

void qir_BookSyntheticWindow::OnClickShowRule() {
    for (const auto* object : {&ConsumeTemp, &ruleDes})
        if (plaf::GameObject* o = object->Get()) o->SetActive(!o->ActiveSelf());
}

// isOpen is the same flag that SetupArg hands to OpenBtnsList, so the toggle carries on from the
// state set at opening.
void qir_BookSyntheticWindow::OnClickOpenCompoundGrid() { ComposeShared::ToggleBtnsList(m_BtnsItemGrid.Get(), isOpen); }

void qir_BookSyntheticWindow::OnClickClose() { SafeClose(); }

bool qir_BookSyntheticWindow::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnClickCompose") OnClickCompose();
    else if (message == "OnClickShowRule") OnClickShowRule();
    else if (message == "OnClickOpenCompoundGrid") OnClickOpenCompoundGrid();
    else if (message == "OnClickClose") OnClickClose();
    else return false;
    return true;
}
