/*
 * Runs the draw page as a small state machine on three flags: playing, winning and end. Draw
 * checks the tokens and sends the request; the reply stores the prize ids, sets playing and starts
 * the StartDrawAni task. That task only changes the step time and finally sets winning, while
 * OnFrame moves the halo through HaloStep and SetHaloPos, which ends the spin on the matching
 * cell. OnClickJump cuts the same path short. Record lists and ranking are requested separately
 * and fill their grids when the replies arrive, and the count-down is worked out anew each frame
 * from global values.
 */
#include "features/commerce/welfare/RotaryTableView.h"

#include <algorithm>
#include <any>
#include <chrono>
#include <cmath>
#include <string>

#include "app/AppTime.h"
#include "app/GameTools.h"
#include "app/StringBuilderManager.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/DataRules.h"
#include "data/rows/GlobalValueId.h"
#include "data/rows/ItemSourceRows.h"
#include "data/rows/SystemRows.h"
#include "features/commerce/welfare/RotaryCells.h"
#include "features/items/Item.h"
#include "features/items/ItemStorage.h"
#include "hud/PromptBoxMgr.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "resources/web/UIItemTexture.h"
#include "ui/FormParamter.h"
#include "ui/MessageManager.h"
#include "ui/UIItemGrid.h"
#include "ui/UIMainLayer.h"
#include "world/Hero.h"

namespace {

constexpr int64_t kWheelSecondsPerDay = 86400, kWheelSecondsPerHour = 3600;
constexpr uint32_t kFullCount = 0xFFFFFFFFu;
// Positions in the value list of LuckyDrawTicketProps where Draw finds the token price of one draw
// and of ten draws.
constexpr size_t kOneDrawTokens = 0, kTenDrawTokens = 2;
constexpr plaf::UiColor kGreen{0, 1, 0, 1}, kRed{1, 0, 0, 1};

// Makes a stand-alone item of amount 1 for display; the real prize count travels beside it in
// itemnum.
std::shared_ptr<LookupItem> DisplayItem(uint32_t itemTypeId) { return Item::FakeFromItemTypeID(itemTypeId, 1); }

// Returns null for an id without a table row, and callers leave such prizes out of their list.
std::shared_ptr<LotterySlotData> PrizeOf(uint32_t prizeId) {
    const LotteryProps* row = DBMgr::Instance().tblLotteryProps->GetEntry(prizeId);
    if (!row) return nullptr;
    auto entry = std::make_shared<LotterySlotData>();
    entry->item = DisplayItem(row->itemTypeID);
    entry->itemnum = row->itemNum;
    return entry;
}

std::string TimeText(int64_t seconds) {
    return GameTools::GetTimeDesByTimeSpan(std::chrono::duration_cast<TimeSpan>(std::chrono::seconds(seconds)), -1, -2,
                                           static_cast<uint32_t>(-1), false, true);
}

} // namespace

void RotaryTableView::Awake() {
    TableForm::Awake();
    Init();
    tokenitemtypeid = DataRules::GetGlobalValueValue(global_value_Id::LuckyDrawTicketProps);
}

// The child order under rewardImgTran is the order of the wheel: index i in both arrays is child
// i. The arrays are cleared first so that a second call does not double the cells.
void RotaryTableView::Init() {
    rewardTransArr.clear();
    rewardCellArr.clear();
    if (plaf::GameObject* parent = rewardImgTran.Get())
        for (size_t i = 0; i < parent->ChildCount(); ++i) {
            plaf::GameObject* child = parent->Child(i);
            rewardTransArr.emplace_back(child);
            rewardCellArr.emplace_back(child->GetComponent<RotaryCell>());
        }
    rewardTiming = 0;
    rewardTime = setrewardTime;
    DrawEnd(false);
    DrawWinning(false);
    IsOnClickPlaying(false);
}

