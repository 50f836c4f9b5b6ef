/*
 * Runs the VIP window: a menu of levels, the gift box and prices of the chosen level, the hero's
 * progress and the goods sold as VIP services. Choosing a level in OnSelectVipMenu sets both the
 * table row `curSelectVIPLv` and the static number `curSelectVipLv`; the purchase takes its price
 * from the row and sends the number to the server. Replies and events then refresh the lists, the
 * buttons and the red dots. The red dot tests at the end read the hero's VIP manager and the
 * static values, so they share state with the window.
 */
#include "features/commerce/vip/yurk_VipTableForm.h"

#include <algorithm>
#include <memory>
#include <string>

#include "app/MPETypes.h"
#include "app/MPEventArgs.h"
#include "app/MPEventManager.h"
#include "app/StringBuilderManager.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/DataRules.h"
#include "data/ObjectProperties.h"
#include "data/ports/PromptPort.h"
#include "data/rows/AuctionShopRows.h"
#include "data/rows/GlobalValueId.h"
#include "data/rows/VipWelfareRows.h"
#include "features/commerce/vip/VipManager.h"
#include "features/commerce/vip/VipProgress.h"
#include "features/commerce/vip/VipWindows.h"
#include "features/items/Item.h"
#include "features/trade/store/StoreMessages.h"
#include "features/trade/store/stShopItem.h"
#include "features/trade/store/zov_StoreMgr.h"
#include "net/GameSession.h"
#include "net/NetPacket.h"
#include "platform/HookSlot.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/UiTools.h"
#include "platform/ui/Widget.h"
#include "ui/MessageManager.h"
#include "ui/UIGameItemData.h"
#include "ui/UIItemGrid.h"
#include "ui/UIMainLayer.h"
#include "ui/text/LabelCells.h"
#include "world/Hero.h"

// 0 means that no level is chosen. It is static, so the value outlives a single window, and the
// red dot tests read it too.
uint32_t yurk_VipTableForm::curSelectVipLv = 0;
uint32_t yurk_VipTableForm::CanGetPrivilegeCount = 0;

namespace {

constexpr uint32_t kGold = 11;
constexpr uint32_t kTextDiscountTip = 2050, kTextBuyPackTip = 2062, kTextMoneyShort = 822, kTextAlreadyBought = 846,
                   kTextBuyCaption = 835, kTextOk = 802, kTextCancelBox = 800;
constexpr uint32_t kShowVipFlag = 1;

int32_t HeroVipLevel() { return Hero::Instance().m_vipLv(); }

const vipbenefit* BenefitOf(uint32_t level) { return DBMgr::Instance().tblVipbenefit->GetEntry(level); }

// The fixed store's shop prototype of an item type id; none without a store.
const shop_prototype* ServicePrototype(uint32_t itemTypeId) {
    const zov_StoreMgr* store = Hero::Instance().store();
    if (!store) return nullptr;
    const auto& dir = store->m_fixedStore.m_shopProtoDir;
    auto it = dir.find(itemTypeId);
    return it == dir.end() ? nullptr : it->second;
}

// Does nothing while the hero has no store.
void RefreshSellLists() {
    if (zov_StoreMgr* store = Hero::Instance().store()) store->RefreshStoreItem();
}

// After each layout of the grid, the background is the grid's content height and `margin` high.
void FitToGrid(const plaf::Ref<CodeShare::UIItemGrid>& grid, const plaf::Ref<plaf::Sprite>& bg, int margin) {
    // The callback captures the references by value and resolves them again at each layout, since
    // either widget may be gone by then. A content height of 300 with a margin of 20 makes the
    // background 320 high.
    if (CodeShare::UIItemGrid* g = grid.Get())
        g->onReposition = [grid, bg, margin] {
            CodeShare::UIItemGrid* laid = grid.Get();
            plaf::Sprite* back = bg.Get();
            if (!laid || !back) return;
            back->height = plaf::UiTools::ContentHeight(*laid->GetGameObject()) + margin;
            back->MarkAsChanged();
        };
}

} // namespace

