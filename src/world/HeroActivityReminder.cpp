// The local player's activity reminders: the once-a-second check that tells the main
// screen's reminder which timed activity is about to start, running or about to end, the
// activity prompt queue with its answers, the window phase of a GameTime row, the
// boss-follow bookkeeping and the operating-event flags.
#include <algorithm>
#include <exception>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/AppTime.h"
#include "app/CTimeZoneMgr.h"
#include "app/StringBuilderManager.h"
#include "app/TextFields.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/ports/GameStatePort.h"
#include "data/rows/ActivityHallRows.h"
#include "data/rows/GlobalValueId.h"
#include "data/rows/MapRows.h"
#include "data/rows/SystemRows.h"
#include "platform/Time.h"
#include "ui/DecimalParse.h"
#include "ui/MessageBox.h"
#include "ui/UIMainLayer.h"
#include "world/Hero.h"
#include "world/HeroActivityHooks.h"
#include "world/HeroEvents.h"

namespace {

// The reminder phases the main screen's widget shows.
enum RemindPhase : uint64_t { kAboutToStart = 0, kRunning = 1, kAboutToEnd = 2 };

constexpr uint32_t kRemindedActivityType = 2;
constexpr const char* kActivityLinkFormat = "[url=activity:{0}][/url]";

const MapInfo* CurrentMap() { return AskHook<const MapInfo*>(GameStatePort::Get().CurrentMapInfo, nullptr); }

bool Contains(std::span<const uint8_t> list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Unix seconds of hour:minute:00 on the day of `today` (a local date); a part out of range
// throws DateTimeError.
int64_t TimeOnDay(const DateTime& today, int32_t hour, int32_t minute) {
    return DataManager::DateTimeToUnixTime(DateTime(today.Year(), today.Month(), today.Day(), hour, minute, 0));
}

// A whole decimal number, blanks around it allowed; none for anything else.
std::optional<int32_t> Whole(std::string_view text) { return CodeShare::ParseDecimal<int32_t>(TrimText(text)); }

// The activity id of a prompt box's first parameter; none when it is missing or no id.
std::optional<uint32_t> PromptedActivity(const MessageBox* box) {
    auto params = box ? std::dynamic_pointer_cast<MessageDataParams>(box->data) : nullptr;
    if (!params || params->Params().empty()) return std::nullopt;
    const std::any& first = params->Params().front();
    if (const auto* id = std::any_cast<uint32_t>(&first); id && *id != 0) return *id;
    if (const auto* id = std::any_cast<int32_t>(&first); id && *id > 0) return static_cast<uint32_t>(*id);
    return std::nullopt;
}

} // namespace

// --- the reminded activities ---

void Hero::actConfMgr(uint32_t id) {
    if (id != 0) {
        actList.erase(std::remove(actList.begin(), actList.end(), id), actList.end());
        return;
    }
    actList.clear();
    for (const auto& [key, row] : DBMgr::Instance().tblActivityPrototype->GetHashTable())
        if (row.type == kRemindedActivityType) actList.push_back(static_cast<uint32_t>(key));
}

std::vector<uint32_t> Hero::GetActivedPromptActivityList() const {
    std::vector<uint32_t> active;
    for (const auto& [id, inTimeZone] : m_IsInTimeZones)
        if (inTimeZone) active.push_back(id);
    return active;
}

// --- the reminder check ---

namespace {

// One pass over the reminded activities; what it shows goes through `show`.
class ReminderPass {
public:
    ReminderPass(const Hero& hero, const MapInfo& map) : mHero(hero), mMap(map) {
        mNow = AppTime::RealServerTime();
        mToday = DataManager::UnixTimeToDateTime(mNow);
        const std::vector<uint32_t> battleGround =
            DataManager::GetGlobalValueU32Vals(global_value_Id::BattleGroundSongJinNpcCondition);
        if (!battleGround.empty()) mBattleGroundMap = battleGround.front();
    }

