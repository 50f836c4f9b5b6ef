/*
 * Requests the player's own trade history each time the view opens, sorts the reply newest first
 * and shows it in a grid. Each cell fills itself from its record in OnReset, including a rough age
 * of the trade. Choosing a cell opens a panel with the record's price parts and its full item
 * list. The reply and the grid selection both reach the view through a Ref that is tested before
 * use.
 */
#include "features/trade/auction/TradeBackRecordView.h"

#include <algorithm>

#include "app/AppTime.h"
#include "app/DateTime.h"
#include "app/StringBuilderManager.h"
#include "buffer/NetBuffer.h"
#include "data/DataManager.h"
#include "features/items/Item.h"
#include "features/trade/auction/AuctionViews.h"
#include "net/GameSession.h"
#include "platform/GameObject.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemGrid.h"

namespace {

constexpr uint32_t kTextBought = 835, kTextSold = 601, kTextNoRecord = 13730;
constexpr uint32_t kTextLongAgo = 13137, kTextDaysAgo = 13138, kTextHoursAgo = 13139, kTextMinutesAgo = 13140;
constexpr int64_t kTicksPerMinute = 60 * DateTime::kTicksPerSecond;
constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;

} // namespace

// Picks the largest unit that fits and drops the remainder: 90 minutes gives 0 days and 1 hour, so
// the hours text gets 1. From 31 days on, the text carries no number. Less than a minute counts as
// 1 minute, and so does a createTime later than now, because a negative span fails the day and
// hour tests and is raised to 1.
std::string TradeBackRecordItemSlot::TradeAge(int64_t createTime, int64_t now) {
    const int64_t span = DataManager::UnixTimeToDateTime(now).Ticks() - DataManager::UnixTimeToDateTime(createTime).Ticks();
    const int64_t days = span / DateTime::kTicksPerDay;
    if (days >= 31) return DataManager::GetText4UI(kTextLongAgo);
    if (days >= 1) return DataManager::GetText4UI(kTextDaysAgo, {days});
    const int64_t hours = span / kTicksPerHour;
    if (hours >= 1) return DataManager::GetText4UI(kTextHoursAgo, {hours});
    return DataManager::GetText4UI(kTextMinutesAgo, {std::max<int64_t>(span / kTicksPerMinute, 1)});
}

void TradeBackRecordItemSlot::OnReset() {
    UIItemSlot::OnReset();
    data = GetItemData<TradeBackHistoryItemData>();
    // A cell without a record stops here, after the base reset, and sets none of its own widgets.
    if (!data) return;
    item = AuctionEntry::StandingItem(data->itemList, 0, 0, true);
    const HistoryAuction& record = data->BaseData();
    plaf::SetText(tradeTypeLbl, DataManager::GetText4UI(record.isBuy ? kTextBought : kTextSold));
    if (item) {
        AuctionViews::ShowQualityAndIcon(*item, itemQuality, itemIcon);
        plaf::SetText(itemNumLbl, std::to_string(item->GetItemAmount()));
    }
    plaf::SetText(playerNameLbl, record.tradPersonName);
    // The sell type isn't read from the record but derived from how many items it holds.
    plaf::SetText(sellType, AuctionEntry::SellTypeLabel(data->itemList.size()));
    plaf::SetText(tradeTimeLbl, TradeAge(record.createTime, AppTime::RealServerTime()));
    plaf::SetText(goldCountLbl, std::to_string(record.price));
    plaf::SetText(blessGemCountLbl, std::to_string(record.blessingGemNum));
    plaf::SetText(soulGemCountLbl, std::to_string(record.soulGemNum));
}

void TradeBackRecordView::Awake() {
    TableForm::Awake();
    // The callback holds a Ref rather than a raw this, so a selection that finds the view gone
    // does nothing.
    const plaf::Ref<TradeBackRecordView> self(this);
    if (CodeShare::UIItemGrid* grid = itemGrid.Get())
        grid->_OnSelect = [self](CodeShare::UIItemSlot* cell) {
            if (TradeBackRecordView* view = self.Get()) view->OnSelectItem(cell);
        };
}

void TradeBackRecordView::OnOpen() {
    TableForm::OnOpen();
    SendGetSelfHistory();
}

void TradeBackRecordView::SendGetSelfHistory() {
    GameSession* session = GameSession::Instance();
    if (!session) return;
    const plaf::Ref<TradeBackRecordView> self(this);
    // The answer comes through a callback, so the view is looked up again then instead of being
    // assumed to be still there.
    session->SendGetTradeBackSelfHistoryData([self](NetBuffer& reply, int32_t err, bool) {
        if (TradeBackRecordView* view = self.Get()) view->OnHistoryReply(reply, err);
    });
}

// Newest first: times 100, 300, 200 become 300, 200, 100. The comparison must stay strict, as
// std::sort requires, so records with equal times have no fixed order. Both pointers are used
// untested and must not be null.
bool TradeBackRecordView::SortItemList(const std::shared_ptr<TradeBackHistoryItemData>& a,
                                       const std::shared_ptr<TradeBackHistoryItemData>& b) {
    return a->BaseData().createTime > b->BaseData().createTime;
}

void TradeBackRecordView::OnHistoryReply(NetBuffer& reply, int32_t err) {
    if (err != 0) return;
    std::vector<std::shared_ptr<TradeBackHistoryItemData>> records;
    // An error or an unreadable reply returns before any member is touched, so the earlier list
    // stays on show.
    if (!AuctionEntry::ReadHistory(reply, records)) return;
    std::sort(records.begin(), records.end(), SortItemList);
    itemList = std::move(records);
    // The grid is given the address of mShown, so this is a member and not a local that would end
    // with the call.
    mShown.assign(itemList.begin(), itemList.end());
    if (CodeShare::UIItemGrid* grid = itemGrid.Get()) grid->DataProvider(&mShown);
    // Tested on itemList because records has been moved from. The label is active only when there
    // is nothing to list.
    const bool empty = itemList.empty();
    plaf::SetText(isItemLbl, empty ? DataManager::GetText4UI(kTextNoRecord) : std::string());
    if (plaf::Label* label = isItemLbl.Get()) label->GetGameObject()->SetActive(empty);
}

void TradeBackRecordView::OnSelectItem(CodeShare::UIItemSlot* cell) {
    if (!cell) return;
    selectItem = cell->GetItemData<TradeBackHistoryItemData>();
    // A cell without a record clears the selection but leaves the panel as it was.
    if (!selectItem) return;
    plaf::SetActive(itemTipsPanel, true);
    const HistoryAuction& record = selectItem->BaseData();
    plaf::SetText(blessGemCountLbl, std::to_string(record.blessingGemNum));
    plaf::SetText(soulGemCountLbl, std::to_string(record.soulGemNum));
    plaf::SetText(goldCountLbl, std::to_string(record.price));
    // Replaces the items of the record chosen before, so the panel lists those of the current one
    // only.
    selectItemList.assign(selectItem->itemList.begin(), selectItem->itemList.end());
    if (CodeShare::UIItemGrid* grid = selectItemGrid.Get()) grid->DataProvider(&selectItemList);
}

void TradeBackRecordView::OnClickCloseItemTipsPanel() { plaf::SetActive(itemTipsPanel, false); }

bool TradeBackRecordView::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message != "OnClickCloseItemTipsPanel") return false;
    OnClickCloseItemTipsPanel();
    return true;
}