// Connects the grids to their handlers once, before lists are supplied. The menu also gets
// AutoSelect here, unlike the other two grids.
void yurk_VipTableForm::Awake() {
    TableForm::Awake();
    m_bReceiveHeroAttrChange = true;
    if (CodeShare::UIItemGrid* grid = vipMenuGrid.Get()) {
        grid->_OnSelect = [this](CodeShare::UIItemSlot* cell) { OnSelectVipMenu(cell); };
        grid->AutoSelect(true);
    }
    if (CodeShare::UIItemGrid* grid = vipBenefitPackGrid.Get())
        grid->_OnSelect = [this](CodeShare::UIItemSlot* cell) { OnSelectPack(cell); };
    if (CodeShare::UIItemGrid* grid = buyBenefitGrid.Get())
        grid->_OnSelect = [this](CodeShare::UIItemSlot* cell) { OnClickBuyBenefit(cell); };
    FitToGrid(benefitDataGrid, bG, kBenefitBgMargin);
    FitToGrid(buyBenefitGrid, buyBg, kBuyBgMargin);
    GetPrivilegeData();
}

void yurk_VipTableForm::GetPrivilegeData() {
    mPrivileges.clear();
    if (CodeShare::UIItemGrid* grid = benefitDataGrid.Get()) grid->DataProvider(&mPrivileges);
    CanGetPrivilegeCount = 0;
}

void yurk_VipTableForm::OnClickOPenBenefitView() {
    plaf::SetActive(benefitView, true);
    GetPrivilegeData();
    BuildMenu();
}

void yurk_VipTableForm::OnReset() {
    TableForm::OnReset();
    RefreshSellLists();
    const int32_t level = HeroVipLevel();
    // Menu positions start at 0 and levels at 1, so level 3 selects position 2; level 0 falls back
    // to the first entry.
    if (CodeShare::UIItemGrid* grid = vipMenuGrid.Get()) grid->SelectIndex(level > 0 ? level - 1 : 0);
    // The level is signed and the table key unsigned, so a negative value is raised to 0 instead
    // of turning into a huge key.
    LoadVipBenefitPackData(static_cast<uint32_t>(std::max(level, 0)));
    plaf::SetActive(nextLvObj, level < static_cast<int32_t>(kNextLevelShownBelow));
    BuildMenu();
    ShowProgress(level);
    // Both overlays start closed on every reset; the UI messages open them.
    plaf::SetActive(buyBenefitView, false);
    plaf::SetActive(benefitView, false);
    GetPrivilegeData();
    // The switch takes its position from the hero's flag, so a reset brings it back to the state
    // stored there.
    if (plaf::Toggle* sw = toggle.Get())
        sw->SetValue(Hero::Instance().HasFlag(static_cast<uint32_t>(ObjectProperties::PLAYER_PROPERTIES::PLAYER_FIELD_FLAGS),
                                              kShowVipFlag));
    RaiseVipRedDots();
}

void yurk_VipTableForm::LoadVipBenefitPackData(uint32_t level) {
    const vipbenefit* row = BenefitOf(level);
    // An unknown level returns before anything is cleared, so the previous pack and its row stay
    // in use together.
    if (!row) return;
    mPack.clear();
    for (size_t i = 0; i < row->box_itemId.size(); ++i) {
        // The ids and counts are parallel lists of possibly different length. With three ids and
        // two counts, the third item gets count 0 instead of a read past the end.
        const uint32_t count = i < row->box_itemNum.size() ? row->box_itemNum[i] : 0;
        if (auto item = Item::CreateGameItemData(row->box_itemId[i], count, true, true, static_cast<uint32_t>(-1)))
            mPack.push_back(item);
    }
    if (CodeShare::UIItemGrid* grid = vipBenefitPackGrid.Get()) grid->DataProvider(&mPack);
    // GiftBoxPrice and the purchase question read this row, so it must change together with the
    // pack that is shown.
    curSelectVIPLv = row;
}

