/*
 * Runs two kinds of offer list on shared code: exchanging items for items, and buying at a
 * discount with currency. On a detail refresh the view fetches the parameters, unpacks how often
 * each offer was used, and builds rows holding the limits and what is left of them. A slot shows
 * its row, and on a click checks level, VIP, limits and payment before it sends the purchase. The
 * subclasses decide when the counts may be read, which row is made, how a cell is drawn and what
 * counts as being able to pay.
 */
#include "features/commerce/operating/zov_ExchangeItemView.h"

#include <algorithm>

#include "app/MPETypes.h"
#include "app/MPEventArgs.h"
#include "app/StringBuilderManager.h"
#include "data/DataManager.h"
#include "data/TextUnpacker.h"
#include "features/commerce/operating/OperatingViewSupport.h"
#include "features/items/Item.h"
#include "features/items/ItemStorage.h"
#include "net/GameSession.h"
#include "platform/GameObject.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/UIGameItemData.h"
#include "ui/UIItemGrid.h"
#include "world/Hero.h"

namespace {

// The old price of offer i is field 6 + i of the client parameters.
constexpr size_t kFirstOldPriceParam = 6;
constexpr uint32_t kDayLeftText = 8028, kTotalLeftText = 8029, kBothLeftText = 8030;
constexpr uint32_t kDayDoneText = 8034, kTotalDoneText = 8035;
constexpr uint32_t kLevelShortText = 8046, kVipShortText = 8047, kItemsShortText = 8070, kMoneyShortText = 8081;
constexpr uint32_t kOldPriceText = 8043, kPriceText = 8044, kDiscountText = 8045;

// What is left of a limit; a count above it leaves nothing.
uint32_t Left(uint32_t allowed, uint32_t bought) { return bought < allowed ? allowed - bought : 0; }

int32_t VipLevel() { return Hero::Instance().m_vipLv(); }

} // namespace

// --- the views ---

void OperatingOfferView::OnMPEventHandler(const MPEventArgs& args) {
    OperatingEventView::OnMPEventHandler(args);
    if (IsClosed() || args.Type != MPETypes::OPERATING_ACTIVITY_REFRESH_DETAIL) return;
    GetAcivityData();
    // The counts must be unpacked before the rows are built, since GetRewardData subtracts them
    // from the limits.
    GetUseData();
    GetRewardData();
}

void OperatingOfferView::GetAcivityData() {
    m_actvtParams = OperatingEventView::GetAcivityData() ? operatingData->Params<OperatingExchangeItem>() : nullptr;
}

void OperatingOfferView::GetUseData() {
    // Cleared before the early return, so counts of an earlier refresh do not survive when there
    // are none now.
    userData.rewardStatus.clear();
    if (!operatingData || operatingData->userData.empty() || !HasCounts(*operatingData)) return;
    TextUnpacker text(operatingData->userData);
    // Each record is a byte with the offer's position, then its count for the day and its total
    // count.
    while (!text.IsEmpty()) {
        // The position is kept so that a read which does not advance ends the loop instead of
        // repeating forever.
        const int32_t before = text.m_pos;
        const uint8_t offer = text.UnpackByte();
        RewardStatus status;
        status.dayNum = text.UnpackUInt32();
        status.totalNum = text.UnpackUInt32();
        if (text.m_pos == before) break;  // nothing readable is left
        // A later record for the same offer replaces the earlier one.
        userData.rewardStatus[offer] = status;
    }
}

void OperatingOfferView::GetRewardData() {
    if (!m_actvtParams || !operatingData) return;
    itemList.clear();
    const OperatingActivity& proto = operatingData->Proto();
    const auto& offers = m_actvtParams->rewardDataList;
    for (size_t i = 0; i < offers.size(); ++i) {
        auto row = NewRow(i);
        row->uniqueKey = uniqueKey;
        row->dayNum = offers[i].dayNum;
        row->totalNum = offers[i].totalNum;
        row->vipLvReq = offers[i].vipLvReq;
        // An offer without a record counts as unused, so its full limits remain.
        row->daySurplusNum = row->dayNum;
        row->totalSurplusNum = row->totalNum;
        row->lvLimit = proto.nPlayReqLevel;
        row->vipLimit = proto.nPlayReqVipLevel;
        row->sourceItems = offers[i].sourceItems.ToVector();
        row->rewardItems = offers[i].rewardItems.ToVector();
        // The keys are single bytes: position 256 would narrow to 0 and pick up the counts of
        // offer 0, so higher positions are treated as having no record.
        const auto bought = i <= UINT8_MAX ? userData.rewardStatus.find(static_cast<uint8_t>(i)) : userData.rewardStatus.end();
        if (bought != userData.rewardStatus.end()) {
            // A limit of 5 with 3 used leaves 2, and with 7 used leaves 0. A limit of 0 means
            // unlimited and also gives 0 here, so readers must test the limit before the
            // remainder.
            row->daySurplusNum = Left(row->dayNum, bought->second.dayNum);
            row->totalSurplusNum = Left(row->totalNum, bought->second.totalNum);
        }
        itemList.push_back(row);
    }
    ShowRows(false);
}

