/*
 * Runs the store window as a chain of three grids, where each selection refills the next one:
 * currency, sub type, goods, then the details. Sell list events start the chain at
 * RefreshCostGroupGrid. The m_select fields hold the values chosen now, while the mSelect fields
 * hold what an opener asked for, the first two as cell indices. The request survives refills along
 * the chain until the user picks a different currency or sub type cell, or the window closes.
 * Buying uses mCurShopItemData, which ShowItemDetails sets.
 */
#include "features/trade/store/wupa_BuyView.h"

#include <algorithm>
#include <vector>

#include "app/MPEventArgs.h"
#include "features/guild/records/GangStoreRecords.h"
#include "features/trade/store/GoodsBuying.h"
#include "features/trade/store/StoreConfig.h"
#include "features/trade/store/StoreFilterSlot.h"
#include "features/trade/store/StoreItemSlot.h"
#include "features/trade/store/stShopItem.h"
#include "features/trade/store/zov_StoreMgr.h"
#include "platform/GameObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "ui/FormParamter.h"
#include "world/Hero.h"

void wupa_BuyView::Awake() {
    TableForm::Awake();
    // The callbacks hold a Ref and test it, so a grid that outlives the view does not call into a
    // destroyed object.
    const plaf::Ref<wupa_BuyView> self(this);
    if (CodeShare::UIItemGrid* grid = m_sellCostGroupGrid.Get())
        grid->_OnSelect = [self](CodeShare::UIItemSlot* cell) {
            if (wupa_BuyView* view = self.Get()) view->OnSelectSellType(cell);
        };
    if (CodeShare::UIItemGrid* grid = m_subGroupGrid.Get())
        grid->_OnSelect = [self](CodeShare::UIItemSlot* cell) {
            if (wupa_BuyView* view = self.Get()) view->OnSelectSubType(cell);
        };
    if (CodeShare::UIItemGrid* grid = m_sellItemGrid.Get())
        grid->_OnSelect = [self](CodeShare::UIItemSlot* cell) {
            if (wupa_BuyView* view = self.Get()) view->OnSelectGoods(cell);
        };
}

void wupa_BuyView::OnDestroyed() {
    // Detaches the three callbacks set in Awake before the base class tears down.
    for (const auto* grid : {&m_sellCostGroupGrid, &m_subGroupGrid, &m_sellItemGrid})
        if (CodeShare::UIItemGrid* g = grid->Get()) g->_OnSelect = nullptr;
    TableForm::OnDestroyed();
}

void wupa_BuyView::InitSelectSellIndex() {
    mSelectSellType = 0;
    mSelectSubType = 0;
    mSelectItemId = 0;
    m_mSelectItemIdList.clear();
}

void wupa_BuyView::SetupArg(const CodeShare::FormParamterPtr& p) {
    // Resetting first means that a missing parameter, or one of another type, leaves its part of
    // the request at the default instead of at the previous opener's value.
    InitSelectSellIndex();
    if (!p) return;
    if (const uint32_t* v = CodeShare::ArgAs<uint32_t>(p->mArg0)) mSelectSellType = *v;
    if (const uint32_t* v = CodeShare::ArgAs<uint32_t>(p->mArg1)) mSelectSubType = *v;
    if (const uint32_t* v = CodeShare::ArgAs<uint32_t>(p->mArg2)) mSelectItemId = *v;
    if (const auto* list = CodeShare::ArgAs<std::vector<uint32_t>>(p->mArg3))
        m_mSelectItemIdList.insert(m_mSelectItemIdList.end(), list->begin(), list->end());
}

void wupa_BuyView::OnOpen() {
    TableForm::OnOpen();
    // The grids are not filled here; OnMPEventHandler fills them when a sell list event arrives.
    if (zov_StoreMgr* store = Hero::Instance().store()) store->RefreshStoreItem();
}

void wupa_BuyView::OnClose() {
    TableForm::OnClose();
    // Drops the request so that it does not steer the next opening.
    InitSelectSellIndex();
}

