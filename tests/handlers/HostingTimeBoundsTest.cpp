// The hosting durations the server sends, past a hundred years: each counts as a hundred
// years with one warning naming its message and field, in the offline summary and the added
// item time.
#include <chrono>
#include <string>

#include "buffer/NetBuffer.h"
#include "features/activities/hosting/HostingTable.h"
#include "handlers/HostingTableFixture.h"
#include "platform/Log.h"

namespace hostingtabletest {
namespace {

constexpr uint64_t kCentury = 100ull * 365 * 24 * 3600;

class HostingTimeBoundsTest : public HostingTableTest {};

TEST_F(HostingTimeBoundsTest, DurationsPastACenturyCountAsACenturyWithOneWarningEach) {
    plaf::LogCapture log;
    const uint64_t huge = ~uint64_t{0};
    // Offline, unused, valid seconds, experience, then the last of the three rows (no window
    // here): used, left, experience; the other two rows read as zeros.
    table->MSG_SetInfoOffline(Summary({huge, huge, kCentury + 1, 0, huge, huge, 5}).get());
    const TimeSpan century = std::chrono::seconds(kCentury);
    EXPECT_EQ(HostingTable::tim_offlineLogout, century);
    EXPECT_EQ(HostingTable::tim_offlineValid, century);
    EXPECT_EQ(HostingTable::tim_itemHave, (std::vector<TimeSpan>{TimeSpan{}, TimeSpan{}, century}));
    const std::string limit = " lies outside 0.." + std::to_string(kCentury) + ", taken as " + std::to_string(kCentury);
    for (const std::string& line : {"SMSG_HOSTING_OFFLINE_INFO: logout time 18446744073709551615" + limit,
                                    "SMSG_HOSTING_OFFLINE_INFO: valid time 3153600001" + limit,
                                    "SMSG_HOSTING_OFFLINE_INFO: item time left 18446744073709551615" + limit})
        EXPECT_EQ(log.CountContaining(plaf::LogLevel::Warning, line), 1u) << line;
    EXPECT_EQ(log.Count(plaf::LogLevel::Warning), 3u) << "the unused value and the used time are not durations held";

    // The largest u32 of added time is 136 years; an hour to cover, so the rest is prompted.
    log.Clear();
    HostingTable::tim_offlineLogout = HostingTable::tim_offlineValid = std::chrono::seconds(3600);
    HostingTable::ID_itemHost = {kHostItem};
    NetBuffer added;
    added.Write(uint32_t{0});
    added.Write(~uint32_t{0});
    table->MSG_AddItemTime(added);
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Warning, "SMSG_HOSTING_ADD_ITEM_TIME: added time 4294967295" + limit), 1u);
    EXPECT_EQ(log.Count(plaf::LogLevel::Warning), 1u);
}

} // namespace
} // namespace hostingtabletest
