// The local player's chat shortcuts against the scripted game server over 127.0.0.1
// (tests/peers/hero_chat.json): the refused lines send nothing, the whisper goes to the chat
// handler, and every other line is the chat request 55 with the null receiver.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "data/TextKey.h"
#include "data/ports/PromptPort.h"
#include "features/guild/records/Gang.h"
#include "net/PeerHarness.h"
#include "platform/Clock.h"
#include "platform/FrameDriver.h"
#include "platform/GameObject.h"
#include "ui/MessageBox.h"
#include "world/HeroStateHooks.h"
#include "world/HeroTestSupport.h"
#include "world/UnitTestSupport.h"

namespace herochattest {

namespace {

using CT = ChatDef::ChannelType;

const ObjGUID kFriend = ObjGUID::MakeGuid(1, 10, 77);

class HeroChat : public ::testing::Test {
protected:
    herotest::FreshHero fresh;
    unittest::WorldData data;
    std::vector<std::string> prompts;
    std::vector<std::tuple<CT, ObjGUID, std::string>> whispers;

    void SetUp() override {
        data.Load({{"string_text_list",
                    {unittest::WorldData::Text(textkey::Make(STRING_TEXT_TYPE::BASE_TEXT, 400001096), "No guild")}}});
        PromptPort::Get().PopPromptBubblingBox = [this](const std::string& text, bool) { prompts.push_back(text); };
        HeroStateHooks::Get().SendChatMessage = [this](CT channel, ObjGUID guid, const std::string& content) {
            whispers.emplace_back(channel, guid, content);
        };
    }
    void TearDown() override { PromptPort::Get().Clear(); }
};

} // namespace

TEST_F(HeroChat, ShortcutsPostIntoTheirChannelsOrNothing) {
    nettest::ScriptedPeer peer(nettest::ReadPeerScript("hero_chat.json"));
    nettest::Client client;
    bool checked = false;
    client.session->Handlers().Register(GAME_OPCODE::SMSG_CREATE_OBJECT, [&](NetPacketPtr&) {
        checked = true;
        return SessionHandleStatus::SessionHandleSuccess;
    });
    client.session->ConnectServer("127.0.0.1", peer.Port());
    ASSERT_TRUE(client.PumpUntil([&] { return client.connects == 1; }));

    // The guild channel without a guild: the prompt, nothing sent.
    Hero::SendChatMessageShortcut("to no guild", CT::tGuild, kFriend);
    EXPECT_EQ(prompts, std::vector<std::string>{"No guild"});

    // An empty text sends nothing on any channel, whichever way it goes.
    for (int channel = -1; channel <= 6; ++channel) {
        Hero::SendChatMessageInternal("", static_cast<CT>(channel), kFriend);
        if (channel != static_cast<int>(CT::tGuild)) Hero::SendChatMessageShortcut("", static_cast<CT>(channel), kFriend);
    }
    EXPECT_EQ(prompts.size(), 1u);

    // A whisper reaches the chat handler, not the server.
    Hero::SendChatMessageShortcut("psst", CT::tWhisper, kFriend);
    ASSERT_EQ(whispers.size(), 1u);
    EXPECT_EQ(whispers[0], std::make_tuple(CT::tWhisper, kFriend, std::string("psst")));

    // The server channel drops the whisper target; the other channels send the null id too.
    Hero::SendChatMessageShortcut("to the server", CT::tServer, kFriend);
    Hero::SendChatMessageInternal("to the world", CT::tWorld, kFriend);
    Hero& hero = Hero::Instance();
    hero.m_gang = std::make_unique<Gang>();
    hero.m_gang->m_selfGangId(41);
    Hero::SendChatMessageShortcut("to the guild", CT::tGuild, kFriend);
    EXPECT_EQ(prompts.size(), 1u);

    // A message box's answer posts its text to the server channel; a box without its data
    // and no box post nothing.
    plaf::FrameDriver driver;
    auto* box = plaf::GameObject::Create("MessageBox")->AddComponent<MessageBox>();
    Hero::SendWorldMsg(box);
    Hero::SendWorldMsg(nullptr);
    auto posted = std::make_shared<Hero::WorldMessageData>();
    posted->msg = "from the box";
    box->data = posted;
    Hero::SendWorldMsg(box);
    EXPECT_EQ(whispers.size(), 1u);

    // The peer checks the lines in order and then sends its marker.
    ASSERT_TRUE(client.PumpUntil([&] { return checked; })) << peer.Output();
    client.session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    EXPECT_TRUE(peer.Finish()) << peer.Output();
}

} // namespace herochattest