// Exchange counts are read only for a joined activity that has save data; otherwise each offer
// shows its full limits.
bool zov_ExchangeItemView::HasCounts(const OperatingData& activity) const {
    return activity.isJoin && !activity.saveData.empty();
}

std::shared_ptr<ExchangeItemData> zov_ExchangeItemView::NewRow(size_t) const { return std::make_shared<ExchangeItemData>(); }

// Discount offers need no such condition: GetUseData reads their counts whenever the user data is
// not empty.
bool zov_DiscountBuyView::HasCounts(const OperatingData&) const { return true; }

std::shared_ptr<DiscountBuyData> zov_DiscountBuyView::MakeRow(size_t offer) const {
    auto row = std::make_shared<DiscountBuyData>();
    // Capped before narrowing, because 4294967296 would otherwise become 0, which the cell takes
    // as having no old price.
    row->oldPrice = static_cast<uint32_t>(std::min<uint64_t>(ParamNumber(kFirstOldPriceParam + offer), UINT32_MAX));
    return row;
}

// --- the cells ---

void OperatingOfferSlot::OnReset() {
    UIItemSlot::OnReset();
    // This check also protects the GetItemData overrides, one of which uses the offer without
    // testing it.
    if (!Offer()) return;
    GetItemData();
    GetLimitData();
}

void OperatingOfferSlot::GetLimitData() {
    auto offer = Offer();
    if (!offer) return;
    // Button and lock are reset first because the cell may have shown a locked offer before.
    plaf::SetActive(getBtn, true);
    if (plaf::Label* lock = vipLimit.Get()) lock->GetGameObject()->SetActive(false);
    // This is the offer's own VIP requirement, which replaces the button with a lock text. The
    // activity's level and VIP limits are left to OnClickExchange, which answers with a prompt.
    if (offer->vipLvReq != 0 && VipLevel() < static_cast<int64_t>(offer->vipLvReq)) {
        plaf::SetActive(getBtn, false);
        if (plaf::Label* lock = vipLimit.Get()) lock->GetGameObject()->SetActive(true);
        plaf::SetText(vipLimit, DataManager::GetText4UI(VipLockText(), {FormatArg(offer->vipLvReq)}));
    }
    std::string left;
    if (offer->dayNum != 0 && offer->totalNum != 0)
        left = DataManager::GetText4UI(kBothLeftText, {FormatArg(offer->daySurplusNum), FormatArg(offer->totalSurplusNum)});
    else if (offer->dayNum != 0)
        left = DataManager::GetText4UI(kDayLeftText, {FormatArg(offer->daySurplusNum)});
    else if (offer->totalNum != 0)
        left = DataManager::GetText4UI(kTotalLeftText, {FormatArg(offer->totalSurplusNum)});
    // An offer without limits sets an empty text, which clears what a reused cell showed before.
    plaf::SetText(limit, left);
}

void OperatingOfferSlot::OnClickExchange() {
    auto offer = Offer();
    if (!offer) return;
    const Hero& hero = Hero::Instance();
    if (offer->lvLimit != 0 && hero.Level() < static_cast<int64_t>(offer->lvLimit)) return OperatingView::Prompt(kLevelShortText);
    if (offer->vipLimit != 0 && VipLevel() < static_cast<int64_t>(offer->vipLimit)) return OperatingView::Prompt(kVipShortText);
    const bool daily = offer->dayNum != 0, total = offer->totalNum != 0;
    // The total limit is tested before the daily one, so an offer that has used up both is
    // reported as finished for good and not just for today.
    if (total && offer->totalSurplusNum == 0) return OperatingView::Prompt(kTotalDoneText);
    if (daily && offer->daySurplusNum == 0) return OperatingView::Prompt(kDayDoneText);
    if (!CanPay(*offer)) return;
    // The cell's position is sent as the entry number, so the rows have to keep the order of the
    // offers, with none left out.
    if (GameSession* session = GameSession::Instance()) session->SendOperatingBuy(offer->uniqueKey, static_cast<uint32_t>(nIndex));
}

