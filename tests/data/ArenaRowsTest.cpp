/*
 * Checks the arena records in two ways: each record type is run against its layout through the
 * shared record check, and a battle log reply is built by hand and read back. The reply carries no
 * entry count, so the reader goes on until the buffer is empty. A flag inside each entry decides
 * whether an opponent's record follows, so one wrongly read entry would shift everything after it.
 */
#include <optional>

#include <gtest/gtest.h>

#include "data/MoreRowChecks.h"
#include "data/RegistryScope.h"
#include "data/rows/ArenaRows.h"

namespace arenarowstest {

namespace {

const std::vector<std::string> kLayouts{"arena.layout"};

// The opponent's character record after a log entry, in the message primitives: guid,
// name as a message string, last level, career, gender.
struct Opponent {
    uint64_t guid = 0;
    std::string name;
    uint32_t lastlevel = 0;
    uint8_t career = 0, gender = 0;
};

// The opponent stays empty unless the log entry names a player as the target.
struct LogEntry {
    arena_battle_log log;
    std::optional<Opponent> opponent;
};

// The battle log reply: entries up to the end of the message.
std::vector<LogEntry> ReadBattleLogs(NetBuffer& in) {
    std::vector<LogEntry> out;
    while (!in.IsReadableEmpty()) {
        LogEntry e;
        e.log.LoadFromBuffer(in);
        // This flag is the only sign that five more fields follow. They have to be read in the
        // order they were written, before the next entry starts.
        if (e.log.isTargetPlayer) {
            Opponent o;
            o.guid = in.Read<uint64_t>();
            o.name = in.Read<std::string>();
            o.lastlevel = in.Read<uint32_t>();
            o.career = in.Read<uint8_t>();
            o.gender = in.Read<uint8_t>();
            e.opponent = o;
        }
        out.push_back(std::move(e));
    }
    return out;
}

} // namespace

TEST(ArenaRows, RecordsAndServerTablesRoundTripGeneratorRecords) {
    RegistryScope registry;
    morerows::CheckRecordFile<arena_battle_log>(kLayouts, "arena_battle_log");
    morerows::CheckRecordFile<arena_matching_player>(kLayouts, "arena_matching_player");
    morerows::CheckRecordFile<guardian_battle_log>(kLayouts, "guardian_battle_log");
    morerows::CheckRecordFile<HeroPk>(kLayouts, "HeroPk");
    morerows::CheckRecordFile<NotorietyNumExpLose>(kLayouts, "NotorietyNumExpLose");
    morerows::CheckRecordFile<NotorietyNumTimeLose>(kLayouts, "NotorietyNumTimeLose");
}

TEST(ArenaRows, BattleLogReplyReadsTheOpponentOnlyAfterAPlayerEntry) {
    RegistryScope registry;
    // Two entries as the codec lays them out, written byte by byte.
    auto entry = [](NetBuffer& b, uint32_t player, bool targetPlayer) {
        // The writes follow the field order of arena_battle_log, since the bytes carry no names to
        // match them by.
        b.Write(player);
        b.Write(uint32_t{3});           // playerRank
        b.Write(targetPlayer);
        b.Write(uint32_t{900});         // targetId
        b.Write(uint32_t{4});           // targetRank
        b.Write(int64_t{1700000000});   // battleTime
        b.Write(true);                  // isChallenger
        b.Write(false);                 // isSucc
    };
    NetBuffer msg;
    entry(msg, 11, true);
    msg.Write(uint64_t{0x0001000200000384ull});
    msg.Write(std::string("Rival"));
    msg.Write(uint32_t{55});
    // Career and gender are single bytes; a plain 2 would be an int and not match the reader's
    // uint8_t.
    msg.Write(uint8_t{2});
    msg.Write(uint8_t{1});
    // The second entry starts right after the gender byte, so its playerId of 12 comes out only if
    // the reader took exactly the opponent's bytes.
    entry(msg, 12, false);
    auto bytes = msg.ReadableBytes();
    NetBuffer in(bytes, 0, static_cast<int>(bytes.size()));

    auto logs = ReadBattleLogs(in);
    ASSERT_EQ(logs.size(), 2u);
    EXPECT_EQ(logs[0].log.playerId, 11u);
    EXPECT_EQ(logs[0].log.battleTime, 1700000000);
    EXPECT_TRUE(logs[0].log.isChallenger);
    ASSERT_TRUE(logs[0].opponent.has_value());
    EXPECT_EQ(logs[0].opponent->guid, 0x0001000200000384ull);
    EXPECT_EQ(logs[0].opponent->name, "Rival");
    EXPECT_EQ(logs[0].opponent->lastlevel, 55u);
    EXPECT_EQ(logs[0].opponent->gender, 1);
    EXPECT_EQ(logs[1].log.playerId, 12u);
    EXPECT_FALSE(logs[1].opponent.has_value());

    NetBuffer empty;
    // An empty message is a valid reply with no battles: the loop body does not run.
    EXPECT_TRUE(ReadBattleLogs(empty).empty());
}

} // namespace arenarowstest
