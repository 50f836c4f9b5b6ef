// Chat links end to end: a window opened by a UI script holds a linked label in a chat cell;
// clicks on its links walk, refuse or apply to a guild, and the application reaches the
// scripted game server as message 239.
#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

#include "net/PeerHarness.h"
#include "net/GameSession.h"
#include "platform/ui/Button.h"
#include "ui/LinkTestSupport.h"
#include "ui/UiScript.h"
#include "ui/ports/ChatPort.h"
#include "ui/text/HyperlinkHelper.h"

namespace uitest {
namespace {

using Journal = std::vector<std::string>;

// Returns the whole file as one string; a file that cannot be opened gives an empty string, not an
// error.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Builds two window templates, a launcher with a button and a chat window with one linked line,
// and leaves the launcher open with the hero at level 20. A UI script clicks the button, which
// opens the chat window and fills its cell, and further clicks go to the line. What a link does is
// read back from the journal, or checked by the scripted peer once Connect has set up a session.
class ChatLinkTest : public LinkTest {
protected:
    ChatLinkTest() {
        // The launcher's button opens the chat window and gives its cell the line's records.
        plaf::GameObject* launcher = plaf::GameObject::Create("Launcher", templates);
        launcher->AddComponent<plaf::Panel>();
        launcher->AddComponent<LinkWindow>()->kind = 7;
        plaf::GameObject::Create("open", launcher)->AddComponent<plaf::Button>();
        AddTemplate("Launcher", launcher);

        plaf::GameObject* chat = plaf::GameObject::Create("ChatTest", templates);
        chat->AddComponent<plaf::Panel>();
        chat->AddComponent<LinkWindow>()->kind = 8;
        plaf::GameObject* cell = plaf::GameObject::Create("cell", chat);
        cell->AddComponent<TestChatCell>();
        plaf::GameObject* line = plaf::GameObject::Create("line", cell);
        auto* label = line->AddComponent<plaf::Label>();
        // The label takes its size from its text, so the click offsets in the tests belong to the
        // text that was set just before them.
        label->overflow = plaf::Label::Overflow::ResizeFreely;
        label->SetText("【Bob】[url=1]here[/url] [url=2]join[/url]");
        // Passes a click on under the name OnClick, which the HyperlinkHelper on the same object
        // takes up.
        line->AddComponent<plaf::ButtonMessage>()->functionName = "OnClick";
        line->AddComponent<CodeShare::HyperlinkHelper>();
        AddTemplate("ChatTest", chat);

        Main().ClearForms();
        plaf::GameObject* open = Push("Launcher")->GetGameObject()->FindChild("open");
        // The cell exists only once PushForm has made the window, so the records are filled in
        // afterwards. Their order matters: url=1 takes the first record, the position, and url=2
        // the second, the guild.
        open->GetComponent<plaf::Button>()->onClick.push_back([this] {
            CodeShare::Form* window = Main().PushForm("ChatTest", nullptr);
            auto position = std::make_shared<ChatDef::ChatThing4Position>();
            position->instGuid = InstGUID::MakeInstGuid(1, 20, 3);
            position->pos = {1, 2, 3};
            auto guild = std::make_shared<ChatDef::ChatThing4JoinGuild>();
            guild->guildID = 4242;
            window->GetGameObject()->FindChild("cell")->GetComponent<TestChatCell>()->records = {position, guild};
        });
        heroLevel = 20;
    }
    // Ends the session before LinkTest tears down its own part.
    ~ChatLinkTest() override { session.reset(); }

