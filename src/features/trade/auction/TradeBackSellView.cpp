#include "features/trade/auction/TradeBackSellView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/MPEventArgs.h"
#include "app/StringBuilderManager.h"
#include "buffer/NetBuffer.h"
#include "data/ChequeType.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/DataRules.h"
#include "data/ObjectDef.h"
#include "data/rows/GlobalValueId.h"
#include "data/rows/SystemRows.h"
#include "features/items/Item.h"
#include "features/items/ItemDataInfo.h"
#include "features/items/ItemStorage.h"
#include "features/items/windows/ItemPageGrid.h"
#include "features/trade/auction/AuctionViews.h"
#include "hud/PromptBoxMgr.h"
#include "net/GameSession.h"
#include "platform/GameObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemGrid.h"
#include "ui/UIMainLayer.h"
#include "world/Hero.h"
#include "world/ObjectProperty.h"

namespace {

constexpr uint32_t kTextSellTips = 13102, kTextBundleFull = 13116, kTextEmptyShelf = 13729;
constexpr uint32_t kTextGoldBelowMin = 13131, kTextSoulBelowMin = 13132, kTextBlessBelowMin = 13133;
constexpr uint32_t kTextGoldAboveMax = 13134, kTextSoulAboveMax = 13135, kTextBlessAboveMax = 13136;
constexpr uint32_t kGoldCheque = 11, kBindGoldCheque = 12;

bool SameSlot(const ItemDataInfo& a, const ItemDataInfo& b) {
    return a.item && b.item && a.item->GetItemSlotType() == b.item->GetItemSlotType() && a.item->GetItemSlot() == b.item->GetItemSlot();
}

void Prompt(uint32_t textId, uint64_t number) {
    PromptBoxMgr::PopPromtpBubblingBox(DataManager::GetText4UI(textId, {number}), true);
}

void EnableInput(const plaf::Ref<plaf::InputField>& input, bool enabled) {
    if (plaf::InputField* field = input.Get()) field->SetEnabled(enabled);
}

bool InputEnabled(const plaf::Ref<plaf::InputField>& input) {
    const plaf::InputField* field = input.Get();
    return field && field->Enabled();
}

void SetInput(const plaf::Ref<plaf::InputField>& input, const std::string& text) {
    if (plaf::InputField* field = input.Get()) field->SetValue(text);
}

// Caps the typed number at `max` and writes it back (unreadable text becomes 0).
void CapInput(const plaf::Ref<plaf::InputField>& input, uint32_t max) {
    SetInput(input, std::to_string(std::min<uint64_t>(AuctionViews::ReadNumber(input), max)));
}

void BindList(const plaf::Ref<CodeShare::UIItemGrid>& grid, CodeShare::UIItemDataList& list) {
    if (CodeShare::UIItemGrid* g = grid.Get()) g->DataProvider(&list);
}

} // namespace

// --- the shelf cell ---

void TradeBackSellItemSlot::OnReset() {
    UIItemSlot::OnReset();
    data = GetItemData<TradeBackItemData>();
    plaf::SetActive(itemObj, data != nullptr);
    plaf::SetActive(addObj, data == nullptr);
    if (!data) return;
    item = AuctionEntry::StandingItem(data->itemList, data->filterTypeId, data->filterSubTypeId);
    if (item) {
        plaf::SetText(itemName, DataManager::GetItemName(item->GetItemTypeID()));
        AuctionViews::ShowQualityAndIcon(*item, itemQuality, itemIcon);
        plaf::SetText(itemNumLbl, std::to_string(item->GetItemAmount()));
    }
    plaf::SetText(itemSellType, AuctionEntry::SellTypeLabel(data->itemList.size()));
    const Auction& offer = data->BaseData();
    plaf::SetText(goldNumLbl, std::to_string(offer.price));
    plaf::SetText(soulGemNumLbl, std::to_string(offer.soulGemNum));
    plaf::SetText(blessGemNumLbl, std::to_string(offer.blessingGemNum));
}

// --- the view ---

