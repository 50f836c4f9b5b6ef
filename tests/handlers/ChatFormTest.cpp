// The chat window: lines sent to the scripted game server on 127.0.0.1, which decodes each 55
// (the emoticon link renumbered with its one record, the long-line cut, a whisper to its
// target only, the GM line in a debug build), the channel refusals and throttles, and the
// log's once-a-second redraw, the red dots and the channel table.
#include <gtest/gtest.h>

#include <optional>

#include "app/AppStart.h"
#include "control/GameState.h"
#include "data/ports/GameStatePort.h"
#include "features/social/ChatHooks.h"
#include "features/social/chat/ChatCache.h"
#include "features/social/chat/wupa_ChatForm.h"
#include "handlers/TeamSocialFixture.h"
#include "platform/Clock.h"
#include "platform/GameObject.h"
#include "platform/ui/Controls.h"
#include "ui/UIItemSlot.h"
#include "ui/text/FaceExpression.h"

namespace chatformtest {

namespace {

using ChatDef::ChannelType;
using socialtest::json;

// Serves both as the whisper target of the first test and as the speaker of the guild lines put
// into the cache by GuildLine.
constexpr ObjGUID kBob = ObjGUID::MakeGuid(1, 10, 3);

// Builds one script step for a sent line: the channel, the whisper target (0 on the other
// channels), the text and the link records as hex. The default empty `records` states that a line
// without links must carry none.
json Expect55(int channel, uint64_t target, const std::string& text, const std::string& records = "") {
    return {{"step", "expect"},
            {"opcode", 55},
            {"ignore", "all"},
            {"checks", {{"channel", channel}, {"target", target}, {"text", text}, {"records_hex", records}}}};
}

class ChatFormTest : public socialtest::TeamSocialTest {
protected:
    // Adds the prompt texts to the base fixture's; an id already in the base map is overwritten.
    // The tests compare prompts by these exact strings, with {0} of 1052 replaced by the seconds
    // left, as in "wait 6 s".
    std::map<uint32_t, std::string> Texts() const override {
        std::map<uint32_t, std::string> texts = TeamSocialTest::Texts();
        for (const auto& [id, text] : std::map<uint32_t, std::string>{
                 {1052, "wait {0} s"}, {1053, "not on system"}, {1054, "no position here"}, {1055, "no team"},
                 {1056, "no guild"}, {1051, "here"}})
            texts[id] = text;
        return texts;
    }
    // The base tables go in first, then the row whose value 10 agrees with the world channel's
    // wait in the throttle test: 3.5 s after a sent line, 6.5 s are left and the prompt says 6.
    void AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables,
                   nlohmann::json& texts) override {
        TeamSocialTest::AddTables(layouts, tables, texts);
        tables.push_back({"GlobalValue", {{{"Id", 10010}, {"key", 0}, {"value", 10}}}});
        texts.push_back(Text(400001154, "position again"));
    }
    // The panel stays inactive until the input field is attached, so the window is first activated
    // with m_inputChat already set. mSendMsgType is static and outlives a window, so it is put
    // back to the nearby channel or a channel chosen by an earlier test would carry over.
    void SetUp() override {
        TeamSocialTest::SetUp();
        wupa_ChatForm::mSendMsgType = ChannelType::tSpeak;
        root = plaf::GameObject::Create("ChatPanel");
        root->SetActive(false);
        window = root->AddComponent<wupa_ChatForm>();
        input = plaf::GameObject::Create("input", root)->AddComponent<plaf::InputField>();
        window->m_inputChat = input;
        root->SetActive(true);
    }
    // The hook and the debug flag are process-wide and would leak into later tests. The panel is
    // destroyed while the base fixture is still up.
    void TearDown() override {
        ChatHooks::Get().CanSendMessageAndPromptError = nullptr;
        if (AppStart* start = AppStart::Instance()) start->isDebug = false;
        plaf::GameObject::DestroyImmediate(root);
        TeamSocialTest::TearDown();
    }

    // Goes through the same input field and button handler as a player. It clears neither the
    // prompts nor a refused text, so the caller can check both afterwards.
    void Send(ChannelType channel, const std::string& text) {
        wupa_ChatForm::mSendMsgType = channel;
        input->SetValue(text);
        window->OnClickSendMsg();
    }
    // Picks an emoticon by handing the window a slot that holds its item data. The sprite's
    // leading underscore does not reach the input: "_face_expression_3" becomes the link text
    // "face_expression_3".
    void AddFace(const std::string& sprite) {
        plaf::GameObject* cell = plaf::GameObject::Create("face", root);
        auto* slot = cell->AddComponent<CodeShare::UIItemSlot>();
        slot->SetItemData(std::make_shared<FaceExpressionItemData>(nullptr, sprite));
        window->OnSelectFaceExpression(slot);
    }
    // The predicate is never true, so the client is pumped for the whole half second and the last
    // lines can leave before the shutdown. The script ends in wait_close, so the client has to
    // close first.
    void Finish(ScriptSession& s) {
        s.client.PumpUntil([] { return false; }, 0.5);
        s.client.session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
        EXPECT_TRUE(s.peer.Finish()) << s.peer.Output();
    }
    static ChatCache& Cache() { return *ChatCache::Instance(); }
    // Writes straight into the cache, past the network and the router, so the tests that use it
    // look at the path from cache to window alone. The null last argument means no link records.
    void GuildLine(ObjGUID from) {
        ChatDef::ChatSender sender;
        sender.guid = from;
        sender.name = "Bob";
        Cache().AddChatCache(ChannelType::tGuild, sender, "hi", nullptr);
    }

