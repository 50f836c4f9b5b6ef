// The wheel's requests round-trip and refuse their truncations; the replies of 836 to 839 are
// read by the manager: prize ids to the end, the two record lists with their indexes, the own
// records, and the ranking from score 100; a cut reply fails without changing the lists.
#include <gtest/gtest.h>

#include "buffer/NetBuffer.h"
#include "features/commerce/welfare/LuckRotaryManager.h"
#include "features/commerce/welfare/WelfareMessages.h"
#include "net/DeclaredMessageTest.h"

namespace welfaremessagestest {

DECLARED_MESSAGE_TESTS(Welfare, WelfareMessageTypes)

namespace {

void PutLog(NetBuffer& b, uint32_t player, uint32_t prize) {
    lucky_roll_log log;
    log.playerId = player;
    log.rollRst = prize;
    log.rollTime = 1767052800;
    log.SaveToBuffer(b);
}

TEST(LuckRotaryReplies, PrizeIdsRecordsAndRanking) {
    NetBuffer prizes;
    for (uint32_t id : {3u, 7u, 1u}) prizes.Write(id);
    prizes.Write(uint8_t{9});  // a stray byte is no id
    EXPECT_EQ(LuckRotaryManager::ReadPrizeIds(prizes), (std::vector<uint32_t>{3, 7, 1}));

    LuckRotaryManager manager;
    NetBuffer logs;
    logs.Write(uint16_t{2});
    PutLog(logs, 1, 4);
    logs.Write(std::string("A"));
    PutLog(logs, 2, 5);
    logs.Write(std::string("B"));
    logs.Write(uint16_t{1});
    PutLog(logs, 3, 6);
    logs.Write(std::string("C"));
    manager.ReadServerLogs(logs);
    ASSERT_EQ(manager.AllLogs.size(), 2u);
    EXPECT_EQ(manager.AllChoiceLogs[0].index, -2);
    EXPECT_EQ(manager.AllChoiceLogs[1].index, -1);
    EXPECT_EQ(manager.AllChoiceLogs[1].playerName, "B");
    EXPECT_EQ(manager.AllServerLogs[0].index, 0);
    EXPECT_EQ(manager.AllServerLogs[0].log.rollRst, 6u);

    NetBuffer cut;
    cut.Write(uint16_t{1});
    PutLog(cut, 1, 4);  // no name
    EXPECT_ANY_THROW(manager.ReadServerLogs(cut));
    EXPECT_EQ(manager.AllLogs.size(), 2u) << "a cut reply leaves the lists";

    NetBuffer own;
    own.Write(uint16_t{1});
    PutLog(own, 9, 2);
    const std::vector<lucky_roll_log> mine = LuckRotaryManager::ReadCharLogs(own);
    ASSERT_EQ(mine.size(), 1u);
    EXPECT_EQ(mine[0].playerId, 9u);

    NetBuffer ranking;
    ranking.Write(uint32_t{4});
    ranking.Write(uint32_t{120});
    for (const auto& [name, score] : std::vector<std::pair<std::string, uint32_t>>{{"Bo", 150}, {"Cy", 99}, {"Di", 100}}) {
        ranking.Write(uint64_t{7});
        ranking.Write(name);
        ranking.Write(score);
    }
    const std::vector<RankingData> ranked = manager.ReadRanking(ranking);
    EXPECT_EQ(manager.MyRankingNum, 4u);
    EXPECT_EQ(manager.MyLuckyRollScore, 120u);
    ASSERT_EQ(ranked.size(), 2u);
    EXPECT_EQ(ranked[0].PlayerName, "Bo");
    EXPECT_EQ(ranked[1].PlayerName, "Di");
}

} // namespace

} // namespace welfaremessagestest