void TradeBackSellView::Awake() {
    TableForm::Awake();
    m_bReceiveHeroAttrChange = true;
    const plaf::Ref<TradeBackSellView> self(this);
    ItemPageGrid::OnSelect(bagItemGrid.Get(), *this, &TradeBackSellView::OnSelectItem);
    ItemPageGrid::OnSelect(upItemGrid.Get(), *this, &TradeBackSellView::OnSelectUpItem);
    ItemPageGrid::OnSelect(sellItemGrid.Get(), *this, &TradeBackSellView::OnSelectSellItem);
    ItemPageGrid::OnDragFinished(bagItemGrid.Get(), *this, [self] {
        if (TradeBackSellView* view = self.Get()) view->onDragFinished();
    });
    auto onChange = [self](const plaf::Ref<plaf::InputField>& input, void (TradeBackSellView::*change)()) {
        if (plaf::InputField* field = input.Get())
            field->onChange.push_back([self, change](const std::string&) {
                if (TradeBackSellView* view = self.Get()) (view->*change)();
            });
    };
    onChange(itemCountInput, &TradeBackSellView::OnClickItemCountChange);
    onChange(goldInput, &TradeBackSellView::OnGoldCountChange);
    onChange(soulGemInput, &TradeBackSellView::OnSoulGemCountChange);
    onChange(blessGemInput, &TradeBackSellView::OnBlessGemCountChange);

    if (const GlobalValue* limits = DataManager::GetGlobalValue(global_value_Id::AuctionOnceCoinMaxNumber)) {
        tradeMinPrice = limits->value;
        const auto& v = limits->u32Vals;
        sellSoulGemMaxCount = v.size() > 0 ? v[0] : 0;
        sellBlessGemMaxCount = v.size() > 1 ? v[1] : 0;
        sellGoldMaxCount = v.size() > 2 ? v[2] : 0;
    }
    sellBingdingMaxCount = DataManager::GetGlobalValueValue(global_value_Id::AuctionSellMaxNumber);
    const std::vector<uint32_t> rate = DataManager::GetGlobalValueU32Vals(global_value_Id::AuctionTaxRate);
    tradeRate = rate.empty() ? 0 : rate[0];
    const std::string tips = DataManager::GetText4UI(kTextSellTips, {tradeRate, tradeMinPrice});
    for (const auto* label : {&sellTipsLbl, &sellTipsLbl2, &sellTipsLbl3}) plaf::SetText(*label, tips);
}

void TradeBackSellView::OnOpen() {
    TableForm::OnOpen();
    InitComponent();
    RefreshMoney();
    SendGetSelfSellData();
    GetBagItemData();
}

void TradeBackSellView::OnClose() {
    ClearGathered();
    GetBagItemData();
    TableForm::OnClose();
}

void TradeBackSellView::InitComponent() {
    const std::string start = std::to_string(tradeMinPrice);
    for (const auto* input : {&goldInput, &soulGemInput, &blessGemInput}) SetInput(*input, start);
    plaf::SetActive(itemSellPanel, false);
    selectItem = nullptr;
}

void TradeBackSellView::RefreshMoney() {
    const Hero& hero = Hero::Instance();
    plaf::SetText(goldLbl, hero.GetHaveChequeString(static_cast<ChequeType>(kGoldCheque)));
    plaf::SetText(bindGoldLbl, hero.GetHaveChequeString(static_cast<ChequeType>(kBindGoldCheque)));
}

void TradeBackSellView::myOnAttrDataChanged(uint32_t attrId) {
    TableForm::myOnAttrDataChanged(attrId);
    for (CurrencyType currency : {CurrencyType::Gold, CurrencyType::BindGold})
        if (attrId == ObjectProperty::OBJECT_VALUE64_START + ObjectDef::S64CURRENCY(currency)) RefreshMoney();
}

void TradeBackSellView::OnMPEventHandler(const MPEventArgs& args) {
    TableForm::OnMPEventHandler(args);
    if (args.Type == MPETypes::OnItemHandler) {
        GetBagItemData();
    } else if (args.Type == MPETypes::RefreshSellAuctionData || AuctionViews::IsItemChange(args.Type, false)) {
        GetBagItemData();
        SendGetSelfSellData();
    } else if (args.Type == MPETypes::ITEM_UP_TRADE_BACK) {
        PutUpSelectItem();
    }
}

// --- the shelf ---