// Keeps the flag and the select frame in step, so the frame shows while the spin counts as ended.
void RotaryTableView::DrawEnd(bool value) {
    drawEnd = value;
    plaf::SetActive(eff_SelectFrame, value);
}

// Also shows the turn frame. The flag gates HaloStep, RePrepare and a new Draw, so each way out of
// a spin has to clear it.
void RotaryTableView::IsOnClickPlaying(bool value) {
    isOnClickPlaying = value;
    plaf::SetActive(eff_TurnFrame, value);
}

void RotaryTableView::OnOpen() {
    TableForm::OnOpen();
    RePrepare();
    ResetMyrecordgrid();
    SetItemData();
    GetTokenNum();
    EventCountdown();
    plaf::SetActive(gbTextureObj, true);
    // The background component is added once and kept in m_ItemTexture; without that check each
    // reopening would add another one.
    if (plaf::GameObject* holder = gbTextureObj.Get(); holder && !m_ItemTexture) {
        auto* texture = holder->AddComponent<UIItemTexture>();
        texture->isMakePixelPerfect = false;
        m_ItemTexture = plaf::Ref<plaf::Component>(texture);
        texture->LoadBoundUI("rotary_bg", nullptr);
    }
}

void RotaryTableView::OnReset() {
    TableForm::OnReset();
    itemlist.clear();
}

void RotaryTableView::OnClose() {
    TableForm::OnClose();
    // The name must match the one given to StartTask in OnDrawReply, or the animation would go on
    // after closing.
    StopTask("StartDrawAni");
    itemlist.clear();
    AllLogs.clear();
    MyServerlogs.clear();
    RotaryAwardList.clear();
    rankingDatas.clear();
    // Clearing the flag here also lets RePrepare do its work at the next opening, since it returns
    // at once while a spin is playing.
    IsOnClickPlaying(false);
    drawEnd = false;
    plaf::SetActive(JumpObj, false);
}

void RotaryTableView::OnFrame() {
    TableForm::OnFrame();
    GetTokenNum();
    // The jump button follows the playing flag every frame, so a value set elsewhere lasts only
    // until the next frame.
    plaf::SetActive(JumpObj, IsOnClickPlaying());
    UpdateCountdown(AppTime::RealServerTime());
    HaloStep(plaf::Time::DeltaTime());
}

// Brings the wheel back to rest: slow step time, no flags, no lit cells. It does nothing during a
// spin, so callers that start one must call it before setting the playing flag.
void RotaryTableView::RePrepare() {
    if (IsOnClickPlaying()) return;
    rewardTiming = 0;
    rewardTime = setrewardTime;
    DrawEnd(false);
    DrawWinning(false);
    IsOnClickPlaying(false);
    AllEffectsOff();
}

void RotaryTableView::AllEffectsOff() {
    for (const auto& cell : rewardCellArr)
        if (RotaryCell* c = cell.Get()) c->ShowEff(RotaryCell::EffType::all, false);
}

// Returns null for an index outside the wheel, so callers can pass -1 or a too large index and
// need only test the result.
RotaryCell* RotaryTableView::CellAt(int32_t i) const {
    if (i < 0 || i >= CellCount()) return nullptr;
    return rewardCellArr[static_cast<size_t>(i)].Get();
}

// Appends the whole prize table to itemlist, which it does not clear itself; OnReset and OnClose
// empty it, and a draw later reuses the same list for its results.
void RotaryTableView::SetItemData() {
    for (const auto& [key, row] : DBMgr::Instance().tblLotteryProps->GetHashTable()) {
        auto entry = std::make_shared<LotterySlotData>();
        entry->item = DisplayItem(row.itemTypeID);
        entry->itemnum = row.itemNum;
        itemlist.push_back(entry);
    }
    CodeShare::UIItemGrid* grid = LotteryGrid.Get();
    if (!grid) return;
    CodeShare::UIItemDataList& list = grid->InitDataProvider();
    for (const auto& entry : itemlist) list.push_back(entry);
    grid->DataProvider(&list);
}

