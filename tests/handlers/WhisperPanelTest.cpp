// The whisper panel of the built-in legacy chat window, read from the window dump after a UI
// script: the shown partners and the first one's history, a redraw that clears the new-whisper
// mark and the history, two records of one partner shown one after the other, the selection
// of a cell, the insert button and the escaped sender name of a history line.
#include <gtest/gtest.h>

#include "data/ServerDataCache.h"
#include "features/social/chat/ChatContactData.h"
#include "features/social/chat/ChatForm.h"
#include "features/social/chat/WhisperChatForm.h"
#include "handlers/TeamSocialFixture.h"
#include "platform/GameObject.h"
#include "platform/ui/TextList.h"
#include "ui/DumpReader.h"
#include "ui/UIItemGrid.h"
#include "ui/UiScript.h"
#include "ui/text/TextClasses.h"

namespace whisperpaneltest {

namespace {

// The three ids differ only in their last argument; 99 in that place serves below as an id that no
// partner has.
constexpr ObjGUID kAl = ObjGUID::MakeGuid(1, 10, 3);
constexpr ObjGUID kBo = ObjGUID::MakeGuid(1, 10, 4);
constexpr ObjGUID kCy = ObjGUID::MakeGuid(1, 10, 5);

// Each test fills the shared contact cache, drives the chat window by script, and then compares
// the dump or the panel's own fields.
class WhisperPanelTest : public socialtest::TeamSocialTest {
protected:
    void SetUp() override {
        TeamSocialTest::SetUp();
        // Registered before the form is pushed, because the window's template uses these classes.
        CodeShare::RegisterTextClasses();  // the chat window's horn ticker
        ASSERT_NE(Main().PushForm("ChatForm", nullptr), nullptr) << Logged();
        Step();
    }
    // Appends a record without looking for one with the same id, so calling it twice for a partner
    // gives two records. It does not tell the panel: a partner added while the panel is open
    // appears only after a redraw. The cache and the caller share the returned record.
    static std::shared_ptr<ChatDef::ChatContactData> AddPartner(ObjGUID guid, const std::string& name, bool shown,
                                                               std::initializer_list<const char*> lines) {
        auto partner = std::make_shared<ChatDef::ChatContactData>();
        partner->m_socialGuid = guid;
        partner->m_strName = name;
        partner->m_bShow = shown;
        for (const char* line : lines) partner->m_content.push_back({line, 0, 0, false, {}});
        ServerDataCache::Instance()._chatContact.push_back(partner);
        return partner;
    }
    // Dereferenced without a check, so the tests call it only after a script has clicked the
    // whisper button.
    static WhisperChatForm& Panel() { return *WhisperChatForm::Instance(); }
    // The search is confined to the panel's block, so an object named "history" elsewhere in the
    // window cannot be picked up.
    static std::string History(const std::string& dump) {
        return dumpreader::Tag(dumpreader::Block(dump, "whisperPanel"), "history");
    }
};

TEST_F(WhisperPanelTest, OpeningShowsTheShownPartnersAndTheFirstOnesHistory) {
    // The closed partner comes first in the cache, so taking the first record instead of the first
    // shown one would select Al and show "from Al".
    AddPartner(kAl, "Al", false, {"from Al"});
    AddPartner(kBo, "Bo", true, {"hi", "how are you"});
    AddPartner(kCy, "Cy", true, {"yo"});
    const std::string dump = dumpreader::RunScript("click ChatForm/btnQuickWhisper\ndump\n");
    const std::string panel = dumpreader::Block(dump, "whisperPanel");
    ASSERT_FALSE(panel.empty()) << dump;
    // Cells are named from 1000 in grid order, so Bo is 1000 and Cy is 1001.
    EXPECT_TRUE(dumpreader::Listed(panel, "1000"));
    EXPECT_TRUE(dumpreader::Listed(panel, "1001"));
    EXPECT_FALSE(dumpreader::Listed(panel, "1002")) << "two cells: the closed partner is left out";
    EXPECT_EQ(dumpreader::LabelTexts(panel, "name"), (std::vector<std::string>{"Bo", "Cy"}));
    EXPECT_EQ(History(dump), "[TextList \"hi\" \"how are you\"]");
    EXPECT_EQ(Panel().m_grid_contact->SelectIndex(), 0) << "cell 0 selected";
    EXPECT_EQ(Panel().currentWhisperId, kBo);

    // Choosing the second cell shows that partner's history.
    const std::string chosen = dumpreader::RunScript("click ChatForm/whisperPanel/contacts/1001\ndump\n");
    // Only Cy's line is left: choosing a cell replaces the history and does not append to it.
    EXPECT_EQ(History(chosen), "[TextList \"yo\"]") << chosen;
    EXPECT_EQ(Panel().currentWhisperId, kCy);
}

TEST_F(WhisperPanelTest, ARedrawClearsTheNewWhisperMarkAndRedrawsTheKeptSelection) {
    AddPartner(kBo, "Bo", true, {"hi"});
    dumpreader::RunScript("click ChatForm/btnQuickWhisper\n");
    // Makes sure a line is there before the redraw, as otherwise the check below could not tell a
    // cleared history from one that was empty.
    ASSERT_EQ(Panel().m_tl_chatcontent->Lines().size(), 1u);
    AddPartner(kCy, "Cy", true, {"new"});
    ServerDataCache::Instance().bGetNewWhisperMsg = true;  // a whisper of another partner arrived
    // The script that follows runs the redraw, so the mark and the history are checked only after
    // it. A redraw that refilled without clearing would list "hi" twice.
    Panel().Dirty(true);
    const std::string dump = dumpreader::RunScript("dump\n");
    EXPECT_FALSE(ServerDataCache::Instance().bGetNewWhisperMsg);
    EXPECT_EQ(History(dump), "[TextList \"hi\"]") << "cleared, then refilled by the selection the grid keeps";
    EXPECT_EQ(dumpreader::LabelTexts(dumpreader::Block(dump, "whisperPanel"), "name"), (std::vector<std::string>{"Bo", "Cy"}));
}

TEST_F(WhisperPanelTest, TwoRecordsOfOnePartnerShowBothHistoriesInListOrder) {
    AddPartner(kBo, "Bo", true, {"one", "two"});
    AddPartner(kCy, "Cy", true, {"cy"});
    // The second record of Bo is closed and stands behind Cy's. Its line still follows "one" and
    // "two", since the history gathers records by partner id, while the shown flag only decides
    // which partners get a cell.
    AddPartner(kBo, "Bo", false, {"three"});
    const std::string dump = dumpreader::RunScript("click ChatForm/btnQuickWhisper\ndump\n");
    EXPECT_EQ(History(dump), "[TextList \"one\" \"two\" \"three\"]") << "shown or not";
    // Called directly, as no cell could lead to this id. The three lines of Bo must go, or they
    // would appear to belong to the unknown partner.
    Panel().RefreshWhisperData(ObjGUID::MakeGuid(1, 10, 99));
    EXPECT_TRUE(Panel().m_tl_chatcontent->Lines().empty()) << "an id without a partner clears the history";
}

TEST_F(WhisperPanelTest, TheInsertButtonAndAHistoryLineWithItsSendersName) {
    // Bo has no lines, so the history starts empty and the exact comparison at the end sees just
    // the two lines added there.
    AddPartner(kBo, "Bo", true, {});
    dumpreader::RunScript("click ChatForm/btnQuickWhisper\nclick ChatForm/whisperPanel/insert\n");
    ChatForm* chat = ChatForm::Instance();
    ASSERT_NE(chat, nullptr);
    EXPECT_TRUE(chat->m_insertPanel->ActiveSelf());
    // The panel for inserting is shared by the chat window, so the target must say that the choice
    // goes to the whisper input.
    EXPECT_EQ(chat->m_curInputTarget, ChatForm::InsertItemTarget::E_WHISPER);

    // The opening bracket of the name becomes "[[]", which turns "x[/url]y" into "x[[]/url]y", so
    // the only closing tag is the one the line adds itself. The id 5 goes into the link; the id 6
    // does not show up in the line.
    Panel().UpdateChatContent(0, "x[/url]y", ObjGUID(5), "[FF0000]hi[-]", ObjGUID(6), 0);
    // An empty name gives no link and no name brackets, just the message.
    Panel().UpdateChatContent(0, "", ObjGUID(5), "bare", ObjGUID(6), 0);
    EXPECT_EQ(Panel().m_tl_chatcontent->Lines(),
              (std::vector<std::string>{"[url=5][FFF98D]【x[[]/url]y】[-][/url][FF0000]hi[-]", "bare"}))
        << "the name cannot close the link; the message keeps its mark-up";
}

} // namespace

} // namespace whisperpaneltest
