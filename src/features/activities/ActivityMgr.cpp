// The activity requests, their replies and the switch and tips pushes. Every reply is read
// whole into locals first: a reply cut short logs its error and changes nothing.
#include "features/activities/ActivityMgr.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "app/CTimeZoneMgr.h"
#include "app/MPEventManager.h"
#include "app/PlafHelper.h"
#include "app/ServerValue.h"
#include "app/StringBuilderManager.h"
#include "buffer/NetBuffer.h"
#include "data/DataManager.h"
#include "data/ports/PromptPort.h"
#include "features/activities/ActivityRequests.h"
#include "platform/Log.h"

namespace {

// UI text 756: "{0}" days of the activity agent bought.
constexpr uint32_t kButlerDaysBoughtText = 756;

// Runs `read` over a successful reply; an RPC error skips it, a read error is logged.
template <class Read> ActivityRequests::Reply OnSuccess(const char* what, Read read) {
    // The reply arrives after the caller has returned, so the lambda owns `read` by move. It keeps
    // `what` as a bare pointer: pass a string literal, as every caller here does, or text that
    // outlives the request.
    return [what, read = std::move(read)](NetBuffer& reply, int32_t err, bool) {
        if (err != 0) return;
        try {
            // The exception is caught here, so it ends in the log and doesn't reach the code that
            // delivers the reply.
            read(reply);
        } catch (const std::exception& e) {
            plaf::Log::Error(std::string("activity reply ") + what + ": " + e.what());
        }
    };
}

// The count comes from the server, so the vector grows value by value and reserves nothing ahead.
// A count larger than the data ends in a read error, not in one big allocation.
std::vector<uint32_t> ReadU32s(NetBuffer& buffer, size_t count) {
    std::vector<uint32_t> values;
    for (size_t i = 0; i < count; ++i) values.push_back(buffer.Read<uint32_t>());
    return values;
}

// The time a tip counts down to: the push's time within what a TimeSpan holds, and with its
// seconds left added no further than that.
uint64_t TipEnd(uint64_t time, uint32_t seconds) {
    constexpr auto kLatest = static_cast<uint64_t>(servervalue::kMaxSpanSeconds);
    const uint64_t start = servervalue::SecondsWithinSpan(time, "SMSG_GAME_PALY_PROMPT", "tip time");
    // Since `start` is already within the limit, adding a 32-bit count can't wrap 64 bits. A start
    // 10 seconds below the limit with 60 seconds left gives the limit itself.
    return std::min(start + seconds, kLatest);
}

// Three u32 values in wire order, which must match the order of these reads. The record is
// returned by value, so a caller's stored record is assigned only after all three have been read.
ActivityMgr::Activity ReadActivity(NetBuffer& buffer) {
    ActivityMgr::Activity record;
    record.finishCount = buffer.Read<uint32_t>();
    record.difficultyVal = buffer.Read<uint32_t>();
    record.missCount = buffer.Read<uint32_t>();
    return record;
}

} // namespace

ActivityMgr& ActivityMgr::Instance() {
    static ActivityMgr instance;
    return instance;
}

void ActivityMgr::RaiseRefresh() {
    // Without an event bus the refresh is dropped, while the state already written stays.
    if (MPEventManager* bus = MPEventManager::Instance()) bus->AddNewEvent(MPETypes::RefreshActivityData);
}

// --- requests ---

void ActivityMgr::GetActivityData() {
    // The two requests are independent: each reply replaces its own part of the state and raises
    // its own refresh, so listeners may be told twice, and one failing leaves the other's result
    // in place.
    ActivityRequests::SendGetAllActivityInfo(
        OnSuccess("369", [](NetBuffer& reply) { Instance().RefreshActivityDataHandler(reply); }));
    ActivityRequests::SendVipServiceGetAll(
        OnSuccess("366", [](NetBuffer& reply) { Instance().VipServicesGetAllHandler(reply); }));
}

void ActivityMgr::GetOneServiceInfo(VipServiceType id) {
    const auto type = static_cast<uint32_t>(id);
    // The handler reads no service id from the reply, so the type asked for travels in the capture
    // and becomes the map key.
    ActivityRequests::SendGetOneVipService(
        type, OnSuccess("367", [type](NetBuffer& reply) { Instance().GetOneServiceHandler(type, reply); }));
}