    plaf::GameObject* root = nullptr;
    wupa_ChatForm* window = nullptr;
    plaf::InputField* input = nullptr;
};

TEST_F(ChatFormTest, LinesReachThePeerAsTheyAreComposed) {
    const std::string marked(250, 'a');
    const std::string cut = marked + "]" + std::string(49, 'b');  // 300 characters, last "]" at 250
    // With the last "]" at the very end, cutting after it removes nothing and all 300 characters
    // go out; `cut` keeps 251, through its "]" at index 250.
    const std::string whole = std::string(299, 'c') + "]";
    const json steps = {{{"step", "expect"}, {"opcode", 9}},
                        Expect55(1, 0, "[url=1]face_expression_7[/url]", "1107000000"),
                        Expect55(1, 0, marked + "]"),
                        Expect55(1, 0, whole),
                        Expect55(0, kBob.value, "psst"),
                        Expect55(1, 0, "#su additem 5"),
                        Expect55(5, 0, "last"),
                        {{"step", "wait_close"}}};
    ScriptSession session(*this, json{{"steps", steps}});
    // Lines must wait for the connection: without a session the window still takes a line and
    // empties the input, so an early one would be lost with no sign of it here.
    ASSERT_TRUE(session.client.PumpUntil([&] { return session.client.connects > 0; }));

    AddFace("_face_expression_3");
    AddFace("_face_expression_7");
    EXPECT_EQ(input->Value(), "[url=1]face_expression_3[/url][url=2]face_expression_7[/url]");
    // The remaining link still says url=2, but one record goes out with it, so the window has to
    // renumber the link to 1 to make it point at that record. Afterwards the list and the counter
    // are reset, and the next emoticon starts at 1 again.
    input->SetValue("[url=2]face_expression_7[/url]");  // the first emoticon deleted
    window->OnClickSendMsg();
    EXPECT_EQ(input->Value(), "") << "a sent line empties the input";
    EXPECT_TRUE(window->m_chatArgList.empty());
    EXPECT_EQ(window->m_chatArgSN, 0);

    Send(ChannelType::tSpeak, cut);
    Send(ChannelType::tSpeak, whole);

    // Refusals: nothing goes out and the line stays.
    for (const auto& [channel, text] : std::vector<std::pair<ChannelType, std::string>>{
             {ChannelType::tServer, "not on system"}, {ChannelType::tGuild, "no guild"}, {ChannelType::tTeam, "no team"}}) {
        // Cleared in each round so that the comparison sees this channel's prompt alone.
        prompts.clear();
        Send(channel, "refused");
        EXPECT_EQ(prompts, std::vector<std::string>{text});
        EXPECT_EQ(input->Value(), "refused");
    }
    // A whisper without a target sends nothing; with one, one line to it.
    Send(ChannelType::tWhisper, "psst");
    EXPECT_EQ(input->Value(), "psst");
    // The refused "psst" is still in the input, so a second press sends it without typing it
    // again.
    window->mWhisperGUID = kBob;
    window->OnClickSendMsg();

    // The GM pattern only counts in a debug build.
    Send(ChannelType::tSpeak, "#su additem 5");
    // A local AppStart is made just when none exists, and the next statement relies on its
    // construction making it the instance. The optional keeps it alive to the end of the test.
    std::optional<AppStart> start;
    if (!AppStart::Instance()) start.emplace();
    AppStart::Instance()->isDebug = true;
    Send(ChannelType::tSpeak, "#su additem 5");
    EXPECT_EQ(input->Value(), "") << "the GM command took the line";
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Warning, "GM command additem"), 1u);
    AppStart::Instance()->isDebug = false;

    // The script has one "#su additem 5" step, for the press before debug was on. This line
    // follows it there, so the debug press must not have sent a second one.
    Send(ChannelType::tWorld, "last");
    Finish(session);
}