void TradeBackSellView::SendGetSelfSellData() {
    GameSession* session = GameSession::Instance();
    if (!session) return;
    const plaf::Ref<TradeBackSellView> self(this);
    session->SendGetTradeBackSelfSellData([self](NetBuffer& reply, int32_t err, bool) {
        if (TradeBackSellView* view = self.Get()) view->OnShelfReply(reply, err);
    });
}

void TradeBackSellView::OnShelfReply(NetBuffer& reply, int32_t err) {
    if (err != 0) return;
    CodeShare::UIItemDataList offers;
    if (!AuctionEntry::ReadOffers(reply, -1, 0, 0, offers)) return;
    const bool empty = offers.empty();
    sellItemList = std::move(offers);
    if (empty) sellItemList.push_back(std::make_shared<CodeShare::UIItemData>());
    BindList(sellItemGrid, sellItemList);
    plaf::SetText(sellItemLbl, empty ? DataManager::GetText4UI(kTextEmptyShelf) : std::string());
    if (plaf::Label* label = sellItemLbl.Get()) label->GetGameObject()->SetActive(empty);
}

void TradeBackSellView::OnSelectSellItem(CodeShare::UIItemSlot* cell) {
    if (!cell) return;
    selectSellItem = cell->GetItemData<TradeBackItemData>();
    if (!selectSellItem) {
        PutItem(nullptr);
        return;
    }
    plaf::SetActive(sellItemTipsPanel, true);
    const Auction& offer = selectSellItem->BaseData();
    plaf::SetText(blessGemCountLbl, std::to_string(offer.blessingGemNum));
    plaf::SetText(soulGemCountLbl, std::to_string(offer.soulGemNum));
    plaf::SetText(goldCountLbl, std::to_string(offer.price));
    currSelectItemList.assign(selectSellItem->itemList.begin(), selectSellItem->itemList.end());
    BindList(currSelectItemGrid, currSelectItemList);
}

void TradeBackSellView::OnClickCloseSellItemTipsPanel() { plaf::SetActive(sellItemTipsPanel, false); }

void TradeBackSellView::OnClickOffShelfItem() {
    GameSession* session = GameSession::Instance();
    if (!selectSellItem || !session) return;
    const plaf::Ref<TradeBackSellView> self(this);
    session->SendTradeBackOffShelf(selectSellItem->BaseData().Id, [self](NetBuffer&, int32_t err, bool) {
        TradeBackSellView* view = self.Get();
        if (err != 0 || !view) return;
        plaf::SetActive(view->sellItemTipsPanel, false);
        view->GetBagItemData();
        view->SendGetSelfSellData();
    });
}

// --- the bag pages ---

void TradeBackSellView::GetBagItemData() {
    bagItemList.clear();
    const ItemStorage* storage = Hero::Instance().GetItemStorage();
    const uint32_t capacity = storage ? storage->GetBagCapacity() : 0;
    const uint32_t end = storage ? storage->GetBagWalkEnd() : 0;
    const auto& goods = *DBMgr::Instance().tblAuctionGoodsPrototype;
    for (uint32_t slot = 0; slot < end; ++slot) {
        std::shared_ptr<Item> item = storage->GetBagItem(slot);
        if (!item || !goods.GetEntry(item->GetItemTypeID())) continue;
        const uint32_t count = item->GetItemAmount();
        bagItemList.push_back(std::make_shared<ItemDataInfo>(std::move(item), count));
    }
    while (bagItemList.size() < capacity) bagItemList.push_back(std::make_shared<CodeShare::UIItemData>());
    CodeShare::UIItemGrid* grid = bagItemGrid.Get();
    const int perPage = grid ? grid->SinglePageCount() : 0;
    maxPage = perPage > 0 ? static_cast<int32_t>((bagItemList.size() + perPage - 1) / perPage) : 0;
    CheckUpItemList();
    if (grid) {
        grid->AutoFillNullObj = perPage * maxPage;
        grid->DataProvider(&bagItemList);
        grid->ResetScrollViewPosition();
    }
    currentPageIndex = 0;
    ItemPageGrid::BindMarkers(selectItemGrid.Get(), maxPage, currentPageIndex);
}

void TradeBackSellView::CheckUpItemList() {
    for (const auto& gathered : upItemList)
        if (const auto* entry = dynamic_cast<const ItemDataInfo*>(gathered.get())) TakeFromBag(*entry);
}