void RotaryTableView::GetTokenNum() {
    iss = Hero::Instance().GetItemStorage();
    // Without a storage the count is 0, which shows in red and makes Draw ask the player to buy
    // tokens if the price is above 0.
    residuetokennum = iss ? iss->GetItemAmount(tokenitemtypeid, 0, kFullCount) : 0;
    if (plaf::Label* label = ResidueTokenNum.Get()) {
        label->SetText(std::to_string(residuetokennum));
        label->color = residuetokennum != 0 ? kGreen : kRed;
    }
}

void RotaryTableView::EventCountdown() {
    continuetime = DataRules::GetGlobalValueValue(global_value_Id::LuckyDrawActivityDuration);
    endtime = DataRules::GetGlobalValueValue(global_value_Id::LuckyDrawEndTime);
    intervaltime = DataRules::GetGlobalValueValue(global_value_Id::LuckyDrawIntervalTime);
}

// Works in seconds from values in different units: continuetime and endtime are hours,
// intervaltime is days. In the first round, with continuetime 48 and endtime 24, the draw phase
// ends 172800 s after the server start and the closing phase 86400 s later, at 259200 s.
void RotaryTableView::UpdateCountdown(int64_t now) {
    const int64_t start = AppTime::StartServerTime();
    curtime = now - start;
    startday = curtime / kWheelSecondsPerDay;
    if (intervaltime != 0) {
        // The day within the round counts from 1, the round from 0: with an interval of 10, start
        // day 12 gives passday 3 and rollround 1.
        passday = startday % intervaltime + 1;
        rollround = startday / intervaltime;
    } else {
        // An interval of 0 means a single round that never repeats; the branch also avoids
        // dividing by zero.
        passday = startday + 1;
        rollround = 0;
    }
    const int64_t draw = static_cast<int64_t>(continuetime) * kWheelSecondsPerHour;
    passtime = start + draw + rollround * (intervaltime * kWheelSecondsPerDay + draw);
    const int64_t closing = passtime + static_cast<int64_t>(endtime) * kWheelSecondsPerHour;
    // The limits are exclusive: at exactly passtime the closing text already shows, and at exactly
    // closing the ended text.
    if (now < passtime) {
        plaf::SetText(ResidueTxt, DataManager::GetText4UI(kDrawPhaseText));
        plaf::SetText(ResidueTime, TimeText(passtime - now));
    } else if (now < closing) {
        plaf::SetText(ResidueTxt, DataManager::GetText4UI(kClosingPhaseText) + ":");
        plaf::SetText(ResidueTime, TimeText(closing - now));
    } else {
        plaf::SetText(ResidueTxt, DataManager::GetText4UI(kEndedText));
        plaf::SetText(ResidueTime, "00:00:00");
    }
}

uint32_t RotaryTableView::TicketValue(size_t index) {
    const std::vector<uint32_t> values = DataRules::GetGlobalValueU32Vals(global_value_Id::LuckyDrawTicketProps);
    // A position past the end of the list gives 0, a price that the token check in Draw cannot
    // fail.
    return index < values.size() ? values[index] : 0;
}

