// One server as the list shows it: filled from its record, whether an account sees and may
// enter it, and the lenient opening time of the record.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "frontend/LoginRecords.h"
#include "frontend/LoginServer.h"
#include "frontend/ServerItem.h"
#include "platform/Clock.h"

namespace {

// 2023-11-14T22:13:20Z, the fake wall clock's start.
constexpr int64_t kNowMs = 1'700'000'000'000;

// Each test runs with the wall clock held at kNowMs, so "open" and "opens in an hour" are exact.
class ServerItemTest : public ::testing::Test {
protected:
    // The tests write AccountRule into the LoginServer singleton; without this reset the last rule
    // would carry over into the next test.
    ~ServerItemTest() override { LoginServer::Instance().Reset(); }
    plaf::FakeClockScope clock{0.0, kNowMs, 7 * 3600};  // local time is UTC+7
};

// With rule 0 a server shows only when its status is 0, it is online and its opening time has
// come; with rule 1 every case shows. Entering is judged apart: a server opening in an hour can be
// entered even where it is not shown, while an offline one or one of status 1 cannot under either
// rule.
TEST_F(ServerItemTest, ShowAndEnterByStatusOnlineOpenTimeAndRule) {
    struct Case {
        uint8_t status;
        bool online;
        bool future;  // opens in an hour
        int32_t rule;
        bool canShow;
        bool canEnter;
    };
    const std::vector<Case> cases = {
        {0, true, false, 0, true, true},    {0, true, true, 0, false, true},    {0, true, true, 1, true, true},
        {1, true, false, 0, false, false},  {1, true, false, 1, true, false},   {2, true, false, 0, false, false},
        {2, true, false, 1, true, true},    {0, false, false, 0, false, false}, {0, false, false, 1, true, false},
        {2, false, false, 1, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("status " + std::to_string(c.status) + (c.online ? " online" : " offline") +
                     (c.future ? " future" : "") + " rule " + std::to_string(c.rule));
        GameServerInfo info;
        info.ID = 4;
        info.LogicOpenStatus = c.status;
        info.IsOnline = c.online;
        // The case that is not in the future opens exactly at the clock's present time, so an
        // equal time must already count as open.
        info.LogicOpenTime = c.future ? kNowMs + 3'600'000 : kNowMs;
        ServerItem item;
        item.FromGameServerInfo(info);
        // The rule is set after the item is filled, so the answers must depend on its value when
        // they are asked for, not on a copy taken from the record.
        LoginServer::Instance().AccountRule = c.rule;
        EXPECT_EQ(item.CanShow(), c.canShow);
        EXPECT_EQ(item.CanEnter(), c.canEnter);
    }
}

TEST_F(ServerItemTest, FilledFromTheRecord) {
    GameServerInfo info;
    info.ID = 12;
    info.ExternalIP = "10.1.2.3";
    info.ExternalPort = 7012;
    info.LogicSpecialFlags = 0x201;
    info.IsOnline = true;
    ServerItem item;
    item.FromGameServerInfo(info);
    EXPECT_EQ(item.LogicName, "Server12");  // a nameless server
    EXPECT_EQ(item.LogicId, 12u);           // no logical id: its own
    EXPECT_EQ(item.ExternalIP, "10.1.2.3");
    EXPECT_EQ(item.ExternalPort, 7012);
    EXPECT_EQ(item.LogicSpecialFlags, 0x201u);
    EXPECT_EQ(item.m_characterInfo, nullptr);
    // Filling the same item again must replace both fallbacks, "Server12" and 12, with the
    // record's own values.
    info.LogicID = 112;
    info.LogicName = "North";
    item.FromGameServerInfo(info);
    EXPECT_EQ(item.LogicName, "North");
    EXPECT_EQ(item.LogicId, 112u);
}

TEST_F(ServerItemTest, OpeningTimeIsReadLeniently) {
    const int64_t utc = 1'767'225'600'000;  // 2026-01-01T00:00:00Z
    struct Case {
        const char* text;
        int64_t ms;
    };
    // A text without an offset is local: 07:00 at UTC+7 is midnight UTC, and a bare date is local
    // midnight, seven hours before that. Offsets work with or without a colon, and .2500000 adds
    // 250 ms. An impossible day or hour, or trailing letters, spoils the whole text.
    const std::vector<Case> cases = {
        {"2026-01-01T00:00:00Z", utc},
        {"2026-01-01T07:00:00", utc},  // local time
        {"2026-01-01 07:00", utc},
        {"2026-01-01", utc - 7 * 3'600'000},
        {"2026-01-01T09:00:00.2500000+09:00", utc + 250},
        {"2025-12-31T19:00:00-0500", utc},
        {"", kEarliestTime},
        {"soon", kEarliestTime},
        {"2026-02-30T00:00:00Z", kEarliestTime},
        {"2026-01-01T25:00:00Z", kEarliestTime},
        {"2026-01-01T00:00:00Zulu", kEarliestTime},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseOpenTime(c.text), c.ms) << c.text;
    // An unreadable time counts as open at once.
    GameServerInfo info;
    // Being online is set by hand because the record read next holds only the opening time.
    info.IsOnline = true;
    ReadRecord(nlohmann::json{{"logicOpenTime", "next week"}}, info);
    ServerItem item;
    item.FromGameServerInfo(info);
    EXPECT_TRUE(item.CanShow());
}

TEST_F(ServerItemTest, RecordWrittenBackInTheRoundTripForm) {
    GameServerInfo info;
    // Half a second past midnight UTC comes back as 07:00:00.5000000+07:00, local time with seven
    // fraction digits. 65535 is the largest port that fits; 65536 fails below.
    ReadRecord(nlohmann::json{{"ID", 3}, {"ExternalPort", 65535}, {"logicOpenTime", "2026-01-01T00:00:00.5Z"}}, info);
    const nlohmann::json written = WriteRecord(info);
    EXPECT_EQ(written["logicOpenTime"], "2026-01-01T07:00:00.5000000+07:00");
    EXPECT_EQ(written["ExternalPort"], 65535);
    GameServerInfo again;
    ReadRecord(written, again);
    EXPECT_EQ(again.LogicOpenTime, info.LogicOpenTime);
    // Out of range or of the wrong type: the record cannot be read.
    for (const char* bad : {R"({"ExternalPort": 65536})", R"({"ID": -1})", R"({"IsOnline": 1})", R"({"ID": 1.5})",
                            R"({"LogicName": 5})", R"({"LogicOpenStatus": 256})"}) {
        // Each bad text gets a fresh record, so nothing from one failed read reaches the next.
        GameServerInfo record;
        EXPECT_THROW(ReadRecord(nlohmann::json::parse(bad), record), ReplyFormatError) << bad;
    }
}

} // namespace
