// The legacy chat window from its template: the send button that sends nothing, the horn
// count, and the whisper panel's contact cells with the online-friends panel.
#include <gtest/gtest.h>

#include "data/ServerDataCache.h"
#include "features/social/chat/ChatContactData.h"
#include "features/social/chat/ChatForm.h"
#include "features/social/chat/ChatPanels.h"
#include "features/social/lists/OnlineFriendForm.h"
#include "features/social/chat/WhisperChatForm.h"
#include "handlers/TeamSocialFixture.h"
#include "platform/GameObject.h"
#include "platform/ui/Controls.h"
#include "ui/UiScript.h"
#include "ui/text/TextClasses.h"

namespace legacychatformtest {

namespace {

using ChatDef::ChannelType;

constexpr ObjGUID kBob = ObjGUID::MakeGuid(1, 10, 3);

class LegacyChatFormTest : public socialtest::TeamSocialTest {
protected:
    void AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables,
                   nlohmann::json& texts) override {
        TeamSocialTest::AddTables(layouts, tables, texts);
        texts.push_back(Text(400001012, "not on system"));
        texts.push_back(Text(40000094, "write something"));
    }
    // A fatal failure in here keeps the test body from running, so the tests use window without
    // checking it. The text classes are registered before the push because the window is built
    // from its template there.
    void SetUp() override {
        TeamSocialTest::SetUp();
        CodeShare::RegisterTextClasses();  // the horn ticker
        ASSERT_NE(Main().PushForm("ChatForm", nullptr), nullptr) << Logged();
        Step();
        window = ChatForm::Instance();
        ASSERT_NE(window, nullptr);
    }
    // Runs one click through the UI script, so the path must resolve in the open windows. A failed
    // script marks the test failed but lets it go on.
    static void Click(const std::string& path) {
        CodeShare::UiScript script(CodeShare::UiScript::SteppedClock());
        if (!script.RunText("click " + path + "\n")) ADD_FAILURE() << script.Error();
    }
    std::string Input() const { return window->m_input_chat->Value(); }
    // Writes the text straight into the field instead of typing it, and does not clear it
    // afterwards. What Input() returns next is therefore the window's own doing.
    void Send(const std::string& text) {
        window->m_input_chat->SetValue(text);
        Click("ChatForm/input/send");
    }

    ChatForm* window = nullptr;
};

TEST_F(LegacyChatFormTest, TheSendButtonSendsNothingAndEmptiesOnlyAWhisper) {
    EXPECT_EQ(ChatForm::mSendMsgType, ChannelType::tServer) << "the world tab on open";
    Send("hello");
    EXPECT_EQ(prompts, std::vector<std::string>{"not on system"});
    EXPECT_EQ(Input(), "hello");
    Click("ChatForm/tabs/team");
    Send("team line");
    EXPECT_EQ(Input(), "team line") << "kept on other channels";
    Click("ChatForm/tabs/whisper");
    EXPECT_TRUE(window->m_whisperHtml->ActiveSelf());
    Send("psst");
    EXPECT_EQ(Input(), "");
    Click("ChatForm/tabs/system");
    EXPECT_FALSE(window->m_Input_Go->ActiveSelf()) << "the system tab hides the input bar";
    // Still the one prompt from the first send on the opening tab: the team and whisper sends show
    // none.
    EXPECT_EQ(prompts.size(), 1u);
}

TEST_F(LegacyChatFormTest, WithoutAHornTheCountIsRedAndTheHornSendsNothing) {
    Click("ChatForm/btnHorn");
    EXPECT_TRUE(window->m_hornPanel->ActiveSelf());
    // The 0 stands in red tags and the 1 after the slash does not.
    EXPECT_EQ(window->m_lbl_hornCount->Text(), "[FF0000]0[-] / 1");
    window->m_hornInput->SetValue("to all");
    Click("ChatForm/horn/send");
    EXPECT_TRUE(prompts.empty());
    EXPECT_TRUE(window->m_hornPanel->ActiveSelf());
}

TEST_F(LegacyChatFormTest, ClosingAContactCellHidesItAndKeepsItsLines) {
    // The test and the cache share this one object, so what the window changes in it can be read
    // through bob.
    auto bob = std::make_shared<ChatDef::ChatContactData>();
    bob->m_socialGuid = kBob;
    bob->m_strName = "Bob";
    bob->m_bShow = true;
    bob->m_content.push_back({"hi", 0, 0, false, {}});
    ServerDataCache::Instance()._chatContact.push_back(bob);

    Click("ChatForm/btnQuickWhisper");
    Step();
    auto* cell = CodeShare::UiScript::Resolve("ChatForm/whisperPanel/contacts/1000");
    ASSERT_NE(cell, nullptr) << Dump();
    EXPECT_EQ(cell->GetComponent<ChatContactItemSlot>()->lbl_contact_name->Text(), "Bob");
    Click("ChatForm/whisperPanel/contacts/1000/close");
    EXPECT_FALSE(bob->m_bShow);
    EXPECT_EQ(bob->m_content.size(), 1u) << "its lines stay";
    // No Step() lies between the click and this check, so a redraw put off to a later frame could
    // fail it.
    EXPECT_TRUE(WhisperChatForm::Instance()->m_list_contact.empty()) << "redrawn at once";

    // Whispering to Bob from the online-friends panel shows the contact again, with its lines.
    Click("ChatForm/btnOnlineFriend");
    ASSERT_NE(OnlineFriendForm::Instance(), nullptr);
    // Calls the choice directly instead of clicking a friend's row. It must find Bob's hidden
    // contact and raise m_bShow again; adding a second one would bring the cache to two entries.
    OnlineFriendForm::Instance()->ChooseFriend(kBob, "Bob");
    EXPECT_EQ(window->GetWhisper(), std::make_pair(kBob, std::string("Bob")));
    EXPECT_TRUE(bob->m_bShow);
    EXPECT_EQ(ServerDataCache::Instance()._chatContact.size(), 1u);
    Step();
    EXPECT_EQ(WhisperChatForm::Instance()->m_list_contact.size(), 1u);
}

} // namespace

} // namespace legacychatformtest