void RotaryTableView::Draw(bool ten) {
    const uint32_t needed = TicketValue(ten ? kTenDrawTokens : kOneDrawTokens);
    if (residuetokennum < needed) {
        // The button callback runs later, when the view may be gone, so it holds a Ref and tests
        // it instead of capturing this.
        plaf::Ref<RotaryTableView> self(this);
        MessageManager::Instance().PopMsgBox(
            DataManager::GetText4UI(kNotEnoughTokensText, {FormatArg(needed)}), DataManager::GetText4UI(kBuyText),
            [self](MessageBox*) {
                if (RotaryTableView* view = self.Get()) view->OnClickBuyToken();
            },
            DataManager::GetText4UI(kCancelText), nullptr, nullptr, nullptr, true, true);
        return;
    }
    // Comes after the token check, so the message about missing tokens can appear during a spin
    // too, while a second request is not sent.
    if (IsOnClickPlaying()) return;
    if (ten) {
        isTenDraw = true;
    } else {
        RotaryAwardList.clear();
        isTenDraw = false;
    }
    plaf::SetActive(JumpObj, true);
    if (!ten) {
        // With -1 the first halo step lights cell 0. Ten draws leave haloIndex alone, so their
        // halo goes on from where it last stood.
        haloIndex = -1;
        RePrepare();
    }
    LuckRotaryManager::Instance().SendStartLuckRotary(
        ten ? LuckRotaryManager::kTenDraws : LuckRotaryManager::kOneDraw,
        [self = plaf::Ref<RotaryTableView>(this)](const std::vector<uint32_t>& ids) {
            if (RotaryTableView* view = self.Get()) view->OnDrawReply(ids);
        });
}

void RotaryTableView::OnDrawReply(const std::vector<uint32_t>& ids) {
    if (ids.empty()) return;
    RotaryAwardList = ids;
    // Only the first id decides where the halo stops, for ten draws as well; the other prizes
    // appear in the award window.
    rewardIndex = static_cast<int32_t>(ids.front());
    // One draw was already prepared in Draw. This has to come before the playing flag is set,
    // because RePrepare returns early once it is.
    if (isTenDraw) RePrepare();
    IsOnClickPlaying(true);
    DrawEnd(false);
    DrawWinning(false);
    StartTask("StartDrawAni", StartDrawAni());
    // Runs beside the animation, its delay counted from the reply and not from the moment the halo
    // stops.
    if (isTenDraw) StartTask("OpenAwardWindow", OpenAwardWindow(RotaryAwardList, kAwardWindowSeconds));
}

// Moves at most one cell per call, once the summed frame time reaches rewardTime, and drops the
// remainder. A smaller rewardTime therefore means a faster halo, but never more than one cell a
// frame.
void RotaryTableView::HaloStep(float deltaSeconds) {
    if (DrawEnd() || rewardCellArr.empty() || !IsOnClickPlaying()) return;
    rewardTiming += deltaSeconds;
    if (rewardTime > rewardTiming) return;
    rewardTiming = 0;
    // Wraps after the last cell: with 12 cells, 11 is followed by 0, and the starting value -1
    // also leads to 0.
    haloIndex = haloIndex + 1 >= CellCount() || haloIndex < -1 ? 0 : haloIndex + 1;
    SetHaloPos(haloIndex);
}

// A prize id of 0, or an index outside the cells, lights nothing: the jump asks for the cell
// before the prize's, which is -1 for prize 0.
void RotaryTableView::SetHaloPos(int32_t i) {
    const int32_t count = CellCount();
    if (count == 0) return;
    const bool inside = i >= 0 && i < count;
    // The cell behind on the ring, so cell 0 has the last cell before it.
    const auto before = [count](int32_t at) { return at == 0 ? count - 1 : at - 1; };
    if (inside)
        if (RotaryCell* cell = CellAt(before(i))) cell->ShowEff(RotaryCell::EffType::turn, false);
    const int32_t lit = i != haloIndex ? std::min(i, count - 1) : i;
    if (RotaryCell* cell = CellAt(lit)) cell->ShowEff(RotaryCell::EffType::turn, true);
    // Until StartDrawAni sets the winning flag the halo just passes, even over the prize's cell.
    if (!DrawWinning() || !inside) return;
    if (rewardIndex <= 0) {  // no cell holds such a prize: the halo stops where it is
        IsOnClickPlaying(false);
        DrawEnd(true);
        return;
    }
    // Prize ids count from 1 and cells from 0, so prize n belongs to cell n - 1 and the halo stops
    // one step later. With 12 cells, prize 5 stops at i = 5 and marks cell 4; prize 12 gives 12 %
    // 12 = 0 and marks cell 11.
    if (i != rewardIndex % count) return;
    if (RotaryCell* cell = CellAt(before(i))) cell->ShowEff(RotaryCell::EffType::select, true);
    if (RotaryCell* cell = CellAt(i)) cell->ShowEff(RotaryCell::EffType::turn, false);
    IsOnClickPlaying(false);
    DrawEnd(true);
}