    // Shows at most one "about" phase (which ends the pass) and otherwise the last running
    // activity.
    template <class Show> void Run(const std::vector<uint32_t>& activities, Show&& show) const {
        for (uint32_t id : activities) {
            std::optional<RemindPhase> phase = PhaseOf(id);
            if (!phase) continue;
            show(id, *phase);
            if (*phase != kRunning) return;
        }
    }

private:
    std::optional<RemindPhase> PhaseOf(uint32_t id) const {
        const GameTime* row = DBMgr::Instance().tblGameTime->GetEntry(id);
        if (!row) return std::nullopt;
        const activity_prototype* proto = DBMgr::Instance().tblActivityPrototype->GetEntry(id);
        if (proto && static_cast<int64_t>(mHero.GetLevel()) < static_cast<int64_t>(proto->level_limit))
            return std::nullopt;
        if (id == Hero::kBattleGroundActivityId && mBattleGroundMap && mMap.pop_map_id == *mBattleGroundMap) {
            HideTips();
            return std::nullopt;
        }
        if (!row->actvtHours.empty() && !Contains(row->actvtHours, mToday.Hour())) return std::nullopt;
        if (!row->actvtDays.empty() && !Contains(row->actvtDays, mToday.DayOfWeek())) return std::nullopt;

        std::shared_ptr<const CTimeInfo> info = CTimeZoneMgr::GetTimeInfo(id);
        const CTimeItem* item = info ? info->GetNextStartTimeItem() : nullptr;
        if (!item) return std::nullopt;
        const int64_t start = TimeOnDay(mToday, item->mHourStart, item->mMinuteStart);
        const int64_t readyToEnd = TimeOnDay(mToday, item->mReadyToEndHour, item->mReadyToEndMinute);
        const int64_t end = TimeOnDay(mToday, item->mHourEnd, item->mMinuteEnd);

        if (start - Hero::kRemindAheadSeconds <= mNow && mNow < start) return kAboutToStart;
        if (mNow >= start && readyToEnd - Hero::kRemindAheadSeconds <= mNow && mNow <= readyToEnd)
            return kAboutToEnd;
        const auto& quiet = Hero::kNoRunningRemindIds;
        if (std::find(std::begin(quiet), std::end(quiet), id) != std::end(quiet)) return std::nullopt;
        if (start <= mNow && mNow <= end) return kRunning;
        return std::nullopt;
    }

    static void HideTips() {
        HeroActivityHooks& hooks = HeroActivityHooks::Get();
        if (!AskHook<bool>(hooks.IsActRemindTipsShown, false)) return;
        RunHook(hooks.ShowActRemindTips, false);
        RunHook(hooks.SetLevelrewardbtn);
    }