void yurk_VipTableForm::BuildMenu() {
    mMenu.clear();
    for (const auto& [key, entry] : DBMgr::Instance().tblVipbenefit->GetSortTable()) {
        auto record = std::make_shared<CodeShare::yurk_LabelItemData>();
        record->mString = "V" + std::to_string(entry.viplv);
        // The level is carried in `mID`, and OnSelectVipMenu uses it to find the row again; the
        // string is only the caption.
        record->mID = entry.viplv;
        mMenu.push_back(record);
    }
    if (CodeShare::UIItemGrid* grid = vipMenuGrid.Get()) grid->DataProvider(&mMenu);
}

void yurk_VipTableForm::ShowProgress(int32_t level) {
    const VipProgress p = VipProgress::OfHero();
    // Without a row for the next level, the whole progress area keeps what it showed before.
    if (!p.row) return;
    plaf::SetText(vipExp, std::to_string(p.total) + "/" + std::to_string(p.NeededExp()));
    // The comparison guards an unsigned subtraction: 40 of 100 leaves 60, while 120 of 100 shows
    // "0" instead of wrapping around.
    plaf::SetText(vipRechargeNum, p.total < p.NeededExp() ? std::to_string(p.NeededExp() - p.total) : "0");
    if (plaf::Slider* slider = vipExpSld.Get()) slider->SetValue(p.Fraction());
    DataManager::SetArtFontByNum(static_cast<uint32_t>(std::max(level, 0)), sprVipLevel.Get(), viplevel_bak.Get());
    DataManager::SetArtFontByNum(p.next, sprVipNextLevel.Get(), viplevel_bak2.Get());
}

// Shows the chosen level in a fixed order: texts, pack and row, static number, then the buy
// button. A missing cell or record changes nothing, and a level without a table row keeps the old
// choice but still refreshes the red dots.
void yurk_VipTableForm::OnSelectVipMenu(CodeShare::UIItemSlot* cell) {
    const auto record = cell ? cell->GetItemData<CodeShare::yurk_LabelItemData>() : nullptr;
    if (!record) return;
    if (const vipbenefit* row = BenefitOf(record->mID)) {
        ChangeVipText(*row);
        LoadVipBenefitPackData(row->viplv);
        curSelectVipLv = row->viplv;
        ResetBtn(row->viplv);
    }
    RaiseVipRedDots();
}

void yurk_VipTableForm::ChangeVipText(const vipbenefit& row) {
    const std::string caption = "V" + std::to_string(row.viplv);
    plaf::SetText(vipBenefitlbl, caption);
    plaf::SetText(vipBenefitPacklbl, caption);
    plaf::SetText(packOriginalPrice, std::to_string(row.original_price));
    plaf::SetText(packDiscountPrice, std::to_string(row.discounted_price));
    plaf::SetText(packConcessionPrice, std::to_string(row.concession_price));
    // The unsigned level is widened to 64 bits so that the comparison stays signed; otherwise a
    // negative hero level would be converted to a very large number.
    const bool above = HeroVipLevel() < static_cast<int64_t>(row.viplv);
    if (plaf::Label* label = packDiscountDes.Get()) {
        label->GetGameObject()->SetActive(above);
        // The tip names the level and what reaching it saves: a discounted price of 100 and a
        // concession price of 80 give 20. It is shown just to players below that level.
        if (above)
            label->SetText(DataManager::GetText4UI(
                kTextDiscountTip, {FormatArg(row.viplv), FormatArg(static_cast<int64_t>(row.discounted_price) - row.concession_price)}));
    }
}

