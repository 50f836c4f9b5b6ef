// The chat router's received lines against the scripted game server on 127.0.0.1: the hero's own
// whisper echo, a new player's whispers (one partner appended, the new-whisper marks, 335 and the
// recent chats pulled with 345), a closed partner shown again, a system line of the server
// channel and a nearby line, which alone reach the main window's strip; then the second router
// the legacy session points at, and Hero::Clear forgetting the players with new whispers.
#include <gtest/gtest.h>

#include "data/ServerDataCache.h"
#include "features/social/ChatHooks.h"
#include "features/social/chat/ChatContactData.h"
#include "handlers/TeamSocialFixture.h"
#include "net/XGameSession.h"
#include "platform/FrameDriver.h"
#include "world/Hero.h"

namespace chatroutertest {

namespace {

using ChatDef::ChannelType;
using socialtest::F;
using socialtest::json;

// Not among the partners at the start, so the first whisper from this player has to create the
// entry.
constexpr ObjGUID kBo = ObjGUID::MakeGuid(1, 10, 12);

// One call of the main window's chat hook. The defaulted comparison lets a test compare the whole
// strip, order included; the vip level and faction are checked inside the hook instead.
struct StripLine {
    int32_t channel;
    std::string name;
    ObjGUID guid;
    std::string text;
    bool operator==(const StripLine&) const = default;
};

class ChatRouterTest : public socialtest::TeamSocialTest {
protected:
    // The hook is filled through `fills`, which remembers it for TearDown. Both zero checks run on
    // every line that reaches the strip.
    void SetUp() override {
        TeamSocialTest::SetUp();
        fills.Fill(ChatHooks::Get().ShowMainWindowChat,
                   [this](int32_t channel, const std::string& name, ObjGUID guid, const std::string& text, uint32_t vip,
                          uint32_t faction) {
                       EXPECT_EQ(vip, 0u);
                       EXPECT_EQ(faction, 0u);
                       strip.push_back({channel, name, guid, text});
                   });
    }
    // The hook captures this fixture, so it is emptied before the fixture goes away.
    void TearDown() override {
        fills.ClearAll();
        TeamSocialTest::TearDown();
    }
    static json Line(ChannelType channel, ObjGUID guid, const std::string& name, const std::string& text) {
        return ChatLine(channel, ChatSender(guid, name, 0, false), text, json::array());
    }
    static json Expect(int opcode) { return {{"step", "expect"}, {"opcode", opcode}, {"rpc", true}, {"ignore", "all"}}; }
    // Returns the cache's own list by reference: the tests add a partner through it and check the
    // order of appending.
    static std::vector<std::shared_ptr<ChatDef::ChatContactData>>& Partners() {
        return ServerDataCache::Instance()._chatContact;
    }
    static bool& NewWhisper() { return ServerDataCache::Instance().bGetNewWhisperMsg; }
    // Gives null for a player who is not listed, which lets the test pump until the partner
    // appears.
    static std::shared_ptr<ChatDef::ChatContactData> Partner(ObjGUID guid) {
        for (const auto& p : Partners())
            if (p->m_socialGuid == guid) return p;
        return nullptr;
    }