plaf::Task RotaryTableView::StartDrawAni() {
    rewardTime = setrewardTime;
    // Rounded rather than cut off, since the float quotient may fall just below the whole number
    // and lose a step.
    const long steps = std::lround(setrewardTime / kStepSeconds);
    for (long i = 0; i < steps - 1; ++i) {
        co_await plaf::WaitSeconds{kStepSeconds};
        rewardTime -= kStepSeconds;
    }
    co_await plaf::WaitSeconds{kFullSpeedSeconds};
    for (long i = 0; i < steps - 4; ++i) {
        co_await plaf::WaitSeconds{kStepSeconds};
        rewardTime += kSlowDownStep;
    }
    co_await plaf::WaitSeconds{kLandingSeconds};
    // Does not stop the halo itself: it runs on at the slow pace until SetHaloPos meets the
    // prize's position.
    DrawWinning(true);
    if (isTenDraw) {
        RefreshRecords();
        co_return;
    }
    // Until now itemlist may hold the whole prize table from SetItemData; it is refilled so that
    // its first entry is the drawn prize that ShowFirstPrize reads.
    itemlist.clear();
    for (uint32_t id : RotaryAwardList)
        if (auto entry = PrizeOf(id)) itemlist.push_back(entry);
    co_await plaf::WaitSeconds{kPromptSeconds};
    ShowFirstPrize();
    plaf::SetActive(Mask, false);
    RefreshRecords();
}

// Takes the ids by value so that they live in the coroutine during the wait; the member list can
// be cleared or replaced meanwhile.
plaf::Task RotaryTableView::OpenAwardWindow(std::vector<uint32_t> ids, float delaySeconds) {
    co_await plaf::WaitSeconds{delaySeconds};
    // Lifts the mask that OnClickJump puts up for ten draws until this window opens.
    plaf::SetActive(Mask, false);
    auto arg = std::make_shared<CodeShare::FormParamter>();
    arg->mArg0 = std::move(ids);
    CodeShare::PushMainForm("AwardWindow", arg);
}

// Shows nothing when the list is empty, as when the drawn id has no table row. The count is passed
// even if the item, and so its name, is missing.
void RotaryTableView::ShowFirstPrize() {
    if (itemlist.empty() || !itemlist.front()) return;
    const LotterySlotData& first = *itemlist.front();
    const std::string name =
        first.item ? DataManager::GetItemQualityStringColor(first.item->ItemName(), first.item->GetQuality()) : "";
    PromptBoxMgr::PopPromtpBubblingBox(DataManager::GetText4UI(kPrizeText, {FormatArg(name), FormatArg(first.itemnum)}), true);
}

void RotaryTableView::RefreshRecords() {
    ResetMyrecordgrid();
    ResetAllrecordfrid();
}