    // Runs a UI script text (or, with `file`, the script file of that path).
    bool Run(const std::string& text, bool file = false) {
        CodeShare::UiScript script(CodeShare::UiScript::SteppedClock());
        // Dump output is dropped, because these tests read the journal instead.
        script.output = [](const std::string&) {};
        bool ok = file ? script.Run(text) : script.RunText(text);
        EXPECT_TRUE(ok) << script.Error();
        return ok;
    }
    // Looks the label up by path at each call, so the chat window must already be open.
    plaf::Label* Line() { return CodeShare::UiScript::Resolve("ChatTest/cell/line")->GetComponent<plaf::Label>(); }
    // Connects the game session to the peer and waits for the connected event.
    void Connect(uint16_t port) {
        session = std::make_unique<GameSession>();
        session->loginIdentity = [] { return LoginIdentity{1, 5, 77, "token"}; };
        bool connected = false;
        // The address of the local flag serves as the handler's owner key, so that exactly this
        // handler can be removed below.
        bus->AddEventHandlerOfObj(&connected, MPETypes::OnConnected, [&connected](const MPEventArgs&) { connected = true; });
        session->ConnectServer("127.0.0.1", port);
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // Nothing else drives the session or the bus here, so the loop updates both itself, for at
        // most ten seconds.
        while (!connected && std::chrono::steady_clock::now() < deadline) {
            session->Update();
            bus->Update();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // Must come before the ASSERT, which returns on failure: the handler refers to a local
        // variable that ends with this function.
        bus->RemoveAllMPEventHandlerOfObj(&connected);
        ASSERT_TRUE(connected);
    }

    std::unique_ptr<GameSession> session;
};

TEST_F(ChatLinkTest, PositionAndGuildLinksWalkRefuseAndApply) {
    nettest::ScriptedPeer peer(ReadFile(CLIENT_SOURCE_DIR "/tests/ui/data/guild_apply.json"));
    // A fatal failure inside Connect only leaves Connect; this wrapper makes it end the test too.
    ASSERT_NO_FATAL_FAILURE(Connect(peer.Port()));

    ASSERT_TRUE(Run(CLIENT_SOURCE_DIR "/tests/ui/data/chat_links.uiscript", true));
    EXPECT_EQ(TakeJournal(), (Journal{"open Launcher()", "open ChatTest()",
                                      "walk position " + std::to_string(InstGUID::MakeInstGuid(1, 20, 3).value) +
                                          " 1,2,3 keep 0",
                                      "prompt guild level"}))
        << "below the guild level nothing is sent";

    heroLevel = guildOpenLevel;
    // A level equal to guildOpenLevel is enough. The application goes to the peer and leaves no
    // journal entry, so its arrival is checked by peer.Finish at the end.
    ASSERT_TRUE(Run("click ChatTest/cell/line 35 0\n"));
    EXPECT_EQ(TakeJournal(), Journal{});

    // Records that the line does not have, and a link without a target.
    Line()->SetText("[url=3]x[/url][url=0]y[/url]");
    // Record numbers start at 1 and the cell holds two records, so both 3 and 0 fall outside and
    // are ignored.
    ASSERT_TRUE(Run("click ChatTest/cell/line -5 0\nclick ChatTest/cell/line 5 0\nclick ChatTest/cell/line 40 0\n"));
    EXPECT_EQ(TakeJournal(), Journal{});
    Line()->SetText("[url=]chat[/url]");
    ASSERT_TRUE(Run("click ChatTest/cell/line 0 0\n"));
    // An empty target is not an error: it leads to the chat panel.
    EXPECT_EQ(TakeJournal(), Journal{"chat panel"});
    Line()->SetText("[url=voice:1]v[/url][url=]chat[/url]");
    ASSERT_TRUE(Run("click ChatTest/cell/line 5 0\n"));
    EXPECT_EQ(TakeJournal(), Journal{}) << "a voice line takes its first link instead";

    // A disabled component does not run its link.
    heroLevel = 20;
    Line()->SetText("【Bob】[url=1]here[/url] [url=2]join[/url]");
    // The level is back at 20 so that a link that still ran would show as "prompt guild level"; at
    // the guild level the journal would be empty either way.
    Line()->GetGameObject()->GetComponent<CodeShare::HyperlinkHelper>()->SetEnabled(false);
    ASSERT_TRUE(Run("click ChatTest/cell/line 35 0\n"));
    EXPECT_EQ(TakeJournal(), Journal{});

    // The connection is closed from this side before the peer is asked for its result.
    session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    EXPECT_TRUE(peer.Finish()) << peer.Output();
}

TEST_F(ChatLinkTest, WithoutACellTheSendersLineInTheLocalCacheServes) {
    ChatThingList cached;
    auto team = std::make_shared<ChatDef::ChatThing4JoinTeam>();
    team->teamID = 31;
    cached.push_back(team);
    // The port hands out a pointer to the test's own list, which therefore has to outlive the
    // HandlerUrl calls.
    ChatPort::Get().FindLocalChatLine = [&cached](const std::string& name) { return name == "Bob" ? &cached : nullptr; };
    // Discards what the fixture's opening of the launcher wrote, so that the last check sees the
    // link calls alone.
    TakeJournal();
    plaf::GameObject* holder = plaf::GameObject::Create("holder");
    auto* link = holder->AddComponent<CodeShare::HyperlinkHelper>();
    link->HandlerUrl("1", "Bob");
    // This call and the next two must do nothing: a sender without a cached line, an empty sender,
    // and a target that is not a number.
    link->HandlerUrl("1", "Eve");
    link->HandlerUrl("1", "");
    link->HandlerUrl("x", "Bob");
    EXPECT_EQ(TakeJournal(), Journal{"team join 31"});
}

} // namespace
} // namespace uitest
