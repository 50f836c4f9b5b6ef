/*
 * Lists the activities that can be cleared for an item and the offers that extend the butler's
 * days. ActivityEventManagerView fills one grid from the activity rows that name a clear_use item
 * and the grid of the employ page from the butler offers. Each record points to its table row, and
 * the cells draw themselves from it together with the hero's bag, money and level. Clicks end in
 * ActivityMgr, which is told which activity to clear or which offer to unlock and how it is paid.
 */
#include "features/activities/views/ActivityButlerPage.h"

#include "app/MPETypes.h"
#include "app/MPEventArgs.h"
#include "app/StringBuilderManager.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/ObjectDef.h"
#include "data/rows/ActivityHallRows.h"
#include "data/rows/ItemRows.h"
#include "data/rows/VipWelfareRows.h"
#include "features/activities/ActivityMgr.h"
#include "features/activities/views/ActivityHallFrame.h"
#include "features/items/ItemStorage.h"
#include "features/items/rewards/yurk_RewardItemData.h"
#include "platform/GameObject.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemGrid.h"
#include "ui/text/ColorTools.h"
#include "world/Hero.h"

namespace {

// Without an item storage the count is 0 and ButlerBagHolds is false, so costs then show as not
// covered.
uint32_t ButlerBagCount(uint32_t itemType) {
    const ItemStorage* storage = Hero::Instance().GetItemStorage();
    return storage ? storage->GetItemAmount(itemType, 0, 0xFFFFFFFFu) : 0;
}

bool ButlerBagHolds(uint32_t itemType, uint32_t count) {
    const ItemStorage* storage = Hero::Instance().GetItemStorage();
    return storage && storage->IsItemEnough(itemType, count, 0);
}

void ButlerColouredText(const plaf::Ref<plaf::Label>& label, const std::string& text, bool green) {
    if (plaf::Label* l = label.Get()) {
        l->SetText(text);
        ColorTools::SetLabelColorGreenOrRed(l, green);
    }
}

} // namespace

// item decides how an offer is paid: the cell's cost check, display and unlock request all test
// it. It stays unset when cost_item is 0 or names an unknown item, and the offer is then treated
// as paid with money.
ActivityEventBuyManagerData::ActivityEventBuyManagerData(const activity_butler* row) : info(row) {
    if (row && row->cost_item != 0) item = DBMgr::Instance().tblItemPrototype->GetEntry(row->cost_item);
}

void ActivityEventManagerView::OnOpen() {
    TableForm::OnOpen();
    ActivityMgr::Instance().GetActivityData();
    plaf::SetActive(m_employPage, false);
}

void ActivityEventManagerView::OnReset() {
    TableForm::OnReset();
    if (CodeShare::UIItemGrid* grid = m_eventGrid.Get()) {
        CodeShare::UIItemDataList& list = grid->InitDataProvider();
        list.clear();
        // Activities without a clear_use item are left out here, as they have no clearing cost to
        // show.
        for (const auto& [id, row] : DBMgr::Instance().tblActivityPrototype->GetHashTable())
            if (row.clear_use != 0) list.push_back(std::make_shared<ActivityEventManagerData>(&row));
        // The notice is written in both cases: the empty text for an empty list, otherwise an
        // empty string that removes an earlier notice.
        if (m_notActivityTitle.Get()) plaf::SetText(m_notActivityTitle, list.empty() ? DataManager::GetText4UI(kEmptyText) : std::string());
        grid->DataProvider(&list);
        grid->ResetScrollViewPosition();
    }
    ResetText();
    ResetEmployPageData();
}

void ActivityEventManagerView::ResetText() {
    plaf::SetText(m_bottomTitle, DataManager::GetTextById(kBottomTitleText));
    plaf::SetText(m_bottomDes, DataManager::GetTextById(kBottomDesText));
    plaf::SetText(m_bottomInfo, std::string());
    // Built once for both labels, so the page and the employ page show the same number of days.
    const std::string days = DataManager::GetText4UI(kLeftDaysText, {ActivityMgr::Instance().ManagerLeftDays()});
    plaf::SetText(m_leftDays, days);
    plaf::SetText(m_employPage_leftDays, days);
    plaf::SetText(m_employPage_Info, std::string());
}

void ActivityEventManagerView::ResetEmployPageData() {
    CodeShare::UIItemGrid* grid = m_employPageGrid.Get();
    if (!grid) return;
    CodeShare::UIItemDataList& list = grid->InitDataProvider();
    list.clear();
    const auto& offers = DBMgr::Instance().tblActivityButler->GetSortTable();
    // The record keeps the address of the table's row, so At must be given the table itself and
    // not a copy.
    for (size_t i = 0; i < offers.size(); ++i) list.push_back(std::make_shared<ActivityEventBuyManagerData>(&offers.At(i)));
    grid->DataProvider(&list);
}