// Goes straight to the result. Both tasks are stopped first, or they would later set the flags,
// prompt or open the window a second time; the steps they would still have done are then carried
// out here.
void RotaryTableView::OnClickJump() {
    DrawWinning(true);
    DrawEnd(true);
    StopTask("StartDrawAni");
    StopTask("OpenAwardWindow");
    AllEffectsOff();
    // Has to follow AllEffectsOff, which would put the light out again. Prize 5 passes 4, the same
    // cell a normal landing marks, but lit with the turn sprites: 4 differs from 5 % 12, so
    // SetHaloPos returns before its landing part.
    SetHaloPos(rewardIndex - 1);
    IsOnClickPlaying(false);
    if (isTenDraw) {
        plaf::SetActive(Mask, true);
        // A fresh task with the short delay replaces the one stopped above.
        StartTask(OpenAwardWindow(RotaryAwardList, kJumpAwardWindowSeconds));
    } else {
        itemlist.clear();
        for (uint32_t id : RotaryAwardList)
            if (auto entry = PrizeOf(id)) itemlist.push_back(entry);
        ShowFirstPrize();
        plaf::SetActive(Mask, false);
    }
    RefreshRecords();
    plaf::SetActive(JumpObj, IsOnClickPlaying());
}

void RotaryTableView::RestoreDefault(int32_t i) {
    if (RotaryCell* cell = CellAt(i - 1)) cell->ShowEff(RotaryCell::EffType::all, false);
}

void RotaryTableView::SetHaloTenPos(int32_t i) {
    const int32_t count = CellCount();
    if (count == 0) return;
    SetHaloPos(i);
    if (!DrawEnd() || indexList.empty()) return;
    indexList.pop_front();
    if (indexList.empty()) {
        isTenDraw = false;
        rewardindexlist.clear();
        return;
    }
    rewardIndex = indexList.front();
    IsOnClickPlaying(true);
    DrawEnd(false);
    DrawWinning(false);
    StartTask("StartDrawAni", StartDrawAni());
}

void RotaryTableView::OnClickBuyToken() {
    auto arg = std::make_shared<CodeShare::FormParamter>();
    // Hands the store form the same global value that Awake keeps as tokenitemtypeid.
    arg->mArg2 = DataRules::GetGlobalValueValue(global_value_Id::LuckyDrawTicketProps);
    CodeShare::PushMainForm("qir_StoreView", arg);
}

void RotaryTableView::OnClickMyRecord() {
    ResetMyrecordgrid();
    plaf::SetActive(Myscroll, true);
    plaf::SetActive(Allscroll, false);
}

void RotaryTableView::OnClickAllRecord() {
    ResetAllrecordfrid();
    plaf::SetActive(Myscroll, false);
    plaf::SetActive(Allscroll, true);
}

// Empties the stored logs at once, but the grid keeps its old lines until the reply comes. The
// lines live in a member because the grid is given a pointer to the list.
void RotaryTableView::ResetMyrecordgrid() {
    MyServerlogs.clear();
    LuckRotaryManager::Instance().SendCharLog([self = plaf::Ref<RotaryTableView>(this)](const std::vector<lucky_roll_log>& logs) {
        RotaryTableView* view = self.Get();
        if (!view) return;
        view->MyServerlogs = logs;
        view->mMyLogs.clear();
        for (const lucky_roll_log& log : logs) {
            auto line = std::make_shared<LogData>();
            line->isgrandprize = log.isGrandPrize;
            line->ltteryid = log.rollRst;
            line->playerid = log.playerId;
            line->rolltime = log.rollTime;
            view->mMyLogs.push_back(line);
        }
        if (CodeShare::UIItemGrid* grid = view->Myrecordgrid.Get()) grid->DataProvider(&view->mMyLogs);
    });
}

// Joins the server's lists into one, in the order received. Each entry keeps its own index, by
// which RotaryLogSlot chooses the red lines.
void RotaryTableView::ResetAllrecordfrid() {
    AllLogs.clear();
    LuckRotaryManager::Instance().SendServerLog(
        [self = plaf::Ref<RotaryTableView>(this)](const std::vector<LuckRotaryManager::ServerLogs>& lists) {
            RotaryTableView* view = self.Get();
            if (!view) return;
            view->AllLogs = lists;
            view->mAllLogs.clear();
            for (const auto& list : lists)
                for (const auto& entry : list) {
                    auto line = std::make_shared<LogData>();
                    line->index = entry.index;
                    line->playername = entry.playerName;
                    line->isgrandprize = entry.log.isGrandPrize;
                    line->ltteryid = entry.log.rollRst;
                    line->playerid = entry.log.playerId;
                    line->rolltime = entry.log.rollTime;
                    view->mAllLogs.push_back(line);
                }
            if (CodeShare::UIItemGrid* grid = view->Allrecordgrid.Get()) grid->DataProvider(&view->mAllLogs);
        });
}

