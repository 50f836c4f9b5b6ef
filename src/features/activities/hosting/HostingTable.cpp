/*
 * Decides which hosting window is shown and exchanges hosting time, experience and purchases with
 * the server. AutoOpen is the centre: it chooses the offline summary while the last-activity stamp
 * is unset, or the online window once the hero has rested long enough and experience is arriving.
 * Server replies and packets only store spans and flags, which later AutoOpen passes act upon.
 * Much of that state is static, so it outlives a single window and ResetShared has to clear it.
 * tableFlip carries the next offline page from one pass to the next.
 */
#include "features/activities/hosting/HostingTable.h"

#include <algorithm>
#include <any>
#include <chrono>
#include <string_view>

#include "app/CTimeZoneMgr.h"
#include "app/GameTools.h"
#include "app/MPEventArgs.h"
#include "app/ServerValue.h"
#include "app/StringBuilderManager.h"
#include "buffer/NetBuffer.h"
#include "control/GameState.h"
#include "control/HeroController.h"
#include "data/DataManager.h"
#include "data/DataRules.h"
#include "data/rows/GlobalValueId.h"
#include "data/rows/MapRows.h"
#include "features/activities/hosting/HostingRequests.h"
#include "features/items/Item.h"
#include "features/items/ItemStorage.h"
#include "features/trade/store/stShopItem.h"
#include "features/trade/store/zov_StoreMgr.h"
#include "hud/PromptBoxMgr.h"
#include "hud/mainview/MainView.h"
#include "platform/ComponentFactory.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "ui/FormParamter.h"
#include "ui/FormType.h"
#include "ui/UIMainLayer.h"
#include "ui/UiClassFields.h"
#include "world/Hero.h"
#include "world/PathMoveComponent.h"

namespace {

constexpr uint32_t kNoStopMapType = 26;
constexpr uint32_t kItemTimeText = 2178;
constexpr float kItemTimePromptSeconds = 3.0f;
constexpr float kUseDelaySeconds = 0.1f;
constexpr uint32_t kGiftPackArg = 1003;

DateTime Now() { return CTimeZoneMgr::curTime(); }
// A server's duration (`field` of `message`) as a time span. Past a hundred years it counts as
// a hundred years, with a warning: the spans are added and compared in 100-ns ticks.
TimeSpan Seconds(uint64_t seconds, std::string_view message, std::string_view field) {
    // The limit is 3,153,600,000 seconds, or about 3.2e16 ticks of 100 ns. That is far below the
    // 9.2e18 a signed 64-bit count can hold, so sums of several spans cannot overflow.
    constexpr uint64_t kLongest = 100ull * 365 * 24 * 3600;
    return TimeSpanOfSeconds(static_cast<int64_t>(servervalue::AtMost<uint64_t>(seconds, kLongest, message, field)));
}
constexpr std::string_view kOnlineInfoReply = "reply to CMSG_GET_HOSTING_TIME_INFO";
constexpr std::string_view kOfflineInfo = "SMSG_HOSTING_OFFLINE_INFO";
constexpr std::string_view kRewardReply = "reply to CMSG_HOSTING_OFFLINE_REWARD";
// The next u64 of the buffer, or 0 when fewer than eight bytes are left.
uint64_t U64OrZero(NetBuffer& buffer) { return buffer.ReadableSize() >= 8 ? buffer.Read<uint64_t>() : 0; }

} // namespace