void ActivityEventManagerView::OnMPEventHandler(const MPEventArgs& args) {
    // A page that is not visible ignores the event; OnOpen calls GetActivityData when it is shown
    // again.
    if (GetGameObject()->ActiveInHierarchy() && args.Type == MPETypes::RefreshActivityData) Dirty(false);
}

void ActivityEventManagerView::OnClickOpenEmploy() {
    plaf::SetActive(m_employPage, true);
    ResetEmployPageData();
}

void ActivityEventManagerView::OnClickCloseEmploy() { plaf::SetActive(m_employPage, false); }

bool ActivityEventManagerView::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnClickOpenEmploy") OnClickOpenEmploy();
    else if (message == "OnClickCloseEmploy") OnClickCloseEmploy();
    else return false;
    return true;
}

uint32_t ActivityEventManagerSlot::BandedRewardItem(int32_t heroLevel) {
    struct Band {
        int32_t level;
        uint32_t item;
    };
    // Must stay in descending level order, because the loop returns the first band the hero
    // reaches. Level 85 fails 120, 100 and 90 and gets 1001781 from band 80; level 24 reaches none
    // and gives 0.
    static constexpr Band kBands[] = {{120, 1001784}, {100, 1001783}, {90, 1001782}, {80, 1001781},
                                      {70, 1001780},  {50, 1001779},  {25, 1001778}};
    for (const Band& band : kBands)
        if (heroLevel >= band.level) return band.item;
    return 0;
}

// Redraws the cell from its record: picture and title, clearing cost, remaining count and reward.
// A missing record or row ends it before anything is drawn.
void ActivityEventManagerSlot::OnReset() {
    UIItemSlot::OnReset();
    itemData = GetItemData<ActivityEventManagerData>();
    const activity_prototype* row = itemData ? itemData->activityInfo : nullptr;
    if (!row) return;
    if (row->clear_use == 0) {
        GetGameObject()->SetActive(false);
        return;
    }
    if (plaf::Sprite* pic = m_pic.Get()) DataManager::GetIconPath(row->picture, pic, true);
    plaf::SetText(m_lblTitle, DataManager::GetActivityName(row->id));
    const ItemPrototype* consumed = DBMgr::Instance().tblItemPrototype->GetEntry(row->clear_use);
    if (plaf::Sprite* icon = m_consumeIcon.Get(); icon && consumed) DataManager::GetIconPath(consumed->itemIconId, icon, true);
    // The label shows only the amount needed; the colour tells whether the bag covers it.
    ButlerColouredText(m_consumeCount, std::to_string(row->clear_use_num), ButlerBagCount(row->clear_use) >= row->clear_use_num);
    ActivityMgr& mgr = ActivityMgr::Instance();
    const uint32_t count = mgr.GetActivityCurCanDoCount(row->id);
    plaf::SetText(m_lblCanManage, DataManager::GetText4UI(kCanManageText, {count}));
    const vipservice* service = mgr.GetVipServiceTblInfo(row->id);
    // Without a service row the threshold is 0, which an unsigned count always meets, so the
    // object is shown.
    plaf::SetActive(m_objFull, count >= (service ? service->accu_count : 0));
    // Award rows are keyed by activity id times 100 plus difficulty: id 12 with difficulty 3 looks
    // up 1203, or 1200 when the manager has no such activity. Difficulties must stay below 100, or
    // the key runs into the next id.
    uint32_t key = row->id * 100;
    if (const ActivityMgr::Activity* activity = mgr.GetActivity(row->id)) key += activity->difficultyVal;
    // Cleared before the lookup, so a cell without an award row hands the grid an empty list and
    // not its former rewards.
    mRewards.clear();
    if (const activity_award* award = DBMgr::Instance().tblActivityAward->GetEntry(key)) {
        uint32_t item = award->ItemID;
        // This one award depends on the hero's level. Below the lowest band BandedRewardItem gives
        // 0 and the item from the table stays.
        if (award->id == kBandedAwardRow)
            if (const uint32_t banded = BandedRewardItem(Hero::Instance().GetLevel())) item = banded;
        auto reward = std::make_shared<yurk_RewardItemData>();
        reward->nItemId = item;
        reward->nCount = award->ItemNum;
        mRewards.push_back(reward);
    }
    if (CodeShare::UIItemGrid* grid = m_rewardGrid.Get()) {
        grid->DataProvider(&mRewards);
        grid->ResetScrollViewPosition();
    }
}

