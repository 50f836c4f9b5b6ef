// The friends-and-chat view against the scripted game server on 127.0.0.1 and a real store
// file: the hidden first creation, the sections and their counts, the read counts and red
// dots, the conversation's line objects, sending a whisper with its link, the link rule of the
// input line, the management panel, the small-horn view and the friend cells.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/AudioHooks.h"
#include "data/DataManager.h"
#include "data/Fixtures.h"
#include "features/guild/team/TeamRecords.h"
#include "features/items/Item.h"
#include "features/social/ChatHooks.h"
#include "features/social/FriendInfo.h"
#include "features/social/Social.h"
#include "features/social/chat/wupa_ChatForm.h"
#include "features/social/chat/zov_SmallHornView.h"
#include "features/social/lists/FriendForm.h"
#include "features/social/lists/FriendListCells.h"
#include "features/social/lists/OnlineFriendForm.h"
#include "features/social/chat/ChatContactData.h"
#include "data/ServerDataCache.h"
#include "features/social/lists/yurk_FriendMgrView.h"
#include "features/social/lists/yurk_FriendTableData.h"
#include "features/social/yurk_Friend.h"
#include "handlers/TeamSocialFixture.h"
#include "platform/GameObject.h"
#include "platform/Storage.h"
#include "platform/ui/Controls.h"
#include "ui/UIItemGrid.h"
#include "ui/UIItemSlot.h"
#include "ui/UiScript.h"
#include "ui/lists/UIItemTable.h"

namespace friendviewtest {

namespace {

using socialtest::F;
using socialtest::json;

// Three fixed guids that differ only in their last part. A test makes each one a friend, an
// ignored player or a stranger by what it adds to the hero's social data.
constexpr ObjGUID kBo = ObjGUID::MakeGuid(1, 10, 3);
constexpr ObjGUID kCat = ObjGUID::MakeGuid(1, 10, 4);
constexpr ObjGUID kDan = ObjGUID::MakeGuid(1, 10, 5);

// Fills the hero's social data directly, opens the friends view and reads its rows, labels and
// stored counts. The red dot of the main window and the sounds are caught through hooks into
// `mainDot` and `sounds`.
class FriendViewTest : public socialtest::TeamSocialTest {
protected:
    std::map<uint32_t, std::string> Texts() const override {
        std::map<uint32_t, std::string> texts = TeamSocialTest::Texts();
        // Readable texts stand in for the section titles, prompts and the horn count, so a section
        // header can be compared as "Friends (1/2)".
        for (const auto& [id, text] : std::map<uint32_t, std::string>{
                 {1900, "Friends"}, {10309, "Black list"}, {10310, "Strangers"}, {1128, "type a name"},
                 {1059, "{0} horns left"}, {811, " lv"}, {1107, "Close "}})
            texts[id] = text;
        return texts;
    }
    void AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables,
                   nlohmann::json& texts) override {
        TeamSocialTest::AddTables(layouts, tables, texts);
        // The form configuration needs a row for the friends window, which is added after the base
        // fixture's own tables.
        tables.push_back({"TableFormConfig", {{{"formid", 2422}, {"formname", "wupa_Friend"}, {"iconname", ""}}}});
        texts.push_back(Text(400004485, "still talking"));
        texts.push_back(Text(400100070, "choose a friend"));
        texts.push_back(Text(400004401, "speak now"));
    }
    void SetUp() override {
        TeamSocialTest::SetUp();
        // Each test gets its own folder for the store, so read counts saved by one test cannot
        // change the dots of the next. The path is set before anything is stored.
        folder = fixtures::TempDir();
        plaf::Storage::SetPersistentDataPath(folder);
        Hero::Instance().SetName("Five");
        // Both hooks capture the fixture, so TearDown has to unset them before it is destroyed.
        ChatHooks::Get().ShowMainWindowFriendDot = [this](bool shown) { mainDot = shown; };
        AudioHooks::Get().PlayAudio = [this](const AudioPlayRequest& request) { sounds.push_back(request.audioName); };
    }
    void TearDown() override {
        ChatHooks::Get().ShowMainWindowFriendDot = nullptr;
        AudioHooks::Get().PlayAudio = nullptr;
        TeamSocialTest::TearDown();
    }