bool HostingTable::tableOpen = false;
HostingTable::WINDTYPE HostingTable::opt_windtype = HostingTable::WINDTYPE::NONE;
TimeSpan HostingTable::tim_offlineLogout{};
TimeSpan HostingTable::tim_offlineValid{};
std::vector<TimeSpan> HostingTable::tim_itemHave;
const TimeSpan HostingTable::tim_interval = std::chrono::minutes(5);
const TimeSpan HostingTable::ini_timspOnlineStart = std::chrono::seconds(6);
const TimeSpan HostingTable::ini_timspOnlineStop = std::chrono::seconds(2);
const TimeSpan HostingTable::ini_timspOnlineInfo = std::chrono::seconds(5);
bool HostingTable::opt_expOnlineShowSum = true;
uint64_t HostingTable::expOnline = 0;
DateTime HostingTable::buf_lastActTime;
uint16_t HostingTable::pas_mapid = 0;
bool HostingTable::pas_mapSafe = false;
// The default value means that no query is due. Any other value is the moment from which
// CheckOnline waits ini_timspOnlineInfo before it asks the server.
DateTime HostingTable::tim_getInfoOnline;
bool HostingTable::needRefreshOnlineInfo = false;
std::vector<uint32_t> HostingTable::ID_itemHost;

// Static state survives the window, so it is put back to its starting values here. A new static
// member has to be added to this list as well, or its old value carries over.
void HostingTable::ResetShared() {
    tableOpen = false;
    opt_windtype = WINDTYPE::NONE;
    tim_offlineLogout = tim_offlineValid = TimeSpan{};
    tim_itemHave.clear();
    opt_expOnlineShowSum = true;
    expOnline = 0;
    buf_lastActTime = DateTime();
    pas_mapid = 0;
    pas_mapSafe = false;
    tim_getInfoOnline = DateTime();
    needRefreshOnlineInfo = false;
    ID_itemHost.clear();
}

void HostingTable::lastActTime(DateTime time) {
    // The stamp only moves forward, so a late call with an older time cannot shorten the rest
    // period. It also means that this setter cannot bring back the unset state that AutoOpen tests
    // for.
    if (time > buf_lastActTime) buf_lastActTime = time;
}

void HostingTable::TimeStampSetNow() { lastActTime(Now()); }

bool HostingTable::isAwake() const {
    return !m_offline.lblUse.empty() && !m_offline.lblRem.empty() && !m_offline.lblExp.empty();
}

// ---- the decision

bool HostingTable::AutoOpen(bool buttonWhenClosed) {
    tableOpen = false;
    // An unset stamp selects the offline pages: the one named by tableFlip, or the summary when
    // none is named. The window must be awake, since the summary is written into its row labels.
    if (lastActTime() == DateTime() && isAwake()) {
        tableOpen = true;
        opt_windtype = tableFlip != WINDTYPE::NONE ? tableFlip : WINDTYPE::OFFLINE;
    } else {
        // The order of the tests matters, because the later ones have side effects. isResting
        // restamps the activity time when the hero is busy, and CheckOnline may send requests.
        // With a stamp of 10:00:00, nothing more is tested at 10:04:00; if the hero is found
        // moving at 10:05:01, the stamp becomes 10:05:01 and another five minutes must pass.
        if (Now() - lastActTime() > tim_interval && isResting() && CheckOnline()) {
            tableOpen = true;
            opt_windtype = WINDTYPE::HOSTING;
        }
        tableFlip = WINDTYPE::NONE;
    }
    ReOpen(tableOpen ? opt_windtype : WINDTYPE::NONE, tableOpen || buttonWhenClosed);
    // Experience other than zero means that online hosting has been running, so the server is told
    // to stop as soon as the window is not to be open. Repeated passes are held back by the
    // interval inside the call.
    if (!tableOpen && expOnline != 0) MSG_HostingOnlineStop();
    // Without valid time left there is nothing to show. The call also stamps tim_getInfoOnline,
    // which makes CheckOnline ask for fresh times later.
    if (tim_offlineValid <= TimeSpan{}) SafeCloseTop();
    return tableOpen;
}

bool HostingTable::isResting() {
    const bool safe = isSafeMap(GameState::Instance().InstanceGuid.MAPID());
    HeroController* hero = HeroController::Local();
    const bool normal = hero && hero->IsPlayerInNormalState();
    const bool casting = hero && hero->IsCastingSpell(true);
    const bool moving = Hero::Instance().GetPathMoveComponent().IsMoving();
    const bool idle = safe && normal && !casting;
    // This is more than a query: any activity found here restarts the rest period that AutoOpen
    // measures.
    if (!idle || moving) TimeStampSetNow();
    return idle && !moving;
}