    plaf::HookFills fills;
    std::vector<StripLine> strip;
};

TEST_F(ChatRouterTest, WhispersReachThePartnersAndOtherLinesTheStrip) {
    // The hero is listed as a partner beforehand, so the echo finds an entry to add its text to.
    // The new-whisper flag lives in the shared cache and is lowered by hand to give the checks a
    // known start.
    auto own = std::make_shared<ChatDef::ChatContactData>();
    own->m_socialGuid = kHero;
    own->m_strName = "Me";
    Partners().push_back(own);
    NewWhisper() = false;
    // The two pauses hold the server back after a whisper's pull, so the test can check the state
    // between whispers and change it before the next one arrives.
    const json steps = {{{"step", "expect"}, {"opcode", 9}},
                        Send(56, Line(ChannelType::tWhisper, kHero, "Ann", "my echo")),
                        Expect(345),
                        Sleep(0.5),
                        Send(56, Line(ChannelType::tWhisper, kBo, "Bo", "hi")),
                        Expect(345),
                        Sleep(0.5),
                        Send(56, Line(ChannelType::tWhisper, kBo, "Bo", "again")),
                        Expect(345),
                        Send(57, json::array({F("i8", 6), F("u32", 0), F("u32", 9001), F("string", "hello")})),
                        Send(56, Line(ChannelType::tSpeak, kBo, "Bo", "near")),
                        {{"step", "wait_close"}}};
    ScriptSession session(*this, json{{"steps", steps}});

    // The echo's text landing in the partner's content is the sign that it was handled; the checks
    // below rely on Bo's first whisper still being held back.
    ASSERT_TRUE(session.client.PumpUntil([&] { return own->m_content.size() == 1; })) << session.peer.Output();
    EXPECT_FALSE(NewWhisper()) << "the hero's echo with its partner listed leaves the mark";
    EXPECT_EQ(Count(MPETypes::ADD_NEW_WHISPER), 0u);
    EXPECT_TRUE(Chat().m_NewMsgGuid.empty());
    EXPECT_TRUE(own->m_bShow);

    ASSERT_TRUE(session.client.PumpUntil([] { return Partner(kBo) != nullptr; })) << session.peer.Output();
    auto bo = Partner(kBo);
    ASSERT_EQ(Partners().size(), 2u);
    EXPECT_EQ(Partners().back(), bo) << "appended";
    EXPECT_EQ(bo->m_strName, "Bo") << "the name as received";
    EXPECT_TRUE(bo->m_bShow);
    EXPECT_TRUE(NewWhisper());
    EXPECT_EQ(Chat().m_NewMsgGuid, std::set<ObjGUID>{kBo});
    EXPECT_EQ(Count(MPETypes::ADD_NEW_WHISPER), 1u);
    // Has to happen before "again" arrives, which the script's second pause allows for; otherwise
    // the check that the partner is shown again would prove nothing.
    bo->m_bShow = false;  // closed in the whisper panel

    // Waits on the same object as before, so a second entry made for Bo would not satisfy it.
    ASSERT_TRUE(session.client.PumpUntil([&] { return bo->m_content.size() == 2; })) << session.peer.Output();
    EXPECT_TRUE(bo->m_bShow) << "shown again";
    EXPECT_EQ(bo->m_content[0].content, "hi");
    EXPECT_EQ(bo->m_content[1].content, "again");
    EXPECT_EQ(Partners().size(), 2u);

    // The system line and the nearby line are the last two sent, so once both are in the strip all
    // five lines have been through the router.
    ASSERT_TRUE(session.client.PumpUntil([&] { return strip.size() == 2; })) << session.peer.Output();
    session.client.session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    EXPECT_TRUE(session.peer.Finish()) << session.peer.Output() << "three whispers, three pulls of 345";
    EXPECT_EQ(strip, (std::vector<StripLine>{{6, "", ObjGUID(), "Server says hello"}, {1, "Bo", kBo, "near"}}))
        << "no whisper reaches the strip";
    ASSERT_EQ(CachedServerLines().size(), 1u) << "the system line is cached";
    EXPECT_EQ(Partners().size(), 2u) << "and makes no partner";
    EXPECT_EQ(CachedLines().size(), 4u) << "the three whispers and the nearby line";
}

// Calls the router directly, without a session. An empty text must stop before the cache, the
// partner list, the strip and the event, on the whisper channel as well as on another one.
TEST_F(ChatRouterTest, AnEmptyLineIsDroppedBeforeTheCaches) {
    ChatDef::ChatSender bo;
    bo.guid = kBo;
    bo.name = "Bo";
    Chat().ShowChatMessage(ChannelType::tWhisper, bo, "", nullptr);
    Chat().ShowChatMessage(ChannelType::tWorld, bo, "", nullptr);
    EXPECT_TRUE(CachedLines().empty());
    EXPECT_TRUE(Partners().empty());
    EXPECT_TRUE(strip.empty());
    EXPECT_EQ(Count(MPETypes::ADD_NEW_WHISPER), 0u);
}

TEST_F(ChatRouterTest, TheSecondRouterRunsTheHerosCommandsAndHeroClearForgetsNewWhispers) {
    XGameSession legacy;
    // Giving the hero this session sets up its own router, so two exist: the hero's commands run
    // on this one, while received lines go to the instance.
    Hero::Instance().GameServerSession(&legacy);
    ASSERT_NE(legacy.m_ChatSocialHandler, nullptr);
    EXPECT_NE(legacy.m_ChatSocialHandler, ChatSocialHandler::Instance()) << "two routers";

    // A starting rate other than 12 makes the command's effect visible.
    driver->SetTargetFrameRate(30);
    Hero::SendChatMessageInternal("fps 12", ChannelType::tWhisper, kBo);
    EXPECT_EQ(driver->TargetFrameRate(), 12);
    EXPECT_EQ(legacy.m_ChatSocialHandler->_message, "fps 12");
    EXPECT_EQ(legacy.m_ChatSocialHandler->_guidTo, kBo);
    EXPECT_TRUE(Chat()._message.empty()) << "the receiving router keeps no command";

    ChatDef::ChatSender bo;
    bo.guid = kBo;
    bo.name = "Bo";
    // A received whisper marks its sender on the receiving router alone; the session's router
    // keeps an empty set. The hero's Clear then has to reach the receiving router to empty it.
    Chat().ShowChatMessage(ChannelType::tWhisper, bo, "hi", nullptr);
    EXPECT_TRUE(legacy.m_ChatSocialHandler->m_NewMsgGuid.empty());
    ASSERT_EQ(Chat().m_NewMsgGuid.size(), 1u);
    Hero::Instance().Clear(false);
    EXPECT_TRUE(Chat().m_NewMsgGuid.empty());
    // The session is a local object, so the hero must let go of it before it is destroyed.
    Hero::Instance().GameServerSession(nullptr);
}

} // namespace

} // namespace chatroutertest