void ActivityEventManagerSlot::OnClickTrusteeship() {
    // The activity id itself serves as the VipServiceType value, so the two numberings must agree.
    if (itemData && itemData->activityInfo)
        ActivityMgr::Instance().WipeOutActivity(static_cast<VipServiceType>(itemData->activityInfo->id));
}

void ActivityEventManagerSlot::OnClickItem() {
    UIItemSlot::OnClickItem();
    if (itemData) tazo_ActivityView::ShowTips(itemData->activityInfo);
}

bool ActivityEventManagerSlot::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    // Messages other than its own go on to the base cell, whose answer is returned.
    if (message != "OnClickTrusteeship") return UIItemSlot::ReceiveUiMessage(message, sender);
    OnClickTrusteeship();
    return true;
}

void ActivityEventBuyManagerSlot::OnReset() {
    UIItemSlot::OnReset();
    mItemData = GetItemData<ActivityEventBuyManagerData>();
    if (!mItemData || !mItemData->info) return;
    // An offer the hero cannot pay for is displayed only if its row has show set to 1.
    if (!CheckIsEnough()) GetGameObject()->SetActive(mItemData->info->show == 1);
    if (mItemData->item) ShowUseItem();
    else ShowUseMoney();
}

bool ActivityEventBuyManagerSlot::CheckIsEnough() const {
    if (!mItemData || !mItemData->info) return false;
    const activity_butler& offer = *mItemData->info;
    if (mItemData->item) return ButlerBagCount(offer.cost_item) >= offer.cost_item_num;
    // The offer stores a cheque type, while GetMoney wants a currency, hence the conversion. The
    // price is widened to a signed 64-bit value for the comparison.
    const CurrencyType currency = ObjectDef::CHEQUE2CURRENCY(static_cast<ChequeType>(offer.COST_money));
    return Hero::Instance().GetMoney(currency) >= static_cast<int64_t>(offer.COST_money_value);
}

// Needs info and item to be set, which OnReset checks before the call. Each of the two show
// methods hides the other's cost block, so a reused cell does not show both prices.
void ActivityEventBuyManagerSlot::ShowUseItem() {
    const activity_butler& offer = *mItemData->info;
    plaf::SetActive(m_CostMoney, false);
    if (plaf::Sprite* icon = m_icon.Get()) DataManager::GetIconPath(mItemData->item->itemIconId, icon, true);
    plaf::SetText(m_name, DataManager::GetItemName(offer.cost_item));
    plaf::SetActive(m_CostItem, true);
    // Reads as owned/needed, for example 3/5. The colour comes from ButlerBagHolds, whereas
    // CheckIsEnough compares the count, so a change to the cost rule concerns both.
    ButlerColouredText(m_lblCostItem, StringBuilderManager::Format("{0}/{1}", ButlerBagCount(offer.cost_item), offer.cost_item_num),
                 ButlerBagHolds(offer.cost_item, offer.cost_item_num));
}

void ActivityEventBuyManagerSlot::ShowUseMoney() {
    const activity_butler& offer = *mItemData->info;
    plaf::SetActive(m_CostItem, false);
    if (plaf::Sprite* icon = m_icon.Get()) DataManager::GetIconPath(offer.picture_id, icon, true);
    // With no item to name, the offer is titled by the days it adds.
    plaf::SetText(m_name, DataManager::GetText4UI(kDaysText, {offer.add_time}));
    plaf::SetActive(m_CostMoney, true);
    if (plaf::Sprite* icon = m_CostMoneyIcon.Get())
        DataManager::SetChequeOrItemIcon(DataManager::GetChequeItemTypeID(offer.COST_money), icon, false);
    ButlerColouredText(m_lblCostMoney, std::to_string(offer.COST_money_value),
                 Hero::Instance().GetIsMoneyEnough(offer.COST_money, offer.COST_money_value));
}

void ActivityEventBuyManagerSlot::OnClickEmploy() {
    if (!mItemData || !mItemData->info) return;
    // Payment follows the same item test as the display, so the request matches the price the cell
    // shows.
    ActivityMgr::Instance().UnlockButler(mItemData->info->id, mItemData->item ? UnlockButlerType::ByItem : UnlockButlerType::ByMoney);
}

bool ActivityEventBuyManagerSlot::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    if (message != "OnClickEmploy") return UIItemSlot::ReceiveUiMessage(message, sender);
    OnClickEmploy();
    return true;
}