bool HostingTable::isSafeMap(uint16_t mapid) {
    // The last answer is cached for one map, so the city list is searched only when the map
    // changes. In the starting state map 0 counts as not safe without a search.
    if (mapid == pas_mapid) return pas_mapSafe;
    const std::vector<uint32_t> maps = DataRules::GetGlobalValueU32Vals(global_value_Id::MainCityMapID);
    pas_mapSafe = std::find(maps.begin(), maps.end(), uint32_t{mapid}) != maps.end();
    pas_mapid = mapid;
    return pas_mapSafe;
}

bool HostingTable::CheckOnline() {
    // Three steps lead to a true result over several passes: the times are queried, a start is
    // requested once the reply allows hosting, and MSG_HostingRunning then brings the first
    // experience. Until that arrives expOnline stays 0 and the online window stays closed.
    if (tim_getInfoOnline != DateTime() && Now() - tim_getInfoOnline > ini_timspOnlineInfo) RPC_GetInfoOnline();
    if (isCanHost && expOnline == 0) RPC_HostingOnlineStart();
    if (needRefreshOnlineInfo) RefreshOnlineInfo();
    return expOnline != 0;
}

void HostingTable::SafeCloseTop() {
    CodeShare::UIMainLayer* main = CodeShare::UIMainLayer::Instance();
    if (main && main->TopForm() == this) SafeClose();
    // Stamped whether or not the window was on top, so the next query is due ini_timspOnlineInfo
    // from now.
    tim_getInfoOnline = Now();
}

// ---- online hosting

void HostingTable::RPC_GetInfoOnline() {
    // One query at a time: CheckOnline can run every frame, and the lock holds until a reply or an
    // error comes in.
    if (lock_getInfoOnline) return;
    lock_getInfoOnline = true;
    plaf::Ref<HostingTable> self(this);
    HostingRequests::SendGetHostingTimeInfo([self](NetBuffer& reply, int32_t err, bool) {
        // The window may be gone when the reply arrives, so it is looked up again through the
        // reference. The lock is a member and needs no release in that case.
        HostingTable* table = self.Get();
        if (!table) return;
        if (err != 0) {
            table->lock_getInfoOnline = false;
            // After an error the stamp is set to now, which arms another try after five seconds.
            // Success clears it below, so no further query is due.
            tim_getInfoOnline = Now();
            return;
        }
        std::vector<TimeSpan> items;
        bool validHost = false, itemHost = false;
        // The number of time labels decides how many values are read: the first is the valid time,
        // the rest belong to the items. With three labels and the values 3600, 0 and 600, the
        // valid time is one hour, the items hold 0 and 600 seconds, and hosting is possible.
        for (size_t i = 0; i < table->m_left.lblTime.size(); ++i) {
            const uint64_t value = U64OrZero(reply);
            if (i == 0) {
                tim_offlineValid = Seconds(value, kOnlineInfoReply, "valid time");
                validHost = value > 0;
            } else {
                items.push_back(Seconds(value, kOnlineInfoReply, "item time"));
                itemHost = itemHost || value > 0;
            }
        }
        // Hosting needs both valid time and at least one item with time left; either alone is not
        // enough.
        table->isCanHost = validHost && itemHost;
        table->lock_getInfoOnline = false;
        tim_getInfoOnline = DateTime();
        tim_itemHave = std::move(items);
        needRefreshOnlineInfo = true;
    });
}