void yurk_VipTableForm::ResetBtn(uint32_t level) {
    const auto& vip = Hero::Instance().m_VipManager;
    // Without a VIP manager the box counts as not bought, so the button stays enabled with the buy
    // caption.
    const bool bought = vip && vip->HasBuyVipGiftBox(level);
    plaf::Button* button = btnBuy.Get();
    if (!button) return;
    button->isEnabled = !bought;
    if (plaf::Label* label = button->GetGameObject()->GetComponentInChildren<plaf::Label>(true))
        label->SetText(DataManager::GetText4UI(bought ? kTextAlreadyBought : kTextBuyCaption));
}

void yurk_VipTableForm::OnSelectPack(CodeShare::UIItemSlot* cell) {
    const auto record = cell ? cell->GetItemData<CodeShare::UIGameItemData>() : nullptr;
    if (record && record->pItem)
        if (CodeShare::UIMainLayer* layer = CodeShare::UIMainLayer::Instance())
            layer->PushItemTipsByItemID(record->pItem->GetItemTypeID());
}

// There are two prices for one box. For a level 5 box, a hero at level 3 pays the discounted price
// and a hero at level 5 or above pays the concession price. With no row chosen the price is 0.
uint32_t yurk_VipTableForm::GiftBoxPrice() const {
    if (!curSelectVIPLv) return 0;
    return HeroVipLevel() < static_cast<int64_t>(curSelectVIPLv->viplv) ? curSelectVIPLv->discounted_price
                                                                        : curSelectVIPLv->concession_price;
}

// Asks first, naming the level, price and currency. The purchase itself runs from the answer, and
// the reference covers a window that was closed while the box was open.
void yurk_VipTableForm::OnClickBuyVip() {
    if (!curSelectVIPLv) return;
    plaf::Ref<yurk_VipTableForm> self(this);
    MessageManager::Instance().PopYurkMsgBox(
        DataManager::GetText4UI(kTextBuyPackTip, {FormatArg(curSelectVIPLv->viplv), FormatArg(GiftBoxPrice()),
                                                     FormatArg(DataManager::GetChequeTypeName(kGold))}),
        DataManager::GetText4UI(kTextOk),
        [self](MessageBox*) {
            if (yurk_VipTableForm* form = self.Get()) form->OnBuyVip();
        },
        DataManager::GetText4UI(kTextCancelBox), nullptr, nullptr, MessageBox::DontPromptType::DONT_PROMPT_NONE);
}

void yurk_VipTableForm::OnBuyVip() {
    // A completed purchase sets the number back to 0, so the player has to choose a level again
    // before the next one.
    if (curSelectVipLv == 0) return;
    // The price is worked out again here, so a VIP level that changed while the question was open
    // counts.
    if (!Hero::Instance().GetIsMoneyEnough(kGold, GiftBoxPrice())) {
        RunHook(PromptPort::Get().PopPromptBubblingBox, DataManager::GetText4UI(kTextMoneyShort), true);
        return;
    }
    GameSession* session = GameSession::Instance();
    if (!session) return;
    // The level is copied because the static may already hold another choice when the reply
    // arrives.
    const uint32_t level = curSelectVipLv;
    session->SendVipStorageBuyVipBag(level, [self = plaf::Ref<yurk_VipTableForm>(this), level] {
        // The hero's record, the static number and the red dots are updated even if the window is
        // gone; only the widget work depends on `form`.
        if (const auto& vip = Hero::Instance().m_VipManager) vip->m_HasGetGifts.push_back(level);
        yurk_VipTableForm* form = self.Get();
        if (form) form->ResetBtn(level);
        curSelectVipLv = 0;
        RaiseVipRedDots();
        if (!form) return;
        // The menu is rebuilt without picking a level again: a new choice is needed first.
        if (CodeShare::UIItemGrid* grid = form->vipMenuGrid.Get()) grid->SelectIndex(-1);
        form->BuildMenu();
    });
}

