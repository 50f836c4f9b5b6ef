/*
 * Decodes generator-written lucky_roll_log records inside two hand-built replies: lists that pair
 * a record with a name, and a plain counted list. Both replies must end with an empty buffer, so a
 * record that consumes a byte too many or too few is noticed.
 */
#include <gtest/gtest.h>

#include "data/MoreRowChecks.h"
#include "data/RegistryScope.h"
#include "data/rows/VipWelfareRows.h"

namespace vipwelfarerowstest {

namespace {
const std::vector<std::string> kLayouts{"vip_welfare.layout", "item_sources.layout"};

}  // namespace

TEST(VipWelfareRows, WheelLogRepliesReadExactly) {
    RegistryScope registry;
    morerows::CheckRecordFile<lucky_roll_log>(kLayouts, "lucky_roll_log");
    morerows::RecordFile file = morerows::GenerateRecords(kLayouts, "lucky_roll_log", 3);

    // The server log: two lists, each a uint16 count and pairs of a record and a name.
    NetBuffer serverLog;
    // Dividing by the count works only while all records have equal length; record(1) is then
    // bytes 17 to 33 of the 51.
    size_t recordSize = file.bytes.size() / 3;  // 17 bytes: no variable-length field
    auto record = [&](int i) {
        return std::vector<uint8_t>(file.bytes.begin() + static_cast<long>(i * recordSize),
                                    file.bytes.begin() + static_cast<long>((i + 1) * recordSize));
    };
    serverLog.Write(uint16_t{2});
    for (int i = 0; i < 2; ++i) {
        serverLog.Append(record(i));
        serverLog.Write("玩家" + std::to_string(i));
    }
    // The second list carries its own count, so the reader has to leave the inner loop after two
    // pairs and read a new uint16.
    serverLog.Write(uint16_t{1});
    serverLog.Append(record(2));
    serverLog.Write("x");

    std::vector<std::pair<lucky_roll_log, std::string>> entries;
    for (int list = 0; list < 2; ++list) {
        uint16_t count = serverLog.Read<uint16_t>();
        for (uint16_t i = 0; i < count; ++i) {
            lucky_roll_log log;
            log.LoadFromBuffer(serverLog);
            entries.emplace_back(log, serverLog.Read<std::string>());
        }
    }
    EXPECT_TRUE(serverLog.IsReadableEmpty());
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[1].second, "玩家1");
    std::string dump;
    // The index runs across both lists, because the expected dump describes one run of three
    // records.
    for (size_t i = 0; i < entries.size(); ++i) dump += DumpRow(entries[i].first, "[" + std::to_string(i) + "].");
    EXPECT_EQ(dump, file.expected);

    // The own log: a uint16 count and that many records.
    NetBuffer ownLog;
    ownLog.Write(uint16_t{3});
    ownLog.Append(file.bytes);
    uint16_t count = ownLog.Read<uint16_t>();
    for (uint16_t i = 0; i < count; ++i) lucky_roll_log{}.LoadFromBuffer(ownLog);
    EXPECT_TRUE(ownLog.IsReadableEmpty());
}

} // namespace vipwelfarerowstest