void HostingTable::RPC_HostingOnlineStart() {
    // Two limits apply: no second request while one is unanswered, and at least six seconds
    // between sends, counted from the sending and not from the reply.
    if (lock_hostingOnlineStart || Now() - tim_hostingOnlineStart < ini_timspOnlineStart) return;
    lock_hostingOnlineStart = true;
    tim_hostingOnlineStart = Now();
    plaf::Ref<HostingTable> self(this);
    HostingRequests::SendHostingOnlineStart([self](NetBuffer& reply, int32_t err, bool) {
        HostingTable* table = self.Get();
        if (!table) return;
        // A refusal by the server clears isCanHost, so CheckOnline stops asking until a new time
        // reply sets it again. A time-out or disconnection leaves the flag set, and the start is
        // tried again once the interval is over.
        if (err == 0 && reply.ReadableSize() >= 4 && reply.Read<int32_t>() != 0) table->isCanHost = false;
        table->lock_hostingOnlineStart = false;
    });
}

void HostingTable::MSG_HostingOnlineStop() {
    if (Now() - tim_hostingOnlineStop < ini_timspOnlineStop) return;
    // Stamped before the map is tested, so the two-second interval also runs when nothing is sent
    // because the map is absent or of the exempt type.
    tim_hostingOnlineStop = Now();
    const MapInfo* map = GameState::Instance().MapInfo;
    if (map && map->type != kNoStopMapType) HostingRequests::SendHostingOnlineStop();
}

// With the flag set, reports of 100 and then 50 give 150; without it, the latest report replaces
// the earlier one and gives 50.
void HostingTable::MSG_HostingRunning(uint64_t getExp) { expOnline = opt_expOnlineShowSum ? expOnline + getExp : getExp; }

// ---- the offline summary and its claim

void HostingTable::MSG_SetInfoOffline(NetBuffer* packet) {
    if (!packet) return;
    TimeStampSet0();
    ResetPanelOffline();
    tableFlip = WINDTYPE::NONE;
    tim_offlineLogout = Seconds(U64OrZero(*packet), kOfflineInfo, "logout time");
    // The value is dropped, but the read must stay: it moves the buffer on to the valid time.
    U64OrZero(*packet);  // not used
    tim_offlineValid = Seconds(U64OrZero(*packet), kOfflineInfo, "valid time");
    const uint64_t experience = U64OrZero(*packet);
    SetOfflineTotals(experience);
    // The smallest of the three label lists bounds the rows, so that no index runs past any of
    // them. Without a panel three rows are still read, which keeps the item times available.
    const size_t rows = m_offline.panel.Get() ? std::min({m_offline.lblUse.size(), m_offline.lblRem.size(), m_offline.lblExp.size()}) : 3;
    std::vector<TimeSpan> left;
    // Rows arrive last first. With three rows, the first triple belongs to row 2 and the last to
    // row 0, so the collected times are reversed afterwards to put row 0 at index 0.
    for (size_t k = rows; k-- > 0;) {
        const uint64_t used = U64OrZero(*packet);
        const uint64_t remaining = U64OrZero(*packet);
        const uint64_t rowExp = U64OrZero(*packet);
        SetOfflineRow(k, used, remaining, rowExp);
        left.push_back(Seconds(remaining, kOfflineInfo, "item time left"));
    }
    std::reverse(left.begin(), left.end());
    tim_itemHave = std::move(left);
    // With no experience there is nothing to claim, so the summary is skipped. If no valid time is
    // left either, stamping the activity time takes AutoOpen off its offline branch; otherwise the
    // remaining-time page is chosen directly.
    if (experience == 0) {
        if (tim_offlineValid <= TimeSpan{}) {
            tableOpen = false;
            TimeStampSetNow();
        } else if (tim_offlineLogout > TimeSpan{}) {
            tableFlip = WINDTYPE::REMAIN;
        }
    }
    lock_getInfoOnline = false;
    tim_getInfoOnline = DateTime();
    // A new offline summary starts a new count of online experience, which also keeps AutoOpen
    // from sending a stop for the old one.
    expOnline = 0;
    if (ID_itemHost.empty()) RequestStoreLists();
}

