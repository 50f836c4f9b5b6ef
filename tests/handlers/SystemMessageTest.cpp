// System messages from the scripted game server over 127.0.0.1: 57 by text id with a string
// argument for the ticker and the floating prompt, 58 for a message box and the server chat,
// 57 with bit 16 but no argument bytes, and a game master's text for the news strip (673).
#include <gtest/gtest.h>

#include "handlers/LoginSupport.h"
#include "hud/notices/ScrollingNewsForm.h"
#include "net/PeerHarness.h"
#include "resources/SfxUILoader.h"
#include "ui/MessageManagerHooks.h"
#include "ui/text/TextClasses.h"

namespace handlertest {
namespace {

using nlohmann::json;

// One field of a sent message: [type, value].
template <class V> json MessageField(const char* type, V value) { return json::array({type, value}); }

// Plays one scripted server conversation through the login session and compares what comes out of
// the message hooks, the box on the UI stack and the news form. The fixture registers the UI
// classes and text rows, then points the ticker and chat hooks at two vectors; the prompts are
// gathered outside this class. The test opens the news form before it connects, pumps until the
// last message has taken effect, and then checks the collected texts.
class SystemMessageTest : public LoginTest {
protected:
    SystemMessageTest() {
        CodeShare::RegisterTextClasses();  // the news strip's scroller and effect loaders
        SfxUILoader::RegisterClass();
        using uitest::ClientText;
        using uitest::TextRow;
        // 9001 and 9002 are the ids the script sends; the ClientText(802) row supplies the
        // "Confirm" label looked for on the message box.
        tables = std::make_unique<uitest::UiTables>(std::vector<fixtures::TableValues>{
            {"string_text_list",
             {TextRow(9001, "Welcome {0:s}"), TextRow(9002, "Keep {0:s} as it is"),
              TextRow(ClientText(802), "Confirm")}}});
        auto& hooks = MessageManagerHooks::Get();
        hooks.PushScrollingNews = [this](const std::string& t) { ticker.push_back(t); };
        hooks.ShowServerChatMessage = [this](const std::string& t) { chat.push_back(t); };
    }
    // The hooks hold lambdas that capture this, in an object that outlives the fixture. Left
    // filled, they would let a later message write into destroyed vectors.
    ~SystemMessageTest() override { MessageManagerHooks::Get().Clear(); }

    std::vector<std::string> ticker, chat;
};

TEST_F(SystemMessageTest, TheServersMessagesReachTickerPromptBoxAndChat) {
    // Flags 0x9 set bits 0 and 3, and 0x10001 sets bits 0 and 16. Both texts reach the ticker, but
    // the prompt gets just the first.
    json script = {{"steps",
                    {{{"step", "expect"}, {"opcode", 9}},
                     {{"step", "send"}, {"opcode", 57},
                      {"fields", json::array({MessageField("i8", 1), MessageField("u32", 0x9), MessageField("u32", 9001), MessageField("string", "[url=ui:x]name")})}},
                     {{"step", "send"}, {"opcode", 58},
                      {"fields", json::array({MessageField("u32", 0x106), MessageField("u32", 0x10), MessageField("string", "Maintenance at noon")})}},
                     {{"step", "send"}, {"opcode", 57}, {"fields", json::array({MessageField("i8", 1), MessageField("u32", 0x10001), MessageField("u32", 9002)})}},
                     {{"step", "send"}, {"opcode", 673}, {"fields", json::array({MessageField("string", "From the game master")})}},
                     {{"step", "wait_close"}}}}};
    nettest::ScriptedPeer peer(script.dump());
    auto* news = dynamic_cast<ScrollingNewsForm*>(Manager().GetFreeInCache("ScrollingNewsForm"));
    ASSERT_NE(news, nullptr);
    news->Open();
    session->ConnectServer("127.0.0.1", peer.Port());
    // The box and chat message is sent between the two ticker messages, so two ticker lines mean
    // it has been handled too. Waiting for the ticker alone could stop before message 673 has
    // filled the news list.
    ASSERT_TRUE(PumpUntil([&] { return ticker.size() >= 2 && news->m_Noticelist.size() == 3; })) << peer.Output();
    EXPECT_EQ(ticker, (std::vector<std::string>{"Welcome name", "Keep {0:s} as it is"}))
        << "the argument without its link; no bytes left, no formatting";
    EXPECT_EQ(prompts, (std::vector<std::string>{"Welcome name"}));
    EXPECT_EQ(chat, (std::vector<std::string>{"Maintenance at noon"})) << "channel 6, the low byte of 0x106";
    std::string stack = MainStack();
    EXPECT_NE(stack.find("MessageBox kind=621"), std::string::npos) << stack;
    EXPECT_NE(stack.find("Maintenance at noon"), std::string::npos) << stack;
    EXPECT_NE(stack.find("\"Confirm\""), std::string::npos) << stack;
    EXPECT_EQ(news->m_Noticelist.front().Content, "From the game master") << "queued three times";
    session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
}

} // namespace
} // namespace handlertest