void ActivityMgr::BuyService(VipServiceType id, CostType costType) {
    const auto type = static_cast<uint32_t>(id);
    // The reply has the same layout as that of 367, so the same handler stores the service's new
    // counters.
    ActivityRequests::SendBuyVipService(type, static_cast<uint8_t>(costType), OnSuccess("368", [type](NetBuffer& reply) {
                                            Instance().GetOneServiceHandler(type, reply);
                                        }));
}

void ActivityMgr::WipeOutActivity(VipServiceType activityId) {
    const auto type = static_cast<uint32_t>(activityId);
    ActivityRequests::SendWipeOut(type,
                                  OnSuccess("372", [type](NetBuffer& reply) { Instance().GetOneServiceHandler(type, reply); }));
}

void ActivityMgr::FindResource(VipServiceType activityId, FindResType kind) {
    const auto type = static_cast<uint32_t>(activityId);
    ActivityRequests::SendFindResource(type, static_cast<uint8_t>(kind), OnSuccess("373", [type](NetBuffer& reply) {
                                           Instance().FindResourceHandler(type, reply);
                                       }));
}

void ActivityMgr::ReceiveLivenessPrize(uint32_t liveness) {
    ActivityRequests::SendReceiveLivenessPrize(
        liveness, OnSuccess("371", [](NetBuffer& reply) { Instance().ReceiveLivenessPrizeHandler(reply); }));
}

void ActivityMgr::UnlockButler(uint32_t id, UnlockButlerType kind) {
    ActivityRequests::SendUnlockButler(id, static_cast<uint8_t>(kind),
                                       OnSuccess("374", [](NetBuffer& reply) { Instance().UnlockButlerHandler(reply); }));
}

void ActivityMgr::GetOneActivityInfo(VipServiceType id) {
    const auto type = static_cast<uint32_t>(id);
    // This callback carries no error code, so OnSuccess doesn't fit and the try block is repeated
    // here.
    ActivityRequests::SendGetOneActivity(type, [type](NetBuffer& reply, bool) {
        try {
            Instance().GetOneActivityHandler(type, reply);
        } catch (const std::exception& e) {
            plaf::Log::Error(std::string("activity reply 370: ") + e.what());
        }
    });
}

// --- replies ---

void ActivityMgr::RefreshActivityDataHandler(NetBuffer& reply) {
    const uint64_t expiry = reply.Read<uint64_t>();
    const uint32_t liveness = reply.Read<uint32_t>();
    // The u8 count is read while the argument is evaluated, before ReadU32s takes its first value.
    std::vector<uint32_t> claimed = ReadU32s(reply, reply.Read<uint8_t>());
    std::map<uint32_t, Activity> activities;
    for (uint16_t n = reply.Read<uint16_t>(); n > 0; --n) {
        const uint32_t id = reply.Read<uint32_t>();
        activities[id] = ReadActivity(reply);  // a repeated id: the later record wins
    }
    std::vector<uint32_t> finished = ReadU32s(reply, reply.Read<uint16_t>());
    // The first write to the members. It stays below the last read, because a read that throws
    // must leave the old state whole.
    UnlockTimeStampToLeftTime(expiry);
    m_ActiveValue = liveness;
    m_livenessReceives = std::move(claimed);
    m_allActivities = std::move(activities);
    m_finishedDailyActive = std::move(finished);
    RaiseRefresh();
}

void ActivityMgr::VipServicesGetAllHandler(NetBuffer& reply) {
    std::map<uint32_t, VipServiceInfo> services;
    for (uint16_t n = reply.Read<uint16_t>(); n > 0; --n) {
        const uint32_t id = reply.Read<uint32_t>();
        services[id].LoadInfo(reply);  // a repeated id: the later record wins
    }
    // The map is replaced, not merged: a service missing from the reply loses its old counters,
    // and its counts then answer 0.
    m_allServices = std::move(services);
    RaiseRefresh();
}

void ActivityMgr::GetOneServiceHandler(uint32_t id, NetBuffer& reply) {
    if (reply.Read<uint32_t>() != 0) return;
    // A false flag means no record follows. The stored counters stay and no refresh is raised.
    if (!reply.Read<bool>()) return;
    VipServiceInfo info;
    info.LoadInfo(reply);
    m_allServices[id] = info;
    RaiseRefresh();
}

void ActivityMgr::FindResourceHandler(uint32_t id, NetBuffer& reply) {
    if (reply.Read<uint32_t>() != 0) return;
    Activity& record = m_allActivities[id];
    // With a false flag the record stays as stored, or all zero if the id is new, and the refresh
    // is still raised.
    if (reply.Read<bool>()) record = ReadActivity(reply);
    RaiseRefresh();
}