void TradeBackSellView::onDragFinished() {
    if (ItemPageGrid::SnapAfterDrag(bagItemGrid.Get(), currentPageIndex, maxPage))
        if (CodeShare::UIItemGrid* markers = selectItemGrid.Get()) markers->SelectItemSlot(currentPageIndex);
}

std::shared_ptr<ItemDataInfo> TradeBackSellView::SameStack(const ItemDataInfo& entry) const {
    for (const auto& place : bagItemList) {
        auto info = std::dynamic_pointer_cast<ItemDataInfo>(place);
        if (info && SameSlot(*info, entry)) return info;
    }
    return nullptr;
}

void TradeBackSellView::TakeFromBag(const ItemDataInfo& entry) {
    const std::shared_ptr<ItemDataInfo> stack = SameStack(entry);
    if (!stack) return;
    if (stack->itemCount == entry.itemCount) bagItemList.erase(std::find(bagItemList.begin(), bagItemList.end(), stack));
    else stack->itemCount -= std::min(stack->itemCount, entry.itemCount);
}

void TradeBackSellView::ReturnToBag(const std::shared_ptr<ItemDataInfo>& entry) {
    if (const std::shared_ptr<ItemDataInfo> stack = SameStack(*entry)) {
        stack->itemCount += entry->itemCount;
        return;
    }
    const auto empty = std::find_if(bagItemList.begin(), bagItemList.end(), [](const CodeShare::UIItemDataPtr& place) {
        return dynamic_cast<const ItemDataInfo*>(place.get()) == nullptr;
    });
    if (empty != bagItemList.end()) *empty = entry;
    else bagItemList.push_back(entry);
}

void TradeBackSellView::Rebind() {
    BindList(upItemGrid, upItemList);
    BindList(bagItemGrid, bagItemList);
}

// --- gathering ---

void TradeBackSellView::OnSelectItem(CodeShare::UIItemSlot* cell) {
    if (!cell) return;
    selectItem = cell->GetItemData<ItemDataInfo>();
    if (!selectItem) return;
    currItemMaxCount = selectItem->itemCount;
    if (CodeShare::UIMainLayer* main = CodeShare::UIMainLayer::Instance())
        main->ShowItemTips(selectItem->item, CodeShare::TipsOpenType::TradeBack);
    indx = cell->nIndex;
}

void TradeBackSellView::PutUpSelectItem() {
    if (!selectItem) return;
    if (selectItem->itemCount == 1) {
        PutItem(selectItem);
    } else {
        plaf::SetActive(selectItemCountPanel, true);
        plaf::SetText(selectItemName, selectItem->item ? DataManager::GetItemName(selectItem->item->GetItemTypeID()) : std::string());
    }
    plaf::SetActive(show, true);
    plaf::SetActive(prompt, false);
}

void TradeBackSellView::GemRule(const Item& item) {
    const uint32_t type = item.GetItemTypeID();
    if (type == kSoulGemItem) {
        EnableInput(soulGemInput, false);
        if (InputEnabled(blessGemInput)) SetInput(blessGemInput, "2");
        SetInput(soulGemInput, "0");
    } else if (type == kBlessGemItem) {
        EnableInput(blessGemInput, false);
        if (InputEnabled(soulGemInput)) SetInput(soulGemInput, "2");
        SetInput(blessGemInput, "0");
    }
}