    // Only the record is written and no event is raised, so an open view learns of the friend when
    // it is next told to recount or rebuild.
    static void AddFriend(ObjGUID guid, const std::string& name, bool online) {
        auto record = std::make_shared<FriendInfo>();
        record->m_guid = guid;
        record->m_CharacterName = name;
        record->m_bIsOnline = online;
        HeroSocial().m_friendList[guid] = record;
    }
    // `count` lines with the partner, the hero's own when `mine`, one second apart from `at`.
    static void AddLines(ObjGUID partner, const std::string& name, int count, bool mine = false, int at = 0) {
        for (int i = 0; i < count; ++i) {
            auto line = std::make_shared<ChatListInfo>();
            line->m_guid = partner;
            line->m_CharacterName = name;
            line->info.isSender = mine;
            line->info.chatText = "line " + std::to_string(at + i);
            line->time = DateTime::FromUnixSeconds(1700000000 + at + i);
            HeroSocial().m_chatList.push_back(line);
        }
    }
    // Reads the file from disk, not through Storage, so a match proves the value was really
    // written. A missing file gives an empty string.
    std::string StoredFile() const {
        std::ifstream in(folder + "/prefs.json");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Runs two frames after the push so that the window and its rows are there. It returns the
    // static instance, or null if the form could not be pushed.
    yurk_Friend* OpenView() {
        if (!Main().PushForm("QIR_FriendsTableForm", nullptr)) return nullptr;
        Step();
        Step();
        return yurk_Friend::instance;
    }
    static std::vector<CodeShare::UITableItemGrid*> Sections(yurk_Friend& view) {
        std::vector<CodeShare::UITableItemGrid*> rows;
        // The table also holds children with a negative index, which are no rows of the list. Only
        // the others count as sections.
        for (auto* row : view.m_friendTable->getComponentsInChildren())
            if (row->m_index >= 0) rows.push_back(row);
        return rows;
    }
    // A row of another type or without a label gives an empty string, so a wrong row fails the
    // comparison instead of crashing the test. Dot below answers false in the same way.
    static std::string Header(CodeShare::UITableItemGrid* row) {
        auto* slot = dynamic_cast<yurk_FriendTableSlot*>(row);
        return slot && slot->nLblName ? slot->nLblName->Text() : "";
    }
    static bool Dot(CodeShare::UITableItemGrid* row) {
        auto* slot = dynamic_cast<yurk_FriendTableSlot*>(row);
        return slot && slot->redDotGo && slot->redDotGo->ActiveSelf();
    }
    // Needs the view's instance, which supplies the social data for the guid. The section is set
    // by hand because a click handler gets a record that already belongs to one.
    static std::shared_ptr<yurk_FriendTableData> Record(ObjGUID guid, int section) {
        auto record = std::make_shared<yurk_FriendTableData>(yurk_Friend::instance->GetSocialData(guid));
        record->m_CategoryOfTable = section;
        return record;
    }
    std::string folder;
    bool mainDot = false;
    std::vector<std::string> sounds;
};

TEST_F(FriendViewTest, TheFirstRecountMakesTheViewUnseenAndTheWindowThenShowsTheSections) {
    AddFriend(kBo, "Bo", true);
    AddFriend(kCat, "Cat", false);
    // A record in the ignore list alone is enough for the black-list section. Nothing here marks
    // it as online.
    HeroSocial().m_ignoreList[kDan] = std::make_shared<IgnoreInfo>();
    HeroSocial().m_ignoreList[kDan]->m_guid = kDan;
    AddLines(ObjGUID::MakeGuid(1, 10, 9), "Eve", 1, true);  // a stranger the hero wrote to

    // No window has been asked for yet. The recount needs the view's instance and creates it
    // itself, which is why it comes before OpenView in these tests.
    yurk_Friend::RecountRedDots();
    ASSERT_NE(yurk_Friend::instance, nullptr) << Logged();
    const CodeShare::Form* window = Main().GetFormFromStack("QIR_FriendsTableForm");
    // Both outcomes are fine, no entry on the stack or one already closed. What must not happen is
    // that the window stays open.
    EXPECT_TRUE(!window || window->IsClosed()) << "made and closed before it is seen: " << Dump();

    yurk_Friend* view = OpenView();
    ASSERT_NE(view, nullptr) << Dump();
    EXPECT_TRUE(view->root->ActiveInHierarchy()) << Dump();
    auto rows = Sections(*view);
    ASSERT_EQ(rows.size(), 3u) << Dump();
    // The header shows online over total: Bo is online and Cat is not, hence 1/2.
    EXPECT_EQ(Header(rows[0]), "Friends (1/2)");
    EXPECT_EQ(Header(rows[1]), "Black list (0/1)") << "never counted online";
    EXPECT_EQ(Header(rows[2]), "Strangers (1/1)");

    HeroSocial().m_friendList.clear();
    view->OnResetSocial();
    Step();
    // The rows are fetched again because the reset rebuilds the list, so the earlier pointers must
    // not be relied on.
    rows = Sections(*view);
    ASSERT_EQ(rows.size(), 3u) << "an empty section keeps its header";
    EXPECT_EQ(Header(rows[0]), "Friends (0/0)");
}

TEST_F(FriendViewTest, SelectingMarksReadInTheStoreAndTheDotsFollowTheCounts) {
    AddFriend(kBo, "Bo", true);
    // Four lines come from Bo and two from the hero. Only Bo's four can be unread, which is why 4
    // and not 6 is stored after the click.
    AddLines(kBo, "Bo", 4);
    AddLines(kBo, "Bo", 2, true, 10);  // the hero's own lines count for nothing
    yurk_Friend::RecountRedDots();
    yurk_Friend* view = OpenView();
    ASSERT_NE(view, nullptr) << Dump();
    view->UpdateAddRedDot();
    Step();
    EXPECT_EQ(view->havaNeedChat.count(kBo), 1u);
    EXPECT_TRUE(mainDot);
    auto rows = Sections(*view);
    ASSERT_FALSE(rows.empty());
    EXPECT_TRUE(Dot(rows[0])) << Dump();

    // Opening the conversation writes the number of lines read under the friend's guid. The dots
    // follow over the next frames, so two are run before they are checked.
    view->OnClickFriend(Record(kBo, SocialItemData::SOCIAL_FRIEND));
    EXPECT_NE(StoredFile().find("\"" + std::to_string(kBo.value) + "\": 4"), std::string::npos) << StoredFile();
    Step();
    Step();
    EXPECT_EQ(view->havaNeedChat.count(kBo), 0u);
    EXPECT_FALSE(mainDot);
    EXPECT_FALSE(Dot(Sections(*view)[0])) << Dump();

    // The first two of the six lines remain, both from Bo. The stored 4 is now more than there is
    // and is lowered to 2, so lines arriving later would count as unread again.
    HeroSocial().m_chatList.resize(2);  // the history became shorter than the count read
    view->UpdateAddRedDot();
    EXPECT_EQ(yurk_Friend::StoredReadCount(kBo), 2);
    EXPECT_FALSE(mainDot);

    // Unread chat has lit the dot without a sound. The friend application below is what plays one.
    EXPECT_TRUE(sounds.empty());
    HeroSocial().m_applicationList.push_back(std::make_shared<ApplyInfo>());
    view->UpdateAddRedDot();
    EXPECT_TRUE(view->mApplicationRedDot->ActiveSelf());
    EXPECT_TRUE(mainDot);
    EXPECT_EQ(sounds, std::vector<std::string>{"voice_audio505"});
}

TEST_F(FriendViewTest, AReadCountThatIsNoIntegerReadsAsZero) {
    // Text where a number is expected reads as 0. The negative number further down comes back
    // unchanged, so the function does not limit its range.
    plaf::Storage::SetString(std::to_string(kBo.value), "four");
    EXPECT_EQ(yurk_Friend::StoredReadCount(kBo), 0);
    plaf::Storage::SetInt(std::to_string(kBo.value), -7);
    EXPECT_EQ(yurk_Friend::StoredReadCount(kBo), -7);
}

TEST_F(FriendViewTest, ADeletedStrangersConversationEmptiesAtOnceAndTheListLaterKeepsHimSelected) {
    // Dan is neither friend nor ignored, so his lines alone put him among the strangers, in
    // `othersPlayer`.
    AddLines(kDan, "Dan", 3);
    yurk_Friend::RecountRedDots();
    yurk_Friend* view = OpenView();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->othersPlayer.count(kDan), 1u);
    auto stranger = std::make_shared<yurk_FriendTableData>(view->othersPlayer[kDan]);
    stranger->m_CategoryOfTable = SocialItemData::OTHER;
    view->OnClickFriend(stranger);
    Step();
    EXPECT_EQ(view->mSelectGUID, kDan);
    // m_newIndex follows the number of lines shown, here Dan's three.
    EXPECT_EQ(view->m_newIndex, 3);