TEST_F(ChatFormTest, ThrottlesRefuseWithinTheirIntervals) {
    // Time moves by Advance alone, which makes the remaining seconds exact.
    plaf::FakeClockScope clock(100.0);
    // Routes the window's check to the real throttle in GameState. The deadlines come in by
    // reference, so the times are kept by the caller between presses.
    ChatHooks::Get().CanSendMessageAndPromptError = [](ChannelType channel, std::map<ChannelType, double>& deadlines) {
        return GameState::Instance().CanSendMessageAndPromptError(channel, deadlines);
    };
    Send(ChannelType::tWorld, "first");
    EXPECT_EQ(input->Value(), "") << "no session: the line is still taken";
    plaf::Clock::Advance(3.5);
    prompts.clear();
    Send(ChannelType::tWorld, "second");
    EXPECT_EQ(prompts, std::vector<std::string>{"wait 6 s"});
    EXPECT_EQ(input->Value(), "second");

    // Each position button has its own 5 s; outside a map of type 1 the link fails but the
    // press counts.
    prompts.clear();
    window->OnClickSendLocationCurrentChannel();
    EXPECT_EQ(prompts, std::vector<std::string>{"no position here"});
    // At 4.9 s the current channel is still inside its 5 s, while the gang button, not pressed
    // before, gets as far as the map check. At 5.1 s the first button works again, so the refused
    // press did not restart its interval.
    plaf::Clock::Advance(4.9);
    prompts.clear();
    window->OnClickSendLocationCurrentChannel();
    window->OnClickSendLocationGangChannel();
    EXPECT_EQ(prompts, (std::vector<std::string>{"position again", "no position here"}));
    plaf::Clock::Advance(0.2);
    prompts.clear();
    window->OnClickSendLocationCurrentChannel();
    EXPECT_EQ(prompts, std::vector<std::string>{"no position here"});
}

TEST_F(ChatFormTest, TheLogRedrawsAtMostOnceASecond) {
    window->OnClickGuild();
    Step();
    ASSERT_TRUE(window->LogLines().empty());
    // Ten steps of 0.05 s make half a second, which stays inside the second since the first draw.
    // The loop below adds up to 0.6 s, enough to pass it, and stops once the flag falls.
    for (int i = 0; i < 10; ++i) {
        GuildLine(kBob);
        Step(0.05);
    }
    EXPECT_TRUE(window->LogLines().empty()) << "lines only set the flag";
    EXPECT_TRUE(window->needShowChatLog);
    for (int i = 0; i < 12 && window->needShowChatLog; ++i) Step(0.05);
    EXPECT_FALSE(window->needShowChatLog);
    EXPECT_EQ(window->LogLines().size(), 10u);

    // A channel outside the table keeps the list.
    window->mShowMsgType = ChannelType::tInvalid;
    window->ShowChatLog();
    EXPECT_EQ(window->LogLines().size(), 10u);
}

TEST_F(ChatFormTest, GuildRedDotWaitsForTheGuildChannel) {
    window->OnClickWorld();
    root->SetActive(false);
    GuildLine(kBob);
    EXPECT_TRUE(wupa_ChatForm::IsNeedShowRedDot(ChannelType::tGuild));
    root->SetActive(true);
    window->OnClickWorld();
    Step();
    EXPECT_TRUE(wupa_ChatForm::IsNeedShowRedDot(ChannelType::tGuild)) << "open, but on another channel";
    // Drops the events so far, so that the count below covers the switch to the guild channel
    // alone.
    seen.clear();
    window->OnClickGuild();
    Step();
    EXPECT_EQ(Cache().newMsgNum[static_cast<size_t>(ChannelType::tGuild)], 0);
    EXPECT_EQ(Count(MPETypes::RD_REFRESH_CHAT), 1u);
    EXPECT_FALSE(wupa_ChatForm::IsNeedShowRedDot(ChannelType::tGuild));
}

TEST_F(ChatFormTest, LockedMailPageKeepsTheChatPage) {
    plaf::GameObject* chat = plaf::GameObject::Create("chat", root);
    plaf::GameObject* mail = plaf::GameObject::Create("mail", root);
    mail->SetActive(false);
    window->m_ObjChat = chat;
    window->m_ObjMail = mail;
    // Locks function 32, the one the mail page asks for. The refused click must leave both pages
    // as they were, and the same click swaps them once the function is unlocked.
    GameStatePort::Get().IsFunctionUnlocked = [](uint32_t id) { return id != 32; };
    window->OnClickSwithMailPanel();
    EXPECT_TRUE(chat->ActiveSelf());
    EXPECT_FALSE(mail->ActiveSelf());
    GameStatePort::Get().IsFunctionUnlocked = [](uint32_t) { return true; };
    window->OnClickSwithMailPanel();
    EXPECT_FALSE(chat->ActiveSelf());
    EXPECT_TRUE(mail->ActiveSelf());
    GameStatePort::Get().IsFunctionUnlocked = nullptr;
}

} // namespace

} // namespace chatformtest
