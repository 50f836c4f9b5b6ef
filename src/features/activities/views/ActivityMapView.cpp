/*
 * Shows a list of replicas and, for the selected one, its level bands, opening times and rewards.
 * The list is built once at creation from two global value rows; each selection then refills the
 * detail grids and stores the activity id. The go button acts on that id by joining, running to an
 * NPC or teleporting, and closes the form. The join path also needs the raw opening times left by
 * the selection, so a replica has to be selected first.
 */
#include "features/activities/views/ActivityMapView.h"

#include <charconv>
#include <memory>
#include <optional>

#include "app/CTimeZoneMgr.h"
#include "app/MPETypes.h"
#include "app/MPEventArgs.h"
#include "control/HeroController.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/ports/GameStatePort.h"
#include "data/rows/ActivityHallRows.h"
#include "data/rows/SpawnRows.h"
#include "data/rows/SystemRows.h"
#include "features/activities/ActivityMgr.h"
#include "features/activities/views/InstanceCells.h"
#include "features/items/Item.h"
#include "hud/PromptBoxMgr.h"
#include "net/GameSession.h"
#include "platform/GameObject.h"
#include "platform/HookSlot.h"
#include "platform/ui/RefSetters.h"
#include "ui/UIGameItemData.h"
#include "ui/UIItemGrid.h"
#include "world/Hero.h"

namespace {

// The address of the list is handed to the grid, hence the member lists. The scroll reset keeps a
// new selection from starting at the offset of the previous one.
void BindList(const plaf::Ref<CodeShare::UIItemGrid>& grid, CodeShare::UIItemDataList& list) {
    if (CodeShare::UIItemGrid* g = grid.Get()) {
        g->DataProvider(&list);
        g->ResetScrollViewPosition();
    }
}

// Minutes since midnight of an "hh:mm[:ss]" text; nullopt when it does not start so.
std::optional<int32_t> MinuteOfDay(std::string_view text) {
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    int32_t hour = 0;
    int32_t minute = 0;
    const char* hourEnd = text.data() + colon;
    // Parsing has to stop exactly at the colon, so text such as 2x:30 is rejected. 20:55 gives 20
    // * 60 + 55 = 1255.
    if (std::from_chars(text.data(), hourEnd, hour).ptr != hourEnd) return std::nullopt;
    const std::string_view rest = text.substr(colon + 1);
    // Reads just the leading digits after the colon, so a seconds part is ignored.
    const auto [ptr, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), minute);
    if (ec != std::errc() || ptr == rest.data() || hour < 0 || minute < 0 || minute > 59) return std::nullopt;
    return hour * 60 + minute;
}

// Field `index` of a "," list as unsigned decimal seconds; nullopt when missing or not a number.
std::optional<uint32_t> Field(std::string_view text, size_t index) {
    // Each pass drops one field and its comma. For 300,600,900 and index 1, the text becomes
    // 600,900 and the cut below leaves 600.
    for (size_t i = 0; i < index; ++i) {
        const size_t comma = text.find(',');
        if (comma == std::string_view::npos) return std::nullopt;
        text.remove_prefix(comma + 1);
    }
    text = text.substr(0, text.find(','));
    uint32_t value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole field must be digits: a sign, a space or a trailing letter makes it invalid, since
    // from_chars skips no whitespace.
    if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

} // namespace

void ActivityMapView::Awake() {
    TableForm::Awake();
    InitAllCalenderData();
}

void ActivityMapView::OnDestroyed() {
    // Detaches the handler before the base class tears the form down, so the grid no longer calls
    // into it.
    if (CodeShare::UIItemGrid* grid = copyGrid.Get()) grid->_OnSelect = nullptr;
    TableForm::OnDestroyed();
}