void wupa_BuyView::OnMPEventHandler(const MPEventArgs& args) {
    TableForm::OnMPEventHandler(args);
    // A new sell list may change the currencies themselves, so the whole chain is rebuilt from the
    // first grid. An item event only needs the cost display.
    if (args.Type == MPETypes::RefreshNormalSellList || args.Type == MPETypes::RefreshSpecialSellList)
        RefreshCostGroupGrid();
    else if (args.Type == MPETypes::OnItemHandler)
        RefreshCostGold();
}

void wupa_BuyView::RefreshCostGroupGrid() {
    mCostTypes.clear();
    if (const zov_StoreMgr* store = Hero::Instance().store())
        for (uint32_t type : store->GetStoreCostChequeList())
            mCostTypes.push_back(std::make_shared<StoreTypeData>(static_cast<ChequeType>(type)));
    CodeShare::UIItemGrid* grid = m_sellCostGroupGrid.Get();
    if (!grid) return;
    // The grid is given the address of the member list, so the list has to live as long as the
    // grid uses it; a local would not do.
    grid->DataProvider(&mCostTypes);
    grid->SelectItemSlot(static_cast<int>(mSelectSellType));
}

void wupa_BuyView::OnSelectSellType(CodeShare::UIItemSlot* cell) {
    const auto data = cell ? cell->GetItemData<StoreTypeData>() : nullptr;
    m_selectSellType = data ? static_cast<uint32_t>(data->m_chequeType) : kNone;
    // A cell other than the requested one means that the request no longer applies, so its sub
    // type and item parts are cleared too. This has to happen before the next grid is filled,
    // because RefreshSubGroupGrid selects by mSelectSubType.
    if (cell && cell->nIndex != static_cast<int>(mSelectSellType)) InitSelectSellIndex();
    RefreshSubGroupGrid();
}

bool wupa_BuyView::SortByNewGoods(const wupa_StoreFilterSlotData& a, const wupa_StoreFilterSlotData& b) {
    const StoreConfig& config = StoreConfig::Instance();
    // Ordinary sub types first, then the new goods, then the recommended goods.
    auto rank = [&](uint32_t sub) {
        if (sub == config.m_storeNewGoodsType) return 1;
        if (sub == config.m_storeRecommondType) return 2;
        return 0;
    };
    const int ra = rank(a.m_subType), rb = rank(b.m_subType);
    // With new goods as type 1 and recommended goods as type 2, the sub types 1, 2, 3, 5 come out
    // as 3, 5, 1, 2.
    return ra != rb ? ra < rb : a.m_subType < b.m_subType;
}

void wupa_BuyView::RefreshSubGroupGrid() {
    std::vector<std::shared_ptr<wupa_StoreFilterSlotData>> records;
    if (const zov_StoreMgr* store = Hero::Instance().store())
        for (uint32_t sub : store->GetStoreSubTypeList(m_selectSellType))
            records.push_back(std::make_shared<wupa_StoreFilterSlotData>(m_selectSellType, sub));
    // Sorting is done on the typed records, because the comparison needs m_subType; mSubTypes then
    // takes them as base pointers for the grid. A requested sub type index counts cells in this
    // sorted order.
    std::stable_sort(records.begin(), records.end(), [](const auto& a, const auto& b) { return SortByNewGoods(*a, *b); });
    mSubTypes.assign(records.begin(), records.end());
    CodeShare::UIItemGrid* grid = m_subGroupGrid.Get();
    if (!grid) return;
    grid->DataProvider(&mSubTypes);
    grid->SelectItemSlot(static_cast<int>(mSelectSubType));
    grid->ResetScrollViewPosition();
}

void wupa_BuyView::OnSelectSubType(CodeShare::UIItemSlot* cell) {
    const auto data = cell ? cell->GetItemData<wupa_StoreFilterSlotData>() : nullptr;
    m_selectSubType = data ? data->m_subType : kNone;
    // Same rule as for the currency: moving away from the requested cell discards the item request
    // before the goods are matched against it.
    if (cell && cell->nIndex != static_cast<int>(mSelectSubType)) InitSelectSellIndex();
    RefreshSellItemGrid();
}