void TradeBackSellView::PutItem(const std::shared_ptr<ItemDataInfo>& entry) {
    oldUpItem = nullptr;
    const plaf::GameObject* panel = itemSellPanel.Get();
    if (sellType == SellType::SingleSell) {
        if (!upItemList.empty()) oldUpItem = std::dynamic_pointer_cast<ItemDataInfo>(upItemList.front());
        upItemList.clear();
    } else if (!panel || !panel->ActiveSelf()) {
        upItemList.clear();
    }
    if (upItemList.size() >= sellBingdingMaxCount) {
        PromptBoxMgr::PopPromtBubblingBoxByText4UI(kTextBundleFull, true);
        return;
    }
    plaf::SetActive(itemSellPanel, true);
    if (entry) {
        TakeFromBag(*entry);
        upItemList.push_back(entry);
    }
    if (oldUpItem) ReturnToBag(oldUpItem);
    if (sellType == SellType::SingleSell && upItemList.size() <= 1) {
        EnableInput(soulGemInput, true);
        EnableInput(blessGemInput, true);
    }
    if (selectItem && selectItem->item) GemRule(*selectItem->item);
    if (sellType == SellType::BingdingSell && !upItemList.empty()) {
        EnableInput(soulGemInput, true);
        EnableInput(blessGemInput, true);
        for (const auto& gathered : upItemList)
            if (const auto* info = dynamic_cast<const ItemDataInfo*>(gathered.get()); info && info->item) GemRule(*info->item);
    }
    if (upItemList.empty()) {
        plaf::SetActive(show, false);
        plaf::SetActive(prompt, true);
    }
    Rebind();
}

void TradeBackSellView::OnSelectUpItem(CodeShare::UIItemSlot* cell) {
    const auto entry = cell ? cell->GetItemData<ItemDataInfo>() : nullptr;
    if (!entry) return;
    const uint32_t type = entry->item ? entry->item->GetItemTypeID() : 0;
    if (type == kSoulGemItem) {
        EnableInput(soulGemInput, true);
        SetInput(soulGemInput, "2");
    } else if (type == kBlessGemItem) {
        EnableInput(blessGemInput, true);
        SetInput(blessGemInput, "2");
    }
    ReturnToBag(entry);
    upItemList.erase(std::remove(upItemList.begin(), upItemList.end(), entry), upItemList.end());
    plaf::SetActive(show, false);
    plaf::SetActive(prompt, true);
    Rebind();
}

void TradeBackSellView::ClearGathered() { upItemList.clear(); }

// --- the count panel ---

void TradeBackSellView::OnClickAddItemCount() {
    const uint64_t n = AuctionViews::ReadNumber(itemCountInput);
    if (n < currItemMaxCount) SetInput(itemCountInput, std::to_string(n + 1));
}

void TradeBackSellView::OnClickCutItemCount() {
    const uint64_t n = AuctionViews::ReadNumber(itemCountInput);
    if (n >= 2) SetInput(itemCountInput, std::to_string(n - 1));
}

void TradeBackSellView::OnClickItemCountChange() {
    if (!selectItem) return;
    const uint64_t n = std::min<uint64_t>(AuctionViews::ReadNumber(itemCountInput), currItemMaxCount);
    SetInput(itemCountInput, std::to_string(n == 0 ? 1 : n));
}

void TradeBackSellView::OnClickConfirmItemCount() {
    const uint64_t n = AuctionViews::ReadNumber(itemCountInput);
    if (!selectItem || n < 1 || n > currItemMaxCount) return;
    PutItem(std::make_shared<ItemDataInfo>(selectItem->item, static_cast<uint32_t>(n)));
    plaf::SetActive(selectItemCountPanel, false);
}

void TradeBackSellView::OnClickCloseItemCountPanel() { plaf::SetActive(selectItemCountPanel, false); }

// --- the offer ---

void TradeBackSellView::SwitchSellType(plaf::GameObject* sender, SellType type) {
    if (!AuctionViews::ToggleOn(sender) || sellType == type) return;
    sellType = type;
    ClearGathered();
    plaf::SetActive(show, false);
    plaf::SetActive(prompt, true);
    BindList(upItemGrid, upItemList);
    GetBagItemData();
}

void TradeBackSellView::OnClickSelectSingleSell(plaf::GameObject* sender) { SwitchSellType(sender, SellType::SingleSell); }
void TradeBackSellView::OnClickSelectBindingSell(plaf::GameObject* sender) { SwitchSellType(sender, SellType::BingdingSell); }

void TradeBackSellView::OnGoldCountChange() { CapInput(goldInput, sellGoldMaxCount); }
void TradeBackSellView::OnSoulGemCountChange() { CapInput(soulGemInput, sellSoulGemMaxCount); }
void TradeBackSellView::OnBlessGemCountChange() { CapInput(blessGemInput, sellBlessGemMaxCount); }

