/*
 * Shows the battle's task and clock in one panel cell. OnReset takes the stage data, makes the
 * cell known to the task window, sets the waiting texts and works out the battle's end; OnFrame
 * then lets UpdateTime run the clock and swap in the side's own texts once the opening is over.
 * The panel is meant for the Playing stage and is closed through the manager in any other.
 */
#include "features/guild/siege/SiegeWarTaskItemSlot.h"

#include <chrono>

#include "app/CTimeZoneMgr.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/rows/SiegeRows.h"
#include "features/guild/SiegeWarMgr.h"
#include "features/guild/siege/SiegeTime.h"
#include "features/guild/siege/SiegeWarTaskWindow.h"
#include "features/guild/siege/zov_pkModeView.h"
#include "platform/ComponentFactory.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/UiClassFields.h"

namespace {
constexpr uint32_t kPanelWaitText = 13513, kPanelWaitHintText = 16050, kPanelLeftTimeText = 404;
// Three texts for each side, in the order task, target, target hint, as UpdateTime reads them.
constexpr uint32_t kPanelAttackerTexts[] = {16044, 16045, 16046}, kPanelDefenderTexts[] = {16047, 16048, 16049};

using PanelStatus = SiegeWarMgr::ActvtStatus;

std::string PanelText(uint32_t id) { return DataManager::GetText4UI(id); }
} // namespace

void SiegeWarTaskItemSlot::OnReset() {
    CodeShare::UIItemSlot::OnReset();
    data = GetItemData<SiegeWarStageData>();
    if (!data) return;
    // The window gets a reference to this cell only once the cell has data.
    if (SiegeWarTaskWindow* panel = SiegeWarTaskWindow::Instance()) panel->slot = plaf::Ref<SiegeWarTaskItemSlot>(this);
    Init();
    InitNextDateTime();
}

void SiegeWarTaskItemSlot::OnFrame() {
    CodeShare::UIItemSlot::OnFrame();
    // Without data neither the end time nor the side is known, and UpdateTime reads both.
    if (data) UpdateTime();
}

void SiegeWarTaskItemSlot::Init() {
    SiegeWarMgr& siege = SiegeWarMgr::Instance();
    guildWarNowData = DBMgr::Instance().tblGuildWar->GetEntry(static_cast<uint32_t>(data->status));
    if (siege.m_status != PanelStatus::Playing) {
        siege.windowOpen(false);
        return;
    }
    plaf::SetText(taskHintLab, PanelText(kPanelWaitText));
    plaf::SetText(targetLab, "");
    plaf::SetText(targetHintLab, PanelText(kPanelWaitHintText));
    // Stored before the mode view is refreshed, so that the manager already holds the new side by
    // then.
    siege.siegeWarAttacker = data->attacker;
    if (siege.LeftView <= SiegeWarMgr::LeftView_Max)
        if (zov_pkModeView* view = zov_pkModeView::Instance()) view->RefreshCurrPKMode();
}

void SiegeWarTaskItemSlot::InitNextDateTime() {
    guildWarBattleData = DBMgr::Instance().tblGuildWar->GetEntry(siegetime::kBattleStageRow);
    const TimeSpan start = guildWarBattleData ? siegetime::StageTime(guildWarBattleData->stagetime) : TimeSpan{};
    const DateTime now = CTimeZoneMgr::curTime();
    const int weekday = now.DayOfWeek() == 0 ? 7 : now.DayOfWeek();  // Monday 1 .. Sunday 7
    // The battle's end on this week's Sunday: on a Wednesday (3) 4 days are added, on a Sunday (7)
    // none. A missing battle row counts as a start at 00:00.
    nextDataTime = now.Date() + std::chrono::days(7 - weekday) + start + std::chrono::minutes(kBattleMinutes);
    fiveTime = start + std::chrono::minutes(kOpeningMinutes);
    plaf::SetText(surplusLab, PanelText(kPanelLeftTimeText));
}

void SiegeWarTaskItemSlot::UpdateTime() {
    SiegeWarMgr& siege = SiegeWarMgr::Instance();
    if (siege.m_status != PanelStatus::Playing) siege.windowOpen(false);
    const DateTime now = CTimeZoneMgr::curTime();
    const TimeSpan remaining = nextDataTime - now;
    // Once the battle's time is over both clock labels are emptied, while the task texts stay.
    if (remaining <= TimeSpan{}) {
        plaf::SetText(timeLab, "");
        plaf::SetText(surplusLab, "");
        return;
    }
    // The opening phase ends 30 minutes before the battle's end, on the server clock (defined
    // also for a start late in the evening whose opening passes midnight).
    const DateTime openingEnd = nextDataTime - std::chrono::minutes(kBattleMinutes - kOpeningMinutes);
    // The clock first runs down to the end of the opening, then starts again at 30 minutes and
    // runs to the battle's end. Returning here keeps the waiting texts from Init in place until
    // then.
    if (now < openingEnd) {
        plaf::SetText(timeLab, siegetime::SpanText(openingEnd - now));
        return;
    }
    plaf::SetText(timeLab, siegetime::SpanText(remaining));
    // Only the value 1 attacks; every other value gets the defender's texts.
    const uint32_t* texts = data->attacker == 1 ? kPanelAttackerTexts : kPanelDefenderTexts;
    plaf::SetText(taskHintLab, PanelText(texts[0]));
    plaf::SetText(targetLab, PanelText(texts[1]));
    plaf::SetText(targetHintLab, PanelText(texts[2]));
}

void SiegeWarTaskItemSlot::Register(plaf::ComponentFactory& factory) {
    auto b = factory.Register<SiegeWarTaskItemSlot>("SiegeWarTaskItemSlot");
    CodeShare::ItemSlotFields(b);
    b.Field("taskHintLab", &SiegeWarTaskItemSlot::taskHintLab)
        .Field("targetLab", &SiegeWarTaskItemSlot::targetLab)
        .Field("targetHintLab", &SiegeWarTaskItemSlot::targetHintLab)
        .Field("surplusLab", &SiegeWarTaskItemSlot::surplusLab)
        .Field("timeLab", &SiegeWarTaskItemSlot::timeLab);
}