void ActivityMapView::InitAllCalenderData() {
    allData.clear();
    const auto& values = *DBMgr::Instance().tblGlobalValue;
    const GlobalValue* services = values.GetEntry(kReplicaEnumeration);
    const GlobalValue* activities = values.GetEntry(kReplicaType);
    if (services) {
        for (size_t i = 0; i < services->u32Vals.size(); ++i) {
            // The two rows are parallel lists, and the services row sets the count. Where the
            // activities row is shorter or absent, the activity id is 0: services 2 and 6 with
            // activities 11 give the pairs (11, 2) and (0, 6).
            const uint32_t activity = activities && i < activities->u32Vals.size() ? activities->u32Vals[i] : 0;
            allData.push_back(std::make_shared<ReplicaData>(activity, services->u32Vals[i]));
        }
    }
    ListenToSelection();
}

// Set again at every open: the list's field may be bound only after the creation hook ran.
void ActivityMapView::ListenToSelection() {
    if (CodeShare::UIItemGrid* grid = copyGrid.Get()) {
        plaf::Ref<ActivityMapView> self = this;
        grid->_OnSelect = [self](CodeShare::UIItemSlot* slot) {
            if (ActivityMapView* view = self.Get()) view->OnSelectActvtInfo(slot);
        };
    }
}

void ActivityMapView::OnOpen() {
    TableForm::OnOpen();
    ListenToSelection();
    // Clears the id of the previous visit until the new selection sets it.
    m_curActvtID = 0;
    ActivityMgr::Instance().GetActivityData();
    m_isShowTime = true;
    ChangeActvtShowStatus();
    Dirty(false);  // the list again, with entry 0 selected
}

void ActivityMapView::OnReset() {
    TableForm::OnReset();
    SetCopyData();
}

void ActivityMapView::OnMPEventHandler(const MPEventArgs& args) {
    TableForm::OnMPEventHandler(args);
    // The rebuild goes through SetCopyData, which selects slot 0, so a data refresh also moves the
    // selection back to the first replica.
    if (args.Type == MPETypes::RefreshActivityData) Dirty(true);
}

void ActivityMapView::SetCopyData() {
    CodeShare::UIItemGrid* grid = copyGrid.Get();
    if (!grid) return;
    // The data must be bound before a slot can be selected; an empty list selects nothing.
    grid->DataProvider(&allData);
    if (!allData.empty()) grid->SelectItemSlot(0);
}

void ActivityMapView::OnSelectActvtInfo(CodeShare::UIItemSlot* slot) {
    auto record = slot ? slot->GetItemData<ReplicaData>() : nullptr;
    // A slot without a record hides the detail pane instead of filling it.
    if (!record) {
        plaf::SetActive(m_right, false);
        return;
    }
    plaf::SetActive(m_right, true);
    // Must be set before SetLevelData, which reads this member, while the other two fillers take
    // the record itself.
    currLevelCopy = record->levelId;
    SetLevelData();
    SetTimeData(*record);
    ResetRewardInfo(*record);
    m_curActvtID = record->actvtID;
}

// Maps a level id to two global value keys: the number of bands per career and the list of bounds.
// For an unknown id it returns false and leaves both outputs untouched.
bool ActivityMapView::LevelBandKeys(uint32_t levelId, uint32_t& countKey, uint32_t& bandKey) {
    struct Keys {
        uint32_t levelId, count, bands;
    };
    static constexpr Keys kKeys[] = {{1, 5, 6},     {2, 10, 11},    {3, 25, 26},    {5, 69, 70},
                                     {6, 78, 79},   {8, 248, 249},  {10, 250, 251}, {11, 252, 253},
                                     {14, 254, 255}, {15, 256, 257}, {16, 258, 259}, {17, 269, 270}};
    for (const Keys& k : kKeys) {
        if (k.levelId != levelId) continue;
        countKey = k.count;
        bandKey = k.bands;
        return true;
    }
    return false;
}