int32_t wupa_BuyView::MatchRequest(const ShopItemList& shown) {
    // A list takes precedence over the single item type, and the order of the cells decides, not
    // the order of the list: for a list {7, 9} and cells with items 5, 9, 7 the match is cell 1.
    // Once the list has matched, it is not consulted for later cells.
    bool consultList = !m_mSelectItemIdList.empty();
    int32_t match = 0;
    for (size_t i = 0; i < shown.size(); ++i) {
        const uint32_t item = shown[i]->m_itemId;
        if (consultList) {
            if (std::find(m_mSelectItemIdList.begin(), m_mSelectItemIdList.end(), item) != m_mSelectItemIdList.end()) {
                match = static_cast<int32_t>(i);
                consultList = false;
            }
        } else if (mSelectItemId != 0 && mSelectItemId == item) {
            match = static_cast<int32_t>(i);
            // Clearing the item type makes the first matching cell win and keeps a later refill
            // from jumping back to it.
            mSelectItemId = 0;
        }
    }
    return match;
}

void wupa_BuyView::RefreshSellItemGrid() {
    ShopItemList shown;
    if (const zov_StoreMgr* store = Hero::Instance().store())
        for (const stShopItemPtr& entry : store->GetStoreSellListByDoubleType(m_selectSellType, m_selectSubType))
            if (entry && !entry->m_isHide) shown.push_back(entry);
    indx = MatchRequest(shown);
    mGoods.assign(shown.begin(), shown.end());
    CodeShare::UIItemGrid* grid = m_sellItemGrid.Get();
    if (!grid) return;
    grid->DataProvider(&mGoods);
    // The reset comes before ScrollToBlock, so the block position is the last one written.
    grid->ResetScrollViewPosition();
    grid->SelectItemSlot<wupa_StoreItemSlot>(indx);
    ScrollToBlock(indx);
}

void wupa_BuyView::ScrollToBlock(int32_t cell) {
    plaf::GameObject* area = scrollView.Get();
    if (!area) return;
    // Integer division picks the block of 16 cells. Cell 20 lies in block 1, which gives an offset
    // of 666 and a position of 725; cells 0 to 15 give 59.
    const float block = static_cast<float>(cell / kCellsPerBlock) * kBlockHeight;
    area->GetTransform().SetLocalPosition({0.0f, block + kBlockTop, 0.0f});
    // The clip offset is the exact opposite of the position, so the visible window stays in place
    // while the content moves. Changing one without the other would shift the view.
    if (plaf::Panel* panel = area->GetComponent<plaf::Panel>()) panel->clipOffset = {0.0f, -block - kBlockTop};
}

void wupa_BuyView::OnSelectGoods(CodeShare::UIItemSlot* cell) {
    // The cast yields null both for no cell and for a cell of another type, so either leaves the
    // current details as they are.
    auto* slot = dynamic_cast<wupa_StoreItemSlot*>(cell);
    if (!slot) return;
    if (const auto entry = slot->GetItemData<stShopItem>()) ShowItemDetails(entry);
}

void wupa_BuyView::RefreshCostGold() { GoodsBuying::RefreshCostGold(m_countInput.Get()); }

void wupa_BuyView::ShowItemDetails(const std::shared_ptr<stShopItem>& entry) {
    if (!entry) return;
    if (plaf::Label* label = mDetailsDes.Get()) label->SetText("");
    // Remembered for OnBuy, which buys this entry with the count typed in m_NumLbl.
    mCurShopItemData = entry;
    GoodsBuying::PrepareCountEntry(m_countInput.Get(), *entry);
    // SetProperty runs before Build on the same entry, and the cost is refreshed last, after
    // PrepareCountEntry has set up the count input for this entry.
    mDetail.SetProperty(*entry);
    if (plaf::Label* label = mDetailsDes.Get()) label->SetText(mDetail.Build(*entry));
    RefreshCostGold();
}

void wupa_BuyView::OnBuy() { GoodsBuying::Buy(mCurShopItemData, m_NumLbl.Get()); }

bool wupa_BuyView::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnBuy") OnBuy();
    else if (message == "OnClickedTreasureBox") OnClickedTreasureBox();
    else if (message == "OnClickClose") SafeClose();
    else return false;
    return true;
}
