// Times of the instance messages beyond what a time span holds, pushed by the scripted game
// server through the client's real handler table: each is kept at the span's end with one
// warning naming its message and field, and the panels and managers count down from there
// (sums with the phase lengths and differences to the server clock stay in range).
#include "TimedEventsFixture.h"

#include <cstdio>

#include "app/ServerValue.h"
#include "features/activities/views/FortressPanels.h"
#include "features/activities/views/MazeManager.h"
#include "features/activities/views/RefineTowerMgr.h"
#include "features/activities/views/SoulSquareMainForm.h"
#include "handlers/GameSessionHandler.h"

namespace timedeventtest {
namespace {

constexpr int64_t kNow = 1'772'445'600;  // 2026-03-02 10:00:00 UTC
constexpr int64_t kEnd = servervalue::kMaxSpanSeconds;

// A countdown of `seconds` as the panels write it ("{0}:{1}:{2}", hours not folded).
std::string Clock(int64_t seconds) {
    char text[40];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    return text;
}

class ServerTimeBounds : public TimedEvents {};

TEST_F(ServerTimeBounds, InstanceTimesBeyondATimeSpanCountDownFromTheSpansEnd) {
    auto* square = Panel<SoulSquareMainForm>({{&SoulSquareMainForm::lastTime, "time"}});
    auto* battlefield = Panel<AncientBattleFieldForm>({{&AncientBattleFieldForm::timeCount, "time"},
                                                       {&AncientBattleFieldForm::label, "label"}});
    GameSessionHandler handler;
    handler.InitPacketHandlerTable();
    // 2^63 and 2^64 - 1 as the u64 times, INT64_MAX as the i64 ones.
    nettest::ScriptedPeer peer(R"({"steps": [{"step": "expect", "opcode": 9},
        {"step": "send", "opcode": 709, "fields": [["i64", 9223372036854775807], ["u32", 60], ["u32", 900], ["u8", 1],
                                                   ["u8", 1], ["u8", 8], ["u8", 5], ["u32", 30]]},
        {"step": "send", "opcode": 721, "fields": [["i64", 9223372036854775807], ["i32", 60], ["u8", 0], ["u32", 30]]},
        {"step": "send", "opcode": 861, "fields": [["u64", 18446744073709551615]]},
        {"step": "send", "opcode": 779, "fields": [["u32", 5], ["u64", 9223372036854775808], ["u32", 10], ["u32", 300]]},
        {"step": "send", "opcode": 762, "fields": [["i8", 1]]},
        {"step": "send", "opcode": 763, "fields": [["u64", 9223372036854775808]]},
        {"step": "send", "opcode": 730, "fields": [["i64", 0], ["u64", 18446744073709551615], ["u64", 9223372036854775808],
                                                   ["u32", 1], ["u32", 2], ["u32", 3], ["u64", 0], ["u32", 0], ["u32", 0]]},
        {"step": "wait_close"}]})");
    At(kNow);
    ASSERT_NO_FATAL_FAILURE(Connect(peer));
    // The fortress's info is the last message: its second warning marks the whole burst read,
    // however the bytes came in. A few frames more let the panels redraw.
    MazeManager& maze = MazeManager::Instance();
    ASSERT_TRUE(Pump([&] {
        return log.CountContaining(plaf::LogLevel::Warning, "SMSG_WOLFSPIRTSORTRESS_INFO: preparation end time") > 0;
    })) << peer.Output();
    ASSERT_TRUE(maze.m_curQuestData) << peer.Output();
    for (int i = 0; i < 10; ++i) client.Frame();

    const std::string end = std::to_string(kEnd);
    struct Warning {
        const char* message;
        const char* field;
        const char* value;
        std::string range;
    };
    const std::string span = "-" + end + ".." + end;
    const std::string upToSpan = "0.." + end;
    for (const Warning& w : {Warning{"SMSG_REDFORTRESS_INFO", "start time", "9223372036854775807", span},
                             Warning{"SMSG_SOULSQUARE_INFO", "start time", "9223372036854775807", span},
                             Warning{"SMSG_ANCIENT_BATTLE_FIELD_INFO", "seconds left", "18446744073709551615", upToSpan},
                             Warning{"SMSG_REFINE_TOWER_DO_NEXT_STAGE", "start time", "9223372036854775808", upToSpan},
                             Warning{"SMSG_MAZE_TIMER_CREATE_TIME", "start time", "9223372036854775808", upToSpan},
                             Warning{"SMSG_WOLFSPIRTSORTRESS_INFO", "battle end time", "18446744073709551615", upToSpan},
                             Warning{"SMSG_WOLFSPIRTSORTRESS_INFO", "preparation end time", "9223372036854775808", upToSpan}}) {
        const std::string line = std::string(w.message) + ": " + w.field + " " + w.value + " lies outside " + w.range +
                                 ", taken as " + end;
        EXPECT_EQ(log.CountContaining(plaf::LogLevel::Warning, line), 1u) << line;
    }
    EXPECT_EQ(log.Count(plaf::LogLevel::Warning) + log.Count(plaf::LogLevel::Error), 7u);

    // Red Fortress and Soul Square prepare until the span's end plus their 60 s.
    EXPECT_EQ(Countdown(kNow), "prepare " + Clock(kEnd + 60 - kNow) + " RF");
    EXPECT_EQ(square->lastTime.Get()->Text(), "prepare " + Clock(kEnd + 60 - kNow) + " SS");
    // The battlefield counts the span from the push.
    EXPECT_EQ(battlefield->timeCount.Get()->Text(), Clock(kEnd));
    // The tower's stage and the maze task end a stage's length after the span's end.
    RefineTowerMgr& tower = RefineTowerMgr::Instance();
    EXPECT_EQ(tower.m_stageStartTime, static_cast<uint64_t>(kEnd));
    EXPECT_EQ(tower.StageTotalLeftTime(), kEnd + 300 - kNow);
    EXPECT_EQ(tower.StageLeftPrepareTime(), kEnd + 10 - kNow);
    EXPECT_EQ(maze.m_curQuestData->m_startTime, static_cast<uint64_t>(kEnd));
    EXPECT_EQ(maze.m_curQuestData->m_leftSeconds(), static_cast<uint32_t>(kEnd + 30 - kNow));
}

} // namespace
} // namespace timedeventtest