// The prize tiers are filled from global values before the panel shows; the ranking follows when
// its reply arrives.
void RotaryTableView::OnClickOpenRanking() {
    ResetOneGrid();
    ResetTwoGrid();
    ResetThreeGrid();
    ResetRankingGrid();
    plaf::SetActive(RankingList, true);
}

void RotaryTableView::OnClickCloseRanking() { plaf::SetActive(RankingList, false); }

// Whole (item type, count) pairs only: an odd last value is ignored.
void RotaryTableView::ResetPrizeTier(const plaf::Ref<CodeShare::UIItemGrid>& grid, CodeShare::UIItemDataList& list,
                                     uint32_t tier) {
    const std::vector<uint32_t> values = DataRules::GetGlobalValueU32Vals(static_cast<global_value_Id>(tier));
    list.clear();
    // Written as i + 1 < size() because size() - 1 would wrap round for an empty list. Five values
    // a, 5, b, 1, c give two entries: five of a and one of b.
    for (size_t i = 0; i + 1 < values.size(); i += 2) {
        auto entry = std::make_shared<RankSlotData>();
        entry->item = DisplayItem(values[i]);
        entry->itemnum = values[i + 1];
        list.push_back(entry);
    }
    if (CodeShare::UIItemGrid* g = grid.Get()) g->DataProvider(&list);
}

void RotaryTableView::ResetRankingGrid() {
    LuckRotaryManager::Instance().SendGetCharRank([self = plaf::Ref<RotaryTableView>(this)](const std::vector<RankingData>& entries) {
        RotaryTableView* view = self.Get();
        if (!view) return;
        view->rankingDatas = entries;
        view->mRanking.clear();
        for (size_t i = 0; i < entries.size(); ++i) {
            // Entries under the minimum score are left out, but the rank comes from the position
            // in the full reply: if the second entry is skipped, the third still shows rank 3.
            if (entries[i].LuckRollScore < LuckRotaryManager::kRankedScore) continue;
            auto line = std::make_shared<RightRankSlotData>();
            line->ranknum = static_cast<uint32_t>(i + 1);
            line->playername = entries[i].PlayerName;
            line->integralnum = entries[i].LuckRollScore;
            view->mRanking.push_back(line);
        }
        if (CodeShare::UIItemGrid* grid = view->RankingGrid.Get()) grid->DataProvider(&view->mRanking);
        const LuckRotaryManager& manager = LuckRotaryManager::Instance();
        // The player's own rank and score come from the manager, not from the entries, so they
        // show even when the player is not in the list.
        plaf::SetText(view->MyRankNum, std::to_string(manager.MyRankingNum));
        plaf::SetText(view->MyIntegral, std::to_string(manager.MyLuckyRollScore));
    });
}

// The names are compared exactly and are the link between the page's buttons and these methods;
// false tells the sender that the message was not handled here.
bool RotaryTableView::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnClickDrawFun") OnClickDrawFun();
    else if (message == "OnClickDrawFunTen") OnClickDrawFunTen();
    else if (message == "OnClickBuyToken") OnClickBuyToken();
    else if (message == "OnClickJump") OnClickJump();
    else if (message == "OnClickMyRecord") OnClickMyRecord();
    else if (message == "OnClickAllRecord") OnClickAllRecord();
    else if (message == "OnClickOpenRanking") OnClickOpenRanking();
    else if (message == "OnClickCloseRanking") OnClickCloseRanking();
    else return false;
    return true;
}