void ActivityMapView::SetLevelData() {
    uint32_t countKey = 0;
    uint32_t bandKey = 0;
    if (!LevelBandKeys(currLevelCopy, countKey, bandKey)) return;
    const auto& values = *DBMgr::Instance().tblGlobalValue;
    const GlobalValue* countRow = values.GetEntry(countKey);
    const GlobalValue* bandRow = values.GetEntry(bandKey);
    if (!countRow || !bandRow) return;
    const int64_t career = static_cast<int64_t>(Hero::Instance().Career());
    const int64_t k = countRow->value;
    const auto& v = bandRow->u32Vals;
    mLevels.clear();
    uint32_t number = 0;
    // The bounds of all careers lie in one list, in blocks of k. Career 2 with k = 7 reads indexes
    // 7 to 13, while career 0 reads nothing. Both the block end and the list end limit the loop,
    // so a short list yields fewer bands.
    for (int64_t i = std::max<int64_t>(0, (career - 1) * k); i < career * k && i < static_cast<int64_t>(v.size()); ++i) {
        auto band = std::make_shared<LevelData>();
        band->count = ++number;
        band->minLevel = v[static_cast<size_t>(i)];
        // The upper value is simply the next entry of the list, or 0 after the last one. The
        // entries 10, 50 and 100 with k = 2 give career 1 the bands 10 to 50 and 50 to 100,
        // numbered 1 and 2.
        band->maxLevel = i + 1 < static_cast<int64_t>(v.size()) ? v[static_cast<size_t>(i + 1)] : 0;
        mLevels.push_back(band);
    }
    BindList(levelGrid, mLevels);
}

void ActivityMapView::SetTimeData(const ReplicaData& record) {
    m_timeList.clear();
    mTimes.clear();
    const auto& rows = DBMgr::Instance().tblActivityCalendar->GetSortTable();
    // Jumps to the first sort key at or above the id times 1000, so activity 12 starts at 12000,
    // and stops at the first row of another activity. This relies on an activity's rows being
    // adjacent. Widening before the multiplication prevents a 32-bit overflow.
    for (size_t pos = rows.LowerBound(static_cast<uint64_t>(record.actvtID) * 1000); pos < rows.size(); ++pos) {
        const ActivityCalendar& row = rows.At(pos);
        if (row.ActivityID != record.actvtID) break;
        auto time = std::make_shared<TimeData>();
        time->time = row.ActivityTime;
        time->hour = row.IsAM;
        mTimes.push_back(time);
        // The raw text is kept beside the display records because ThinkTime parses it to find the
        // opening window.
        m_timeList.push_back(row.ActivityTime);
    }
    BindList(timeGrid, mTimes);
}

// Horizontal offset of the reward grid by item count: the fewer the items, the further it is
// shifted. From four items on there is no shift.
float ActivityMapView::RewardListX(size_t count) {
    switch (count) {
    case 0:
    case 1: return 155;
    case 2: return 100;
    case 3: return 60;
    default: return 0;
    }
}

void ActivityMapView::ResetRewardInfo(const ReplicaData& record) {
    mRewards.clear();
    if (const ActivityReward* row = DBMgr::Instance().tblActivityReward->GetEntry(record.actvtID)) {
        for (size_t i = 0; i < row->Rewardid.size(); ++i) {
            auto data = std::make_shared<CodeShare::UIGameItemData>();
            // Amounts are matched to ids by index, and an id without an amount gets 0.
            data->pItem = Item::FakeFromItemTypeID(row->Rewardid[i], i < row->Rewardnum.size() ? row->Rewardnum[i] : 0, 0);
            data->bReward = true;
            mRewards.push_back(data);
        }
    }
    CodeShare::UIItemGrid* grid = m_rewardGrid.Get();
    if (!grid) return;
    // The offset depends on the number of rewards, so it is set after the list has been filled.
    grid->GetGameObject()->GetTransform().SetLocalPosition({RewardListX(mRewards.size()), 20, 0});
    BindList(m_rewardGrid, mRewards);
}

void ActivityMapView::ChangeActvtShowStatus() {
    // The time and level panels share one flag, so exactly one of them is requested visible at a
    // time.
    plaf::SetActive(timeObj, m_isShowTime);
    plaf::SetActive(levelObj, !m_isShowTime);
}