void HostingTable::OnClick_OfflineGetExp() {
    RPC_GetReward();
    // The claim is asynchronous, so this test uses the spans held at the time of the click.
    // Setting tableFlip does not switch the page by itself; the next AutoOpen pass does.
    if (tim_offlineLogout > TimeSpan{} && tim_offlineValid > TimeSpan{}) {
        tableFlip = WINDTYPE::REMAIN;
    } else {
        tableFlip = WINDTYPE::NONE;
        TimeStampSetNow();
        SafeCloseTop();
    }
}

void HostingTable::RPC_GetReward() {
    HostingRequests::SendHostingOfflineReward([](NetBuffer& reply, int32_t err, bool) {
        // The checks depend on their order, because each read consumes bytes: four for the result,
        // then sixteen must remain for the two spans. The callback touches static members only, so
        // it needs no reference to the window.
        if (err != 0 || reply.ReadableSize() < 4 || reply.Read<uint32_t>() != 0 || reply.ReadableSize() < 16) return;
        tim_offlineLogout = Seconds(reply.Read<uint64_t>(), kRewardReply, "logout time");
        tim_offlineValid = Seconds(reply.Read<uint64_t>(), kRewardReply, "valid time");
    });
}

// Time can be covered only as far as both spans reach: ten hours logged out with four hours valid
// leave four hours to cover.
TimeSpan HostingTable::TimeToCover() { return std::min(tim_offlineLogout, tim_offlineValid); }

void HostingTable::MSG_AddItemTime(NetBuffer& packet) {
    const uint32_t row = packet.Read<uint32_t>();
    const TimeSpan added = Seconds(packet.Read<uint32_t>(), "SMSG_HOSTING_ADD_ITEM_TIME", "added time");
    // Added time that fits into the span to cover is claimed at once. Anything beyond it leads to
    // a prompt naming the surplus: five hours added against four to cover shows one hour.
    if (added <= TimeToCover()) {
        RPC_GetReward();
        return;
    }
    if (ID_itemHost.empty()) ResetItemIDOnly();
    if (ID_itemHost.empty()) return;
    // The row number comes from the server, so it is checked against the list before it is used as
    // an index.
    if (row >= ID_itemHost.size()) {
        plaf::Log::Warning("hosting: item time for row " + std::to_string(row) + " beyond the " +
                           std::to_string(ID_itemHost.size()) + " hosting items");
        return;
    }
    const std::shared_ptr<Item> item = Item::FakeFromItemTypeID(ID_itemHost[row], 1, 0);
    const std::string time = GameTools::GetTimeDesByTimeSpan(added - TimeToCover(), -1, -9, 2, false, true);
    PromptBoxMgr::PopPromptMsgBox(
        StringBuilderManager::Format(DataManager::GetText4UI(kItemTimeText), time, item ? item->GetName() : std::string()),
        kItemTimePromptSeconds, nullptr);
}

void HostingTable::ResetItemIDOnly() {
    if (!ID_itemHost.empty()) return;
    const std::vector<uint32_t> ids = DataRules::GetGlobalValueU32Vals(global_value_Id::ItemAddGoodsID);
    const size_t rows = ItemRows();
    // A list that does not match the number of rows is not used. ID_itemHost then stays empty, and
    // a later call tries again.
    if (ids.size() != rows) return;
    std::vector<uint32_t> collected;
    // The ids are kept in the order in which the walk over the store meets them, and
    // MSG_AddItemTime indexes them in that order. The walk ends as soon as there is one for each
    // row.
    WalkNormalGoods([&](const stShopItemPtr& entry) {
        for (uint32_t id : ids)
            if (id == entry->m_itemId) collected.push_back(id);
        return collected.size() >= rows;
    });
    if (!collected.empty()) ID_itemHost = std::move(collected);
}

