/*
 * Keeps one process-wide cache of time windows by row id, filled through a replaceable loader,
 * next to a few helpers for server dates. GetTimeInfo builds an entry on first request, and
 * LoadAllTimes builds a whole range of them in advance. One mutex guards both the loader and the
 * cache. Entries are handed out as shared pointers to const, so a caller's windows outlive a
 * cleared cache.
 */
#include "app/CTimeZoneMgr.h"

#include <cstdio>
#include <mutex>

#include "app/AppTime.h"
#include "app/PlafHelper.h"

namespace {
constexpr uint32_t kLastTimeId = 999;

struct TimeState {
    std::mutex mutex;
    CTimeZoneMgr::GameTimeLoader loader;
    std::map<uint32_t, std::shared_ptr<const CTimeInfo>> infos;
};
TimeState& State() {
    static TimeState state;
    return state;
}

// Null means that there is no loader or no row; callers leave such a result out of the cache.
std::shared_ptr<const CTimeInfo> Build(const CTimeZoneMgr::GameTimeLoader& loader, uint32_t id) {
    if (!loader) return nullptr;
    std::optional<CTimeZoneMgr::GameTimeRow> row = loader(id);
    if (!row) return nullptr;
    return std::make_shared<const CTimeInfo>(CTimeInfo::FromGameTimeRow(id, std::move(row->actvtDays), row->strTimes));
}
} // namespace

DateTime CTimeZoneMgr::curTime() { return AppTime::RealServerDateTime(); }

std::string CTimeZoneMgr::GetTimeStringByTimeItem(const CTimeItem& timeItem, bool) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d--%02d:%02d", static_cast<int>(timeItem.mHourStart),
                  static_cast<int>(timeItem.mMinuteStart), static_cast<int>(timeItem.mHourEnd),
                  static_cast<int>(timeItem.mMinuteEnd));
    return text;
}

DateTime CTimeZoneMgr::todayStart() { return curTime().Date(); }

DateTime CTimeZoneMgr::GetDateTimeByStamp(uint64_t stamp) {
    // The mask drops the upper half: a stamp of 0x100000005 is read as 5 seconds.
    return PlafHelper::ConvertIntDatetime(static_cast<int64_t>(stamp & 0xFFFFFFFFu));
}

void CTimeZoneMgr::SetGameTimeLoader(GameTimeLoader loader) {
    TimeState& s = State();
    std::lock_guard lock(s.mutex);
    s.loader = std::move(loader);
    // Windows built from the old loader's rows must not outlive it.
    s.infos.clear();
}

std::optional<CTimeZoneMgr::GameTimeRow> CTimeZoneMgr::GetGameTimeRow(uint32_t id) {
    GameTimeLoader loader;
    {
        TimeState& s = State();
        std::lock_guard lock(s.mutex);
        // The loader is copied under the lock and called after it is released, so a slow lookup
        // here does not hold up other threads.
        loader = s.loader;
    }
    if (!loader) return std::nullopt;
    return loader(id);
}

// The loader runs while the mutex is held, and the mutex is not recursive, so a loader must not
// call back into the functions here that lock it. An id without a row is looked up again at each
// request.
std::shared_ptr<const CTimeInfo> CTimeZoneMgr::GetTimeInfo(uint32_t id) {
    TimeState& s = State();
    std::lock_guard lock(s.mutex);
    auto found = s.infos.find(id);
    if (found != s.infos.end()) return found->second;
    std::shared_ptr<const CTimeInfo> info = Build(s.loader, id);
    if (info) s.infos.emplace(id, info);
    return info;
}

// A null `info` drops the entry, so the next GetTimeInfo builds it from the row again.
void CTimeZoneMgr::SetTimeInfo(uint32_t id, std::shared_ptr<const CTimeInfo> info) {
    TimeState& s = State();
    std::lock_guard lock(s.mutex);
    if (info) s.infos[id] = std::move(info);
    else s.infos.erase(id);
}

void CTimeZoneMgr::LoadAllTimes() {
    TimeState& s = State();
    std::lock_guard lock(s.mutex);
    s.infos.clear();
    for (uint32_t id = 0; id <= kLastTimeId; ++id)
        if (std::shared_ptr<const CTimeInfo> info = Build(s.loader, id)) s.infos.emplace(id, std::move(info));
}

void CTimeZoneMgr::Reset() {
    TimeState& s = State();
    std::lock_guard lock(s.mutex);
    s.loader = nullptr;
    s.infos.clear();
}