void ActivityMapView::OnClickChangeShowStatus() {
    m_isShowTime = !m_isShowTime;
    ChangeActvtShowStatus();
}

void ActivityMapView::OnClickGotoActvt() {
    const ActivityReward* reward = DBMgr::Instance().tblActivityReward->GetEntry(m_curActvtID);
    // Without a reward row the click has no effect, and the form stays open.
    if (!reward) return;
    // The branches are tried in order: the timed join, then a run to the NPC, then a teleport for
    // activities that have no NPC.
    if (m_curActvtID == kRedFortress) {
        ThinkTime();
    } else if (reward->Npcid != 0) {
        if (HeroController* controller = Hero::Instance().Controller()) controller->RunMoveToActivity(reward->Npcid, true);
    } else if (const activity_prototype* activity = DBMgr::Instance().tblActivityPrototype->GetEntry(m_curActvtID)) {
        const MapTransmit* transmit = DBMgr::Instance().tblMapTransmit->GetEntry(activity->mapID);
        const uint32_t here = AskHook(GameStatePort::Get().MAPID, 0u);
        // The request is skipped when the hero already stands on the destination map. With no
        // transmit row the destination cannot be compared, so the request is sent.
        if (!transmit || transmit->toMapId != here)
            if (GameSession* session = GameSession::Instance()) session->SendTeleportDestination(activity->mapID, true);
    }
    // Closes the form after each of the branches, also when no request could be sent.
    SafeClose(this, true);
}

// Clock minutes throughout: the join and wait spans are added to the opening time as minutes,
// so a window that runs across an hour keeps working (20:55 plus ten minutes ends at 21:05).
void ActivityMapView::ThinkTime() {
    if (m_curActvtID != kRedFortress) return;
    const auto row = CTimeZoneMgr::GetGameTimeRow(kRedFortressTimeRow);
    if (!row) return;
    // The join span is field 2 and the wait span field 1 of the same list; if either is
    // unreadable, nothing happens.
    const std::optional<uint32_t> join = Field(row->strTimes, 2);
    const std::optional<uint32_t> wait = Field(row->strTimes, 1);
    if (!join || !wait) return;
    // Seconds become whole minutes by integer division, so 90 seconds count as 1 minute.
    const int64_t p = *join / 60;
    const int64_t w = *wait / 60;
    const DateTime now = CTimeZoneMgr::curTime();
    const int64_t n = now.Hour() * 60 + now.Minute();
    for (size_t i = 0; i < m_timeList.size(); ++i) {
        const std::optional<int32_t> start = MinuteOfDay(m_timeList[i]);
        if (!start) continue;
        const int64_t s = *start;
        // Start inclusive, end exclusive. With a start of 1255 and a join span of 10, minute 1260
        // sends the join request.
        if (s <= n && n < s + p) {
            if (GameSession* session = GameSession::Instance()) session->SendRedFortressJoin();
            return;
        }
        // Joining is over but the wait span still runs: with a wait of 30, minute 1270 shows the
        // closed message.
        if (s + p < n && n < s + w) {
            PromptBoxMgr::PopPromtBubblingBoxByText4UI(kJoinClosedText, false);
            return;
        }
        // Earlier openings have been passed over by now, so the next one is still ahead. This
        // relies on the times being in ascending order.
        if (n < s) {
            PromptBoxMgr::PopPromtBubblingBoxByText4UI(kNotOpenText, false);
            return;
        }
        // Past the last opening of the list, the player is told that the activity is not open.
        if (n > s && i + 1 == m_timeList.size()) PromptBoxMgr::PopPromtBubblingBoxByText4UI(kNotOpenText, false);
    }
}

// Matches button messages by exact name and returns false for others, leaving them to the caller.
bool ActivityMapView::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnClickGotoActvt") OnClickGotoActvt();
    else if (message == "OnClickChangeShowStatus") OnClickChangeShowStatus();
    else if (message == "OnClickClose") SafeClose(this, true);
    else return false;
    return true;
}