void yurk_VipTableForm::OnClickChange() {
    GameSession* session = GameSession::Instance();
    plaf::Toggle* sw = toggle.Get();
    if (!session || !sw) return;
    // Sends the opposite of the present position but doesn't move the switch yet. It turns in the
    // reply callback, and the event is posted there whether or not the window still exists.
    session->SendChangeSelfVipShow(!sw->Value(), [self = plaf::Ref<yurk_VipTableForm>(this)] {
        if (yurk_VipTableForm* form = self.Get())
            if (plaf::Toggle* t = form->toggle.Get()) t->SetValue(!t->Value());
        MPEventManager::Post(MPETypes::UPDATE_VIP_STATE);
    });
}

void yurk_VipTableForm::OnClickToRecharge() { VipWindows::OpenRechargeTab(); }

void yurk_VipTableForm::LoadBenefitGridData() {
    mServiceGoods.clear();
    // The goods come from a global list of item type ids. An id with no prototype in the hero's
    // fixed store is left out, so without a store the grid is empty.
    for (uint32_t id : DataRules::GetGlobalValueU32Vals(global_value_Id::VIPPrivilegeBuyItemID))
        if (const shop_prototype* proto = ServicePrototype(id)) {
            auto record = std::make_shared<CodeShare::UIGameItemData>();
            record->pItem = Item::FakeFromItemTypeID(id, proto->itemCount);
            if (record->pItem) mServiceGoods.push_back(record);
        }
    if (CodeShare::UIItemGrid* grid = buyBenefitGrid.Get()) grid->DataProvider(&mServiceGoods);
}

void yurk_VipTableForm::OnClickBuyBenefit(CodeShare::UIItemSlot* cell) {
    const auto record = cell ? cell->GetItemData<CodeShare::UIGameItemData>() : nullptr;
    if (!record || !record->pItem) return;
    const shop_prototype* proto = ServicePrototype(record->pItem->GetItemTypeID());
    GameSession* session = GameSession::Instance();
    if (!proto || !session) return;
    CMsgBuyFixedShopItem request;
    // The server is sent the shop entry's own id, not the item type id that was used to find it.
    request.goodsId = proto->Id;
    request.count = 1;
    NetPacketPtr pck = NetPacket::New(CMsgBuyFixedShopItem::kOpcode);
    request.Write(*pck);
    // The reply's contents aren't read; whatever it says, the store lists are requested again and
    // the display follows from them.
    session->AsyncRPCInvoke(std::move(pck), [](NetBuffer&, bool) { RefreshSellLists(); });
}

void yurk_VipTableForm::OnMPEventHandler(const MPEventArgs& args) {
    TableForm::OnMPEventHandler(args);
    if (args.Type == MPETypes::RED_DOT_UPDATE) {
        TableForm::RefreshRedDot();
    } else if (args.Type == MPETypes::RefreshSpecialSellList) {
        // A new sell list affects several places, so the privilege list, the goods, the dots of
        // the menu cells and the general VIP dots are refreshed in turn.
        GetPrivilegeData();
        LoadBenefitGridData();
        if (CodeShare::UIItemGrid* grid = vipMenuGrid.Get())
            for (CodeShare::UIItemSlot* cell : grid->getComponentsInChildren(false)) cell->RefreshRedDot();
        RaiseVipRedDots();
    }
}

void yurk_VipTableForm::myOnAttrDataChanged(uint32_t attrId) {
    if (!VipProgress::IsVipAttr(attrId)) return;
    // The manager's cached level is brought up to date before the window is marked dirty, so that
    // code reading the manager afterwards sees the same level as the hero.
    VipProgress::CopyLevel();
    Dirty(true);
}