    HeroSocial().m_chatList.clear();  // what the deletion's answer leaves
    MPEventArgs deleted(MPETypes::DeleteChatData);
    // The handler is called directly, so no frame runs in between and the checks see what the
    // event alone does.
    view->OnMPEventHandler(deleted);
    EXPECT_EQ(view->m_newIndex, 0) << "the conversation empties at once";
    EXPECT_EQ(view->othersPlayer.count(kDan), 0u);
    EXPECT_EQ(Header(Sections(*view)[2]), "Strangers (1/1)") << "the list changes at its next rebuild";

    // Dan has no lines left and was dropped from `othersPlayer`, yet the rebuild lists him again
    // because mSelectGUID still names him.
    view->OnResetSocial();
    EXPECT_EQ(view->othersPlayer.count(kDan), 1u) << "the selected stranger stays listed";
}

TEST_F(FriendViewTest, SixtyLinesLeaveFiftyLineObjects) {
    AddFriend(kBo, "Bo", true);
    AddLines(kBo, "Bo", 60);
    yurk_Friend::RecountRedDots();
    yurk_Friend* view = OpenView();
    ASSERT_NE(view, nullptr);
    view->OnClickFriend(kBo, true);
    Step();
    Step();
    EXPECT_EQ(view->m_content->ChildCount(), 50u);
    // Choosing the same friend again goes through the 50 lines once more. Without reuse the
    // children would pile up to 100.
    view->OnClickFriend(kBo, true);
    Step();
    EXPECT_EQ(view->m_content->ChildCount(), 50u) << "reused by index";
}

TEST_F(FriendViewTest, SendingCutsALongLineAfterItsLastLinkAndAnEmptyLineSendsNothing) {
    AddFriend(kBo, "Bo", true);
    auto item = std::make_shared<Item>();
    // The slot is what ends up in the link's record, so it must be set before the item string is
    // made.
    item->SetItemSlot(ItemSlotType::ItemSlotBagType, 3);
    std::vector<NetBuffer> links;
    int32_t number = 0;
    // The expected link comes from the same function the view uses, with a number starting at 0,
    // so it matches the first link inserted into a new input.
    const std::string link = DataManager::GetItemString(item.get(), links, number);  // "[url=1]...[/url]"
    const std::string head(130, 'a');
    // The item record: kind 1, then the place: bag slot 3 plus bag type 1 times 16,777,216.
    const json steps = {ExpectStep(9),
                        ExpectStep(55, {{"channel", 0}, {"target", kBo.value}, {"text", head + link}, {"records_hex", "0103000001"}}),
                        ExpectStep(345),
                        {{"step", "wait_close"}}};
    ScriptSession session(*this, json{{"steps", steps}});
    ASSERT_TRUE(StepUntil(session, [&] { return session.client.connects > 0; }));
    yurk_Friend::RecountRedDots();
    yurk_Friend* view = OpenView();
    ASSERT_NE(view, nullptr);
    view->OnClickFriend(Record(kBo, SocialItemData::SOCIAL_FRIEND));

    view->OnClickSend();  // empty: nothing goes out

    plaf::GameObject* cellObject = plaf::GameObject::Create("cell");
    auto* cell = cellObject->AddComponent<CodeShare::UIItemSlot>();
    cell->SetItemData(item);
    view->m_input->SetValue(head);
    view->OnSelectItem(cell, nullptr);
    // Inserting an item puts a "|" behind the link to mark its end. The bar belongs to the input
    // only and is missing from the text the peer expects.
    ASSERT_EQ(view->m_input->Value(), head + link + "|");
    // With 130 letters before the link, 60 behind it, the bar and at least 13 characters of tags,
    // the line has 204 or more. Everything after the link is cut, so none of the x's are sent.
    view->m_input->SetValue(head + link + "|" + std::string(60, 'x'));
    view->OnClickSend();
    EXPECT_EQ(view->m_input->Value(), "");
    FinishScript(session);
}

// The link rule of the input line: each row is the text accepted before, the edited text and
// what the input then holds.
TEST_F(FriendViewTest, AnEditInsideALinkRemovesItsWholeSegment) {
    yurk_Friend::RecountRedDots();
    yurk_Friend* view = OpenView();
    ASSERT_NE(view, nullptr);
    struct Case {
        const char* before;
        const char* typed;
        const char* after;
    };
    // A segment runs from the previous "|" to its own. In the first row "ab" therefore goes
    // together with the damaged link, and in the fourth only "y" and the second link go while the
    // first segment stays.
    const Case cases[] = {
        {"ab[url=1][i][/url]|", "ab[url=1][i][/url|", ""},                           // the "]" deleted
        {"ab[url=1][i][/url]|", "ab[url=1][i][/url]|c", "ab[url=1][i][/url]|c"},    // typed after it
        {"ab[url=1][i][/url]|c", "ab[url=1][i][/url]|cd", "ab[url=1][i][/url]|cd"},  // plain text edited in place
        {"x[url=1][i][/url]|y[url=2][j][/url]|", "x[url=1][i][/url]|y[url=2][j]/url]|", "x[url=1][i][/url]|"},
        {"hello", "hell", "hell"},                                                    // no link at all
    };
    for (const Case& c : cases) {
        // The rule compares the new value with this remembered text, so it must be set before
        // SetValue triggers the check.
        view->tempText = c.before;
        view->m_input->SetValue(c.typed);
        EXPECT_EQ(view->m_input->Value(), c.after) << c.before << " -> " << c.typed;
    }
}

TEST_F(FriendViewTest, AnItemLinkBeyondTheInputsLimitIsNotInsertedButUsesItsNumber) {
    yurk_Friend::RecountRedDots();
    yurk_Friend* view = OpenView();
    ASSERT_NE(view, nullptr);
    auto item = std::make_shared<Item>();
    item->SetItemSlot(ItemSlotType::ItemSlotBagType, 1);
    plaf::GameObject* cellObject = plaf::GameObject::Create("cell");
    auto* cell = cellObject->AddComponent<CodeShare::UIItemSlot>();
    cell->SetItemData(item);
    // 195 letters leave room for 5 more up to 200, while a link's tags alone take 13.
    view->m_input->SetValue(std::string(195, 'a'));
    view->OnSelectItem(cell, nullptr);
    EXPECT_EQ(view->m_input->Value(), std::string(195, 'a'));
    // The length was counted up before the insertion was given up, so it shows the size the text
    // would have had.
    EXPECT_GT(view->textLength, 200);
    view->m_input->SetValue("");
    view->OnSelectItem(cell, nullptr);
    // The rejected attempt has used up number 1, so the first link that really appears is number
    // 2.
    EXPECT_NE(view->m_input->Value().find("[url=2]"), std::string::npos) << view->m_input->Value();
}

TEST_F(FriendViewTest, TheSearchListsMatchingFriendsAndHoldToTalkOnlyPrompts) {
    AddFriend(kBo, "Bo", true);
    AddFriend(kCat, "Cat", true);
    yurk_Friend::RecountRedDots();
    yurk_Friend* view = OpenView();
    ASSERT_NE(view, nullptr);
    // The search line is still empty, so this only prompts, as does the talk button while nobody
    // is selected.
    view->OnClickSearch();
    view->OnPressTalk();  // no conversation shown
    EXPECT_EQ(prompts, (std::vector<std::string>{"type a name", "choose a friend"}));
    EXPECT_FALSE(view->m_bTalkPress);

    // "Ca" matches Cat but not Bo. Typing it also shows the button that clears the search.
    view->m_searchInput->SetValue("Ca");
    EXPECT_TRUE(view->m_deleteSearchValueBtn->ActiveSelf());
    view->OnClickSearch();
    ASSERT_EQ(view->m_searchGrid->DataProvider()->size(), 1u);
    // The result grid and the section table take turns: one is shown while the other is hidden,
    // until the search is cleared.
    EXPECT_TRUE(view->m_searchGrid->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(view->m_friendTable->GetGameObject()->ActiveSelf());
    view->OnClickSearchResult(view->m_searchGrid->getComponentsInChildren(false).at(0));
    EXPECT_EQ(view->mSelectGUID, kCat);
    view->OnClickDeleteSearchValue();
    EXPECT_TRUE(view->m_friendTable->GetGameObject()->ActiveSelf()) << "back to the sections";

    prompts.clear();
    // Choosing Cat from the results opened a conversation, so the same press that prompted before
    // now starts the talk state.
    view->OnPressTalk();
    EXPECT_TRUE(view->m_bTalkPress);
    EXPECT_EQ(view->m_labelVoiceText->Text(), "speak now");
    // A second press during a talk only prompts. The state stays as it is until the release.
    view->OnPressTalk();
    EXPECT_EQ(prompts, std::vector<std::string>{"still talking"});
    view->OnOutTalk();
    EXPECT_TRUE(view->m_bDragOut);
    // The release ends the talk even after the finger was dragged out, and resets both flags and
    // the timer, with -1 as its idle value.
    view->OnReleaseTalk();
    EXPECT_FALSE(view->m_bTalkPress);
    EXPECT_FALSE(view->m_bDragOut);
    EXPECT_EQ(view->m_fTalkExpireTimer, -1);
}

TEST_F(FriendViewTest, TheHornViewShowsTheInputLayoutWithTheCountAndCancelSwitchesTheHornOff) {
    // Opened without an argument, the view shows its input layout. The TIP argument set further
    // down switches it to the notice.
    ASSERT_NE(Main().PushForm("zov_SmallHornView", nullptr), nullptr) << Dump();
    Step();
    auto* horn = CodeShare::UiScript::Resolve("zov_SmallHornView")->GetComponent<zov_SmallHornView>();
    ASSERT_NE(horn, nullptr);
    EXPECT_TRUE(horn->m_writeObj->ActiveSelf());
    EXPECT_FALSE(horn->m_tipObj->ActiveSelf());
    EXPECT_EQ(horn->m_remainingCountWrite->Text(), "0 horns left");

    plaf::GameObject* toggleObject = plaf::GameObject::Create("horn");
    auto* toggle = toggleObject->AddComponent<plaf::Toggle>();
    toggle->SetValue(true);
    // The chat window itself is not open here, so its horn toggle is replaced by one made by hand
    // that starts switched on.
    wupa_ChatForm::Instance().m_tglSmallHorn = plaf::Ref<plaf::Toggle>(toggle);
    horn->SetupArg(std::make_shared<CodeShare::FormParamter>(zov_SmallHornView::OPENTYPE::TIP));
    // SetupArg only stores the new argument. The forced redraw applies it at once, without waiting
    // for a frame.
    horn->Dirty(true);
    EXPECT_TRUE(horn->m_tipObj->ActiveSelf());
    EXPECT_EQ(horn->m_remainingCountTip->Text(), "0 horns left");
    horn->OnClickCancel();
    EXPECT_FALSE(toggle->Value());
    EXPECT_TRUE(horn->IsClosed()) << Dump();
    // The chat form is a singleton and would otherwise keep a reference to this test's toggle.
    wupa_ChatForm::Instance().m_tglSmallHorn = {};
}

TEST_F(FriendViewTest, ManagementCountsTicksSearchesAndRemovesTheTickedFriends) {
    AddFriend(kBo, "Bo", true);
    AddFriend(kCat, "Cat", true);
    AddFriend(kDan, "Dan", false);
    // One 353 goes out per removed friend, so the script expects two for the two ticked ones and
    // none for the delete without ticks.
    const json steps = {ExpectStep(9), ExpectStep(353), ExpectStep(353), {{"step", "wait_close"}}};
    ScriptSession session(*this, json{{"steps", steps}});
    ASSERT_TRUE(StepUntil(session, [&] { return session.client.connects > 0; }));
    yurk_Friend::RecountRedDots();
    yurk_Friend* view = OpenView();
    ASSERT_NE(view, nullptr);
    view->OnClickShowFriendsMgr();
    Step();
    yurk_FriendMgrView* mgr = view->m_FriendMgrView.Get();
    ASSERT_NE(mgr, nullptr);
    EXPECT_EQ(mgr->m_selectNum->Text(), "0");
    mgr->OnClickDelete();  // nothing ticked: nothing sent

    // The view's own toggle ticks or unticks all the listed friends at once: three friends give 3,
    // then 0.
    mgr->m_toggle->SetValue(true);
    EXPECT_EQ(mgr->m_selectNum->Text(), "3");
    mgr->m_toggle->SetValue(false);
    EXPECT_EQ(mgr->m_selectNum->Text(), "0");

    auto cells = mgr->m_grid->getComponentsInChildren(false);
    ASSERT_EQ(cells.size(), 3u);
    dynamic_cast<yurk_FriendMgrSlot*>(cells[0])->m_toggle->SetValue(true);
    dynamic_cast<yurk_FriendMgrSlot*>(cells[1])->m_toggle->SetValue(true);
    EXPECT_EQ(mgr->m_selectNum->Text(), "2");
    // The search rebuilds the grid down to Dan's cell, who is not ticked, and still the count
    // stays at the two ticked before.
    mgr->m_input->SetValue("Dan");
    mgr->OnClickSearch();
    EXPECT_EQ(mgr->m_grid->getComponentsInChildren(false).size(), 1u);
    EXPECT_EQ(mgr->m_selectNum->Text(), "2") << "a search keeps the count";
    EXPECT_TRUE(mgr->m_deleteSearchValue->ActiveSelf());
    mgr->OnClickDeleteSeachValue();
    ASSERT_EQ(mgr->m_grid->getComponentsInChildren(false).size(), 3u);
    // Clearing the search rebuilds the grid, so the old cell pointers are not used again. The
    // first two cells are fetched and ticked anew before the delete.
    auto again = mgr->m_grid->getComponentsInChildren(false);
    dynamic_cast<yurk_FriendMgrSlot*>(again[0])->m_toggle->SetValue(true);
    dynamic_cast<yurk_FriendMgrSlot*>(again[1])->m_toggle->SetValue(true);
    mgr->OnClickDelete();
    FinishScript(session);
}

TEST_F(FriendViewTest, TheFriendCellsShowTheOnlineStateAndHideAFriendAmongTheTeammates) {
    AddFriend(kBo, "Bo", false);
    plaf::GameObject* friendObject = plaf::GameObject::Create("friend");
    auto* cell = friendObject->AddComponent<friendDataSlot>();
    plaf::GameObject* stateObject = plaf::GameObject::Create("state");
    // The cell is built by hand, so only the label under test is connected to it.
    cell->friendOnlineState = plaf::Ref<plaf::Label>(stateObject->AddComponent<plaf::Label>());
    cell->SetItemData(std::make_shared<yurk_FriendTableData>(HeroSocial().m_friendList[kBo]));
    cell->Dirty(true);
    EXPECT_EQ(cell->friendOnlineState->Text(), "离线");

    plaf::GameObject* mateObject = plaf::GameObject::Create("mate");
    auto* mate = mateObject->AddComponent<wupa_leftAddFriendSlot>();
    auto teammate = std::make_shared<TeamCacheAllMemberData>();
    teammate->info.guid = kCat;
    teammate->info.name = "Cat";
    // The slot's position and its teammate record are set before the redraw, which decides from
    // them whether the cell is shown.
    mate->nIndex = 0;
    mate->SetItemData(teammate);
    mate->Dirty(true);
    EXPECT_TRUE(mateObject->ActiveSelf());
    AddFriend(kCat, "Cat", true);  // became a friend
    // Adding the friend raises no event, so the cell stays visible until it is drawn again and
    // looks the guid up in the friend list.
    mate->Dirty(true);
    EXPECT_FALSE(mateObject->ActiveSelf()) << "hidden at the next redraw";
}

TEST_F(FriendViewTest, AFriendCellClickedBecomesTheFriendListsCurrentCellWithItsHighlight) {
    plaf::GameObject* formObject = plaf::GameObject::Create("FriendForm");
    // Adding the component is enough to make it the instance the cells find through GetInstance,
    // so no window has to be pushed.
    auto* form = formObject->AddComponent<FriendForm>();
    ASSERT_EQ(FriendForm::GetInstance(), form);
    struct Cell {
        friendDataSlot* slot;
        plaf::GameObject* highlight;
    };
    auto makeCell = [](const char* name) {
        plaf::GameObject* object = plaf::GameObject::Create(name);
        Cell cell{object->AddComponent<friendDataSlot>(), plaf::GameObject::Create("bgSelect")};
        cell.highlight->SetActive(false);
        cell.slot->bgSelect = plaf::Ref<plaf::GameObject>(cell.highlight);
        // Each cell gets its own record, so comparing pointers tells which cell the form took as
        // current.
        cell.slot->data = std::make_shared<yurk_FriendTableData>();
        return cell;
    };
    Cell first = makeCell("first"), second = makeCell("second");
    first.slot->OnClickC();
    EXPECT_EQ(form->currObj.Get(), first.slot->GetGameObject());
    EXPECT_EQ(form->currFriends, first.slot->data);
    EXPECT_TRUE(first.highlight->ActiveSelf());
    // The form remembers the first cell's object, and through it the click on the second can
    // switch the old highlight off.
    second.slot->OnClickC();
    EXPECT_EQ(form->currObj.Get(), second.slot->GetGameObject());
    EXPECT_EQ(form->currFriends, second.slot->data);
    EXPECT_FALSE(first.highlight->ActiveSelf()) << "the previous cell's highlight goes";
    EXPECT_TRUE(second.highlight->ActiveSelf());
    // Clearing the record while the current cell stays makes a repeated click observable: if it
    // were handled like a first one, the record would be set again.
    form->currFriends = nullptr;
    second.slot->OnClickC();
    EXPECT_EQ(form->currFriends, nullptr) << "a click on the current cell changes nothing";
    // Removes the form so that its instance is not left behind for a later test.
    plaf::GameObject::Destroy(formObject);
}

TEST_F(FriendViewTest, AFriendChosenOnTheOnlineFriendsPanelBecomesAShownWhisperContact) {
    plaf::GameObject* panelObject = plaf::GameObject::Create("onlineFriends");
    auto* panel = panelObject->AddComponent<OnlineFriendForm>();
    EXPECT_EQ(OnlineFriendForm::Instance(), panel);
    EXPECT_TRUE(panel->mFriendList.empty());
    plaf::GameObject* cellObject = plaf::GameObject::Create("friend");
    auto* cell = cellObject->AddComponent<CodeShare::UIItemSlot>();
    auto record = std::make_shared<SocialItemData>();
    record->m_socialGuid = kBo;
    record->m_strName = "Bo";
    cell->SetItemData(record);
    // A null cell is ignored and adds no contact.
    panel->OnSelectItem(nullptr);  // nothing
    EXPECT_TRUE(ServerDataCache::Instance()._chatContact.empty());
    // The chosen friend's guid and name go into the shared chat contacts, marked as shown, so that
    // the chat can offer him for whispers.
    panel->OnSelectItem(cell);
    const auto& contacts = ServerDataCache::Instance()._chatContact;
    ASSERT_EQ(contacts.size(), 1u);
    EXPECT_EQ(contacts[0]->m_socialGuid, kBo);
    EXPECT_EQ(contacts[0]->m_strName, "Bo");
    EXPECT_TRUE(contacts[0]->m_bShow);
}

} // namespace

} // namespace friendviewtest