// Unlike the handlers of 367 and 373, this one reads no result code: the reply starts with the
// flag that tells whether a record follows.
void ActivityMgr::GetOneActivityHandler(uint32_t id, NetBuffer& reply) {
    Activity& record = m_allActivities[id];
    if (reply.Read<bool>()) record = ReadActivity(reply);
    RaiseRefresh();
}

void ActivityMgr::ReceiveLivenessPrizeHandler(NetBuffer& reply) {
    if (reply.Read<uint32_t>() != 0) return;
    // The reply carries the full list of claimed boxes, so it replaces the old list and isn't
    // appended. The liveness points aren't touched.
    std::vector<uint32_t> claimed = ReadU32s(reply, reply.Read<uint8_t>());
    m_livenessReceives = std::move(claimed);
    RaiseRefresh();
}

void ActivityMgr::UnlockButlerHandler(NetBuffer& reply) {
    if (reply.Read<uint32_t>() != 0) return;
    const uint64_t expiry = reply.Read<uint64_t>();
    // Taken before the call below overwrites the member, as the number of days bought is worked
    // out from the difference.
    const uint32_t before = m_ManagerLeftDays;
    UnlockTimeStampToLeftTime(expiry);
    const uint32_t after = m_ManagerLeftDays;
    // Going from 3 days left to 33 shows 30. With 0 before, one day is added, because the
    // conversion drops the part day: a fresh 30-day purchase is already a little short of 30 full
    // days, gives 29, and shows as 30.
    const uint32_t bought = before != 0 ? (after > before ? after - before : 0) : after + 1;
    if (const auto& prompt = PromptPort::Get().PopPromptBubblingBox)
        prompt(DataManager::GetText4UI(kButlerDaysBoughtText, {FormatArg(bought)}), true);
    RaiseRefresh();
}

void ActivityMgr::UnlockTimeStampToLeftTime(uint64_t t) {
    // Only the low 32 bits of the value are taken as the time.
    const DateTime expiry = PlafHelper::ConvertIntDatetime(static_cast<int64_t>(t & 0xFFFFFFFFu));
    // Integer division keeps whole days: 2 days 23 hours left counts as 2, and less than one day
    // as 0. A past expiry gives 0 as well.
    const int64_t days = (expiry - CTimeZoneMgr::curTime()).count() / DateTime::kTicksPerDay;
    m_ManagerLeftDays = days > 0 ? static_cast<uint32_t>(days) : 0;
}

// --- pushes ---

void ActivityMgr::HandleActivitySwitchesData(NetBuffer& packet) {
    packet.Read<uint8_t>();
    std::map<int32_t, int32_t> switches;
    while (!packet.IsReadableEmpty()) {
        const auto id = packet.Read<int32_t>();
        const auto value = packet.Read<int32_t>();
        switches.emplace(id, value);  // an id already present keeps its first value
    }
    // An empty list is a valid result, and GetActivitySwitch then answers 1 for every type.
    m_activitySwitches = std::move(switches);
}

void ActivityMgr::GetActivityTipsData(NetBuffer& packet) {
    m_ActivityTipsData.clear();
    while (!packet.IsReadableEmpty()) {
        const auto activityId = packet.Read<uint8_t>();
        const auto time = packet.Read<uint64_t>();
        const auto seconds = packet.Read<uint32_t>();
        // The test comes after all three fields are read, so that skipping a record leaves the
        // buffer at the start of the next one. Until a switch list has arrived every activity
        // passes, since the switch then answers 1.
        if (GetActivitySwitch(activityId) == 0) continue;
        const uint64_t end = TipEnd(time, seconds);
        SetActivityTipsData(activityId, end);
        m_ActivityTipsData[activityId] = end;
    }
    if (MPEventManager* bus = MPEventManager::Instance()) bus->AddNewEvent(MPETypes::OnActvtMessageStatusChanged);
}

void ActivityMgr::OnCharacterEntered() {
    m_ManagerLeftDays = 0;
    m_allServices.clear();
    m_allActivities.clear();
    m_livenessReceives.clear();
    m_ActiveValue = 0;
    m_finishedDailyActive.clear();
    // Asked last, so that the clearing above can't wipe what the replies bring.
    GetActivityData();
}