void HostingTable::WalkNormalGoods(const std::function<bool(const stShopItemPtr&)>& visit) {
    zov_StoreMgr* store = Hero::Instance().store();
    if (!store) return;
    for (const auto& [type, table] : store->m_fixedStore.m_selfNormalSellData)
        for (const auto& [subType, goods] : table.Entries())
            for (const stShopItemPtr& entry : goods)
                if (entry && visit(entry)) return;
}

void HostingTable::RequestStoreLists() {
    if (zov_StoreMgr* store = Hero::Instance().store()) store->RefreshStoreItem();
}

// ---- after a purchase

void HostingTable::UseItemAfterBuy(const std::shared_ptr<ITEMUSENEED>& obj) {
    if (!obj || obj->itemneed == 0 || obj->itemid == 0) return;
    // Copied by value, because the call below runs later and the caller's shared object may have
    // changed by then.
    const ITEMUSENEED need = *obj;
    Invoke("UseItemInvoke", kUseDelaySeconds, [this, need] { UseItemInvoke(need); });
}

void HostingTable::UseItemInvoke(ITEMUSENEED need) {
    ItemStorage* storage = Hero::Instance().GetItemStorage();
    if (!storage) return;
    for (const auto& item : storage->GetItemsByTypeId(ItemSlotType::ItemSlotBagType, need.itemid)) {
        if (!item) continue;
        // The need is spread over the stacks in the bag. For a need of 5 and stacks of 3 and 4,
        // the first gives 3 and the second 2, and the loop ends. If the bag holds fewer, all of
        // them are used and the rest of the need is dropped.
        const uint32_t n = std::min(item->GetOverlap(), need.itemneed);
        ItemStorage::UseItem(item->GetItemSlot(), n);
        need.itemneed -= n;
        if (need.itemneed == 0) break;
    }
}

void HostingTable::ItemForceBuy() {
    CodeShare::UIMainLayer* main = CodeShare::UIMainLayer::Instance();
    if (!main) return;
    const CodeShare::Form* top = main->TopForm();
    // With the recharge form already on top, the gift form is not pushed over it.
    if (top && top->GetFormType() == CodeShare::FormType::FORM_TYPE_RECHARGE) return;
    main->PushForm("zov_GiftBagSetMealForm", std::make_shared<CodeShare::FormParamter>(kGiftPackArg));
}

// ---- the buttons and the window's life

void HostingTable::OnClick_HostingEnd() {
    tableOpen = false;
    // Fresh activity makes the next AutoOpen pass fail its rest test. That pass then also sends
    // the stop if experience has been arriving.
    TimeStampSetNow();
}

void HostingTable::OnClose_OfflineHosting() {
    TimeStampSetNow();
    SafeCloseTop();
}

void HostingTable::Awake() {
    CodeShare::TableForm::Awake();
    tableFlip = WINDTYPE::NONE;
    RequestStoreLists();
    ResetPanelOffline();
    LoadText2UI();
}

void HostingTable::OnFrame() {
    CodeShare::TableForm::OnFrame();
    // Frames drive the decision only while no main view exists and this window is on top.
    if (MainView::Instance() || !isAwake()) return;
    CodeShare::UIMainLayer* main = CodeShare::UIMainLayer::Instance();
    if (main && main->TopForm() == this) AutoOpen();
}

void HostingTable::OnEnabled() {
    CodeShare::TableForm::OnEnabled();
    RequestStoreLists();
}

void HostingTable::SetupArg(const CodeShare::FormParamterPtr& p) {
    CodeShare::TableForm::SetupArg(p);
    if (!p) return;
    // The pointer form of any_cast gives null for another type instead of throwing, so a form
    // opened with a different argument simply skips the offline summary.
    if (const auto* packet = std::any_cast<std::shared_ptr<NetBuffer>>(&p->mArg0); packet && *packet) MSG_SetInfoOffline(packet->get());
}