bool TradeBackSellView::CheckMoneyCount(uint64_t goldCount, uint64_t soulGemCount, uint64_t blessGemCount) const {
    const uint64_t m = tradeMinPrice;
    if (goldCount < m && soulGemCount < m && blessGemCount < m) {
        Prompt(kTextGoldBelowMin, m);
        if (soulGemCount < m) Prompt(kTextSoulBelowMin, m);
        if (blessGemCount < m) Prompt(kTextBlessBelowMin, m);
        return false;
    }
    if (goldCount > sellGoldMaxCount) {
        Prompt(kTextGoldAboveMax, sellGoldMaxCount);
        return false;
    }
    if (soulGemCount > sellSoulGemMaxCount) {
        Prompt(kTextSoulAboveMax, sellSoulGemMaxCount);
        return false;
    }
    if (blessGemCount > sellBlessGemMaxCount) {
        Prompt(kTextBlessAboveMax, sellBlessGemMaxCount);
        return false;
    }
    return true;
}

void TradeBackSellView::OnClickConfirmSellItem() {
    const uint64_t gold = AuctionViews::ReadNumber(goldInput);
    const uint64_t soul = AuctionViews::ReadNumber(soulGemInput);
    const uint64_t bless = AuctionViews::ReadNumber(blessGemInput);
    if (upItemList.empty() || !CheckMoneyCount(gold, soul, bless)) return;
    std::vector<GameSession::TradeBackSellEntry> entries;
    for (const auto& gathered : upItemList)
        if (const auto* info = dynamic_cast<const ItemDataInfo*>(gathered.get()); info && info->item)
            entries.push_back({info->item->GetItemSlot(), info->itemCount, info->item->GetQuality()});
    if (GameSession* session = GameSession::Instance())
        session->SendTradeBackSellItem(static_cast<uint32_t>(entries.size()), static_cast<uint32_t>(soul),
                                       static_cast<uint32_t>(bless), gold, entries, [](NetBuffer&, int32_t, bool) {});
    ClearGathered();
    GetBagItemData();
    plaf::SetActive(itemSellPanel, false);
}

void TradeBackSellView::OnClickCancelSellItem() {
    ClearGathered();
    GetBagItemData();
    plaf::SetActive(itemSellPanel, false);
}

void TradeBackSellView::OnClickRefreshBag() {
    if (GameSession* session = GameSession::Instance()) session->SendArrangeItems(static_cast<int32_t>(ItemSlotType::ItemSlotBagType));
}

void TradeBackSellView::OnClickOpenExpandBag() {
    if (CodeShare::UIMainLayer* main = CodeShare::UIMainLayer::Instance()) main->ShowExpandBagForm();
}

void TradeBackSellView::OnControlInput() {
    for (const auto& gathered : upItemList) (void)gathered;
}

bool TradeBackSellView::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    using Click = void (TradeBackSellView::*)();
    static constexpr std::pair<std::string_view, Click> kClicks[] = {
        {"OnClickAddItemCount", &TradeBackSellView::OnClickAddItemCount},
        {"OnClickCutItemCount", &TradeBackSellView::OnClickCutItemCount},
        {"OnClickConfirmItemCount", &TradeBackSellView::OnClickConfirmItemCount},
        {"OnClickCloseItemCountPanel", &TradeBackSellView::OnClickCloseItemCountPanel},
        {"OnClickConfirmSellItem", &TradeBackSellView::OnClickConfirmSellItem},
        {"OnClickCancelSellItem", &TradeBackSellView::OnClickCancelSellItem},
        {"OnClickCloseSellItemTipsPanel", &TradeBackSellView::OnClickCloseSellItemTipsPanel},
        {"OnClickOffShelfItem", &TradeBackSellView::OnClickOffShelfItem},
        {"OnClickRefreshBag", &TradeBackSellView::OnClickRefreshBag},
        {"OnClickOpenExpandBag", &TradeBackSellView::OnClickOpenExpandBag},
        {"OnControlInput", &TradeBackSellView::OnControlInput},
    };
    for (const auto& [name, click] : kClicks)
        if (message == name) {
            (this->*click)();
            return true;
        }
    if (message == "OnClickSelectSingleSell") OnClickSelectSingleSell(sender);
    else if (message == "OnClickSelectBindingSell") OnClickSelectBindingSell(sender);
    else return false;
    return true;
}
