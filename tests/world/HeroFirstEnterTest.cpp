// The first-entry requests of the hero against the scripted game server over 127.0.0.1
// (tests/peers/hero_first_enter.json): their order and fields with and without a guild,
// the mail counts only on the first entry, and the RPC replies ending their requests.
#include <gtest/gtest.h>

#include "features/guild/records/Gang.h"
#include "net/GameSessionHooks.h"
#include "net/PeerHarness.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "world/HeroTestSupport.h"
#include "world/UnitTestSupport.h"
#include "world/WorldTestSupport.h"

namespace {

class HeroFirstEnter : public ::testing::Test {
protected:
    // A frozen clock: a request can only end by its reply.
    plaf::FakeClockScope clock;
    herotest::FreshHero fresh;
    unittest::WorldData data;  // an empty table database for the create block
    plaf::LogCapture log;      // the player's run check finds no root object here
    herotest::HeroRecorder heroHooks;
    std::vector<std::string> replies;

    void SetUp() override {
        WorldModule::Install();  // the own guild id for the session
        GameSessionHooks& session = GameSessionHooks::Get();
        session.ResetNewMailCount = [this] { replies.push_back("mail counter reset"); };
        session.ReadAchievementInfo = [this](NetBuffer& reply) {
            replies.push_back("achievements " + std::to_string(reply.ReadableSize()) + " bytes");
        };
        session.ReadGuildSkillInfo = [this](NetBuffer& reply) {
            replies.push_back("guild skills " + std::to_string(reply.Read<uint32_t>()));
        };
    }
    void TearDown() override {
        WorldModule::Uninstall();
        GameSessionHooks::Get().Clear();
    }
    Hero& hero() { return Hero::Instance(); }
};

} // namespace

TEST_F(HeroFirstEnter, TheRequestsReachTheServerInOrder) {
    nettest::ScriptedPeer peer(nettest::ReadPeerScript("hero_first_enter.json"));
    nettest::Client client;
    client.session->ConnectServer("127.0.0.1", peer.Port());
    ASSERT_TRUE(client.PumpUntil([&] { return client.connects == 1; }));

    // Without a guild: attributes, achievements, operating events. The achievement reply
    // with an error ends its request at once and reads nothing.
    hero().SendGetFirstEnterPack();
    EXPECT_EQ(heroHooks.Calls("RefreshFriendApplyList"), 1u);
    ASSERT_TRUE(client.PumpUntil([&] { return client.session->PendingRequestCount() == 0; })) << peer.Output();
    EXPECT_TRUE(replies.empty());

    // After a create block naming guild 41, its four requests follow with that id.
    NetBuffer block = worldtest::Packet(herotest::HeroBlock());
    hero().ReadFromCreatePacket(block);
    ASSERT_EQ(hero().m_gang->m_selfGangId(), 41u);
    hero().SendGetFirstEnterPack();
    ASSERT_TRUE(client.PumpUntil([&] { return !replies.empty(); })) << peer.Output();
    EXPECT_EQ(replies, std::vector<std::string>{"achievements 2 bytes"});

    // After the block, not on a first entry: the guild skills only.
    hero().SetHeroController(heroHooks.controller());
    heroHooks.journal.clear();
    hero().OnLoadPacketFinished();
    ASSERT_TRUE(client.PumpUntil([&] { return replies.size() == 2; })) << peer.Output();
    EXPECT_EQ(replies[1], "guild skills 42");
    EXPECT_EQ(heroHooks.journal, (std::vector<std::string>{"RefreshAllList", "HideLoadingForm"}));

    // On the first entry: the mail counts first, and the controller's sit clean.
    heroHooks.firstEnter = true;
    heroHooks.journal.clear();
    hero().OnLoadPacketFinished();
    EXPECT_EQ(replies.back(), "mail counter reset");
    EXPECT_EQ(heroHooks.journal,
              (std::vector<std::string>{"FristEnterSitstateClean", "RefreshAllList", "HideLoadingForm"}));
    // The guild-skill reply with a non-zero result is dropped unread.
    ASSERT_TRUE(client.PumpUntil([&] { return client.session->PendingRequestCount() == 0; })) << peer.Output();
    EXPECT_EQ(replies.size(), 3u);

    client.session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    EXPECT_TRUE(peer.Finish()) << peer.Output();
}