bool OperatingOfferSlot::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    if (message != "OnClickExchange") return UIItemSlot::ReceiveUiMessage(message, sender);
    OnClickExchange();
    return true;
}

void zov_ExchangeItemItemSlot::GetItemData() {
    auto offer = Offer();
    OperatingView::ShowItems(offer->rewardItems, rewardList, rewardGrid);
    // Required items that cannot be created are missing from the grid, but CanPay still asks for
    // them.
    sourceList.clear();
    for (const FItemInfo& entry : offer->sourceItems)
        if (auto item = Item::CreateGameItemData(entry.id, entry.num, false, true, static_cast<uint32_t>(-1)))
            sourceList.push_back(item);
    if (CodeShare::UIItemGrid* grid = sourceGrid.Get()) grid->DataProvider(&sourceList);
}

bool zov_ExchangeItemItemSlot::CanPay(const ExchangeItemData& offer) const {
    const ItemStorage* storage = Hero::Instance().GetItemStorage();
    for (const FItemInfo& entry : offer.sourceItems) {
        // Without a storage the hero counts as holding none, so an entry asking for at least one
        // fails.
        const uint32_t held = storage ? storage->GetItemAmount(entry.id, 0, static_cast<uint32_t>(-1)) : 0;
        if (held < entry.num) {
            // Returning at the first shortage gives one prompt however many items are short.
            OperatingView::Prompt(kItemsShortText);
            return false;
        }
    }
    return true;
}

void zov_DiscountBuyItemSlot::GetItemData() {
    // A row of another type gives null here, and the cell is left as it is.
    auto offer = std::dynamic_pointer_cast<DiscountBuyData>(Offer());
    if (!offer) return;
    // Only the first reward is shown; taking the smaller of 1 and the size keeps the range valid
    // for an empty list.
    const std::vector<FItemInfo> first(offer->rewardItems.begin(), offer->rewardItems.begin() + std::min<size_t>(1, offer->rewardItems.size()));
    OperatingView::ShowItems(first, rewardList, rewardGrid);
    if (offer->sourceItems.empty()) return;
    // The first source entry is the price shown; its id is a currency kind, not an item.
    const FItemInfo& price = offer->sourceItems.front();
    plaf::SetText(oldPrice, DataManager::GetText4UI(kOldPriceText, {FormatArg(offer->oldPrice)}));
    plaf::SetText(buyPrice, DataManager::GetText4UI(kPriceText, {FormatArg(price.num)}));
    // Tenths of the old price; without an old price there is no figure.
    std::string off;
    if (offer->oldPrice != 0) {
        // A price of 30 against an old price of 40 gives 7.5. The casts avoid integer division,
        // which would yield 0 for any price below the old one.
        const float tenths = static_cast<float>(price.num) / static_cast<float>(offer->oldPrice) * 10.0f;
        off = DataManager::GetText4UI(kDiscountText, {StringBuilderManager::FormatValue(FormatArg(tenths), "f1")});
    }
    // Set even when empty, so a figure from the cell's previous offer disappears.
    plaf::SetText(discount, off);
    const std::string icon = DataManager::GetChequeIconName(price.id);
    OperatingView::ShowSprite(moneyIcon1, icon);
    OperatingView::ShowSprite(moneyIcon2, icon);
}

bool zov_DiscountBuyItemSlot::CanPay(const ExchangeItemData& offer) const {
    const Hero& hero = Hero::Instance();
    // Every source entry is checked against its balance, although the cell displays only the
    // first; the prompt names the currency that falls short.
    for (const FItemInfo& entry : offer.sourceItems) {
        if (hero.GetCheque(entry.id) < static_cast<int64_t>(entry.num)) {
            OperatingView::PromptText(DataManager::GetText4UI(kMoneyShortText, {DataManager::GetChequeTypeName(entry.id)}));
            return false;
        }
    }
    return true;
}