    const Hero& mHero;
    const MapInfo& mMap;
    int64_t mNow = 0;
    DateTime mToday;
    std::optional<uint32_t> mBattleGroundMap;
};

} // namespace

void Hero::UpdateTimeZone(float updateTime) {
    m_fUpdateTimeZoneTime -= updateTime * plaf::Time::TimeScale();
    if (m_fUpdateTimeZoneTime > 0) return;
    m_fUpdateTimeZoneTime = 1;
    const MapInfo* map = CurrentMap();
    if (!map || !mController) return;
    PromptActivityRemind();
    try {
        // A copy: what a shown reminder sets off must not change the list being walked.
        const std::vector<uint32_t> activities = actList;
        ReminderPass(*this, *map).Run(activities, [this](uint32_t id, RemindPhase phase) {
            HeroActivityHooks& hooks = HeroActivityHooks::Get();
            if (!AskHook<bool>(hooks.IsActRemindTipsShown, false)) {
                RunHook(hooks.ShowActRemindTips, true);
                RunHook(hooks.SetLevelrewardbtn);
            }
            m_CurPreviewActivityId = id;
            heroevents::Raise(MPETypes::PROMPT_ACTIVITY_PREVIEW_UPDATE, phase);
        });
    } catch (const std::exception&) {
        // A malformed time table ends this pass quietly; the next one runs a second later.
    }
    if (!m_UpdateTimeZoneInit) {
        m_UpdateTimeZoneInit = true;
        heroevents::Raise(MPETypes::PROMPT_ACTIVITY_IN_TIME_UPDATE);
        m_CurNextActivityId = 0;
    }
}

// --- the activity prompts ---

namespace {

// A loading window or a message box on top of the main stack, or a tutorial step of the
// hero's controller, keeps prompts back.
bool PromptsHeldBack(HeroController* controller) {
    if (const CodeShare::UIMainLayer* main = CodeShare::UIMainLayer::Instance()) {
        if (main->IsTopmostFormByName("LoadingForm")) return true;
        if (main->IsTopmostFormByType(CodeShare::FormType::FORM_TYPE_MEESAGEBOX)) return true;
    }
    return controller && AskHook<bool>(HeroActivityHooks::Get().IsInTutorial, false, *controller);
}

} // namespace

void Hero::PromptActivityRemind() {
    if (PromptsHeldBack(mController)) return;
    if (!m_PromptActivityQueue.empty() && m_CurPromptActivityId == 0)
        m_CurPromptActivityId = m_PromptActivityQueue.front();
}

void Hero::ClearTimeZonePrompt() {
    m_IsInTimeZones.clear();
    m_PromptActivityQueue = {};
    m_CurPromptActivityId = 0;
    m_UpdateTimeZoneInit = false;
}

void Hero::ConfirmCurPrompt(MessageBox* messageBox) {
    if (std::optional<uint32_t> id = PromptedActivity(messageBox))
        RunHook(HeroActivityHooks::Get().ProcessUrl, StringBuilderManager::Format(kActivityLinkFormat, *id));
    m_CurPromptActivityId = 0;
    m_fUpdateTimeZoneTime = kConfirmedPromptDelay;
}

void Hero::CancelCurPrompt(MessageBox*) {
    m_CurPromptActivityId = 0;
    m_fUpdateTimeZoneTime = 0;
}

// --- the window phase of a GameTime row ---

uint32_t Hero::getActTimeInfo(uint32_t id) const {
    const GameTime* row = DBMgr::Instance().tblGameTime->GetEntry(id);
    if (!row) return 0;
    // "<start hour>:<start minute>,<first window seconds>,<both windows seconds>"
    const std::vector<std::string_view> items = SplitText(row->strTimes, ',');
    if (items.size() < 3) return 0;
    const std::optional<int32_t> s = Whole(SplitText(items[0], ':').front());
    const std::optional<int32_t> d = Whole(items[1]);
    const std::optional<int32_t> e = Whole(items[2]);
    if (!s || !d || !e) return 0;

    const DateTime now = DataManager::UnixTimeToDateTime(AppTime::RealServerTime());
    if (row->actvtHours.empty() || !Contains(row->actvtHours, now.Hour())) return 0;
    const int64_t m = now.Minute();
    const int64_t firstEnd = int64_t{*s} + *d / 60;
    if (m < firstEnd) return m >= *s ? 1 : 0;
    return m <= firstEnd + (int64_t{*e} - *d) / 60 ? 2 : 0;
}

// --- boss follow ---

void Hero::InitBossTreasureFollow() {
    m_HadPromptedBossIds.clear();
    m_fUpdateBossTreasureTime = 0;
}

void Hero::UpdateBossTreasureFollow(float updateTime) {
    if (!CurrentMap() || !mController) return;
    m_fUpdateBossTreasureTime -= updateTime * plaf::Time::TimeScale();
    if (m_fUpdateBossTreasureTime > 0) return;
    m_fUpdateBossTreasureTime = 1;
    const int64_t now = AppTime::RealServerTime();
    std::erase_if(m_HadPromptedBossIds, [this, now](SIDUID boss) {
        auto found = BossTreasureDeadList.find(boss);
        return found == BossTreasureDeadList.end() || static_cast<int64_t>(found->second) <= now;
    });
}

bool Hero::PromptBossFollow(uint32_t, uint32_t) const { return !PromptsHeldBack(mController); }

uint32_t Hero::GetBossRefreshTime(uint32_t nBossId, uint32_t threadid) const {
    auto found = BossTreasureDeadList.find(SIDUID(threadid, nBossId));
    return found == BossTreasureDeadList.end() ? 0 : found->second;
}

void Hero::ClearBossTreasure() {
    m_nEnterBossId = 0;
    BossTreasureDeadList.clear();
    m_LootBonusPlayer.clear();
    RunHook(HeroActivityHooks::Get().SetLastShowTable, std::string());
}