// Returns false for a name it doesn't handle, so the caller can tell that the message wasn't used.
// The names must match those the template sends.
bool yurk_VipTableForm::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnClickBuyVip") OnClickBuyVip();
    else if (message == "OnClickChange") OnClickChange();
    else if (message == "OnClickToRecharge") OnClickToRecharge();
    else if (message == "OnClickOPenBenefitView") OnClickOPenBenefitView();
    else if (message == "OnClickCloseBenefitView") plaf::SetActive(benefitView, false);
    else if (message == "OnClickOpenBenefitBuyView") plaf::SetActive(buyBenefitView, true);
    else if (message == "OnClickCloseBenefitBuyView") plaf::SetActive(buyBenefitView, false);
    else if (message == "OnClickClose") SafeClose();
    else return false;
    return true;
}

void yurk_VipTableForm::RaiseVipRedDots() { MPEventManager::Post(MPETypes::RD_REFRESH_VIP); }

bool yurk_VipTableForm::IsShowREDDOTBuyVip(uint32_t level) {
    const auto& vip = Hero::Instance().m_VipManager;
    if (vip && vip->HasGetVipGiftBox(level)) return true;
    // The second reason for a dot needs both a privilege to collect and a hero who has reached
    // this level.
    return CanGetPrivilegeCount != 0 && HeroVipLevel() >= static_cast<int64_t>(level);
}

bool yurk_VipTableForm::IsShowGetPrivilegeREDDOT() {
    return CanGetPrivilegeCount != 0 && HeroVipLevel() >= static_cast<int64_t>(curSelectVipLv);
}

// Needs the window to be on the form stack, because the chosen level has a meaning only while the
// window is in use.
bool yurk_VipTableForm::IsShowBuyVipREDDOT() {
    CodeShare::UIMainLayer* layer = CodeShare::UIMainLayer::Instance();
    const auto& vip = Hero::Instance().m_VipManager;
    return layer && layer->GetFormFromStack(CodeShare::FormType::FORM_TYPE_YURK_VIP_FORM) && vip &&
           vip->HasGetVipGiftBox(curSelectVipLv);
}

bool yurk_VipTableForm::IsShowVipRDInMainView() { return CheckHasGetVipGiftBox() || CanGetPrivilegeCount != 0; }

bool yurk_VipTableForm::CheckHasGetVipGiftBox() {
    const auto& vip = Hero::Instance().m_VipManager;
    if (!vip) return false;
    const uint32_t max = VipManager::MAX_VIP_LEVEL();
    for (uint32_t level = 1; level < max; ++level)
        if (vip->HasGetVipGiftBox(level)) return true;
    return false;
}

// Adds up how many VIP services the hero may still buy. The allowance depends on the VIP level and
// the number already bought comes from the store's stock record; goods that lack either are
// skipped.
uint32_t yurk_VipTableForm::GetTotalVipServiceCanBuyCount() {
    const zov_StoreMgr* store = Hero::Instance().store();
    if (!store) return 0;
    const int32_t vipLevel = std::max(HeroVipLevel(), 0);
    uint32_t total = 0;
    for (uint32_t id : DataRules::GetGlobalValueU32Vals(global_value_Id::VIPPrivilegeBuyItemID)) {
        const shop_prototype* proto = ServicePrototype(id);
        if (!proto || proto->vipGrowValue.empty()) continue;  // no grow value: nothing to add
        const stShopItemPtr goods = store->GetShopItemByShopProto(*proto);
        if (!goods) continue;
        // Levels beyond the list use its last entry: with values 1, 2, 3 and level 5, the index is
        // min(5, 2) = 2 and 3 are allowed. The list can't be empty here, or the subtraction would
        // wrap.
        const size_t at = std::min(static_cast<size_t>(vipLevel), proto->vipGrowValue.size() - 1);
        const uint32_t allowed = proto->vipGrowValue[at], bought = goods->m_shopStock.alreadyBuy();
        // With 3 allowed and 1 bought this adds 2. If more were bought than the present level
        // allows, it adds 0 instead of wrapping.
        total += allowed > bought ? allowed - bought : 0;
    }
    return total;
}