void HostingTable::OnMPEventHandler(const MPEventArgs& args) {
    // The purchase rows are built from the store's goods, so they are renewed when the normal sell
    // list has been refreshed, before the base class sees the event.
    if (args.Type == MPETypes::RefreshNormalSellList) ResetRemainArr();
    CodeShare::TableForm::OnMPEventHandler(args);
}

bool HostingTable::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnClick_1ButtonHosting") OnClick_1ButtonHosting();
    else if (message == "OnClose_Hosting") OnClose_Hosting();
    else if (message == "OnClick_HostingEnd") OnClick_HostingEnd();
    else if (message == "OnClick_OfflineGetExp") OnClick_OfflineGetExp();
    else if (message == "OnClose_OfflineHosting") OnClose_OfflineHosting();
    else if (message == "OnClose_RemainHost") OnClose_RemainHost();
    else return false;
    return true;
}

void HostingTable::Register(plaf::ComponentFactory& factory) {
    using LabelRefs = std::vector<plaf::Ref<plaf::Label>>;
    using ObjectRefs = std::vector<plaf::Ref<plaf::GameObject>>;
    using ObjectRef = plaf::Ref<plaf::GameObject>;
    using LabelRef = plaf::Ref<plaf::Label>;
    // The strings registered here are the keys under which the template stores its values, so
    // renaming a member must not change its key.
    auto b = factory.Register<HostingTable>("HostingTable");
    CodeShare::TableFormFields(b);
    // A nested reference of a panel record, as "<panel>.<field>" in the template.
#define HOSTING_PANEL_FIELD(Type, panel, field) \
    b.Property<Type>(#panel "." #field, [](const HostingTable& t) { return t.panel.field; }, \
                     [](HostingTable& t, Type v) { t.panel.field = std::move(v); })
    HOSTING_PANEL_FIELD(ObjectRef, m_left, panel);
    HOSTING_PANEL_FIELD(LabelRefs, m_left, lblTime);
    HOSTING_PANEL_FIELD(LabelRef, m_left, lblExp);
    HOSTING_PANEL_FIELD(ObjectRef, m_offline, panel);
    HOSTING_PANEL_FIELD(LabelRefs, m_offline, lblTotalInfo);
    HOSTING_PANEL_FIELD(LabelRefs, m_offline, lblTotalChange);
    HOSTING_PANEL_FIELD(ObjectRef, m_remain, panel);
    HOSTING_PANEL_FIELD(LabelRefs, m_remain, lblTop);
    HOSTING_PANEL_FIELD(LabelRef, m_remain, lblText);
    HOSTING_PANEL_FIELD(LabelRef, m_remain, lblDesc);
#undef HOSTING_PANEL_FIELD
    // Written out by hand because the key ends in a C++ keyword: the member has to be called
    // templates, while the macro uses one name for both.
    b.Property<ObjectRefs>("m_offline.template", [](const HostingTable& t) { return t.m_offline.templates; },
                           [](HostingTable& t, ObjectRefs v) { t.m_offline.templates = std::move(v); });
    // The purchase rows: one template object each.
    b.Property<ObjectRefs>(
        "m_remain.arrPair",
        [](const HostingTable& t) {
            ObjectRefs rows;
            for (const auto& row : t.m_remain.arrPair) rows.push_back(row->templete);
            return rows;
        },
        [](HostingTable& t, ObjectRefs v) {
            // Setting the property discards the old rows and creates new ones, held by unique_ptr
            // because a row cannot be copied. They receive only their template here; labels and
            // goods stay empty until Init runs on each row.
            t.m_remain.arrPair.clear();
            for (auto& templete : v) {
                t.m_remain.arrPair.push_back(std::make_unique<HostingTable_RemainPair>());
                t.m_remain.arrPair.back()->templete = std::move(templete);
            }
        });
    b.Field("m_hosting", &HostingTable::m_hosting)
        .Field("m_background", &HostingTable::m_background)
        .Field("btn_1ButtonHosting", &HostingTable::btn_1ButtonHosting);
}
