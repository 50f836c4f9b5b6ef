// The friends-and-chat view's cells from their built-in templates: the contact cell's online
// text, icons and operation buttons by relation, its operations panel and the private chat's
// deletion against the scripted game server; the private chat rows' kinds and shared height;
// the bubbles' widths and the played voice; the news cells.
#include <gtest/gtest.h>

#include "features/social/FriendInfo.h"
#include "features/social/chat/ChatMiniForm.h"
#include "features/social/chat/wupa_ChatBubbles.h"
#include "features/social/chat/wupa_ContactChatSlot.h"
#include "features/social/lists/ContactNewsCells.h"
#include "features/social/lists/SocialListRecords.h"
#include "features/social/lists/wupa_ContactSlot.h"
#include "features/social/lists/yurk_FriendTableData.h"
#include "features/social/records/SocialRecords.h"
#include "handlers/TeamSocialFixture.h"
#include "platform/ui/Controls.h"
#include "platform/ui/TextList.h"
#include "ui/FormPool.h"

namespace contactcelltest {

namespace {

using socialtest::F;
using socialtest::json;

// The one partner of these tests: the guid of Player(), the key in the hero's lists and the guid
// that the deletion request must carry.
constexpr ObjGUID kBo = ObjGUID::MakeGuid(1, 10, 7);

class ContactCellsTest : public socialtest::TeamSocialTest {
protected:
    // Lays this suite's texts over the fixture's, replacing those with the same id. The expected
    // strings below are built from them: level 3 with " lv" reads "3 lv".
    std::map<uint32_t, std::string> Texts() const override {
        std::map<uint32_t, std::string> texts = TeamSocialTest::Texts();
        for (const auto& [id, text] : std::map<uint32_t, std::string>{
                 {5710, "online"}, {5709, "offline"}, {811, " lv"}, {1131, "delete the chat?"}, {802, "Yes"}, {800, "No"}})
            texts[id] = text;
        return texts;
    }
    // The copies go before the base fixture is torn down, so no cell outlives the scene it was
    // made in.
    void TearDown() override {
        for (plaf::GameObject* object : made) plaf::GameObject::Destroy(object);
        made.clear();
        TeamSocialTest::TearDown();
    }
    // A copy of a built-in template, active, one frame run.
    template <class T> T* Make(const std::string& name) {
        plaf::GameObject* copy = CodeShare::CopyTemplate(CodeShare::FormManager::LoadTemplate(name));
        // An EXPECT, since gtest's ASSERT macros can't be used in a function that returns a value.
        // The caller gets null and has to assert on it before using the cell.
        EXPECT_NE(copy, nullptr) << name;
        if (!copy) return nullptr;
        made.push_back(copy);
        copy->SetActive(true);
        return copy->GetComponent<T>();
    }
    // Reads the object's own flag, not its parents', so a button counts as shown even inside a
    // hidden panel. An unset reference counts as hidden.
    static bool Shown(const plaf::Ref<plaf::GameObject>& object) { return object.Get() && object->ActiveSelf(); }
    template <class W> static bool ShownWidget(const plaf::Ref<W>& w) { return w.Get() && w->GetGameObject()->ActiveSelf(); }
    // The values are picked to show the formatting: a treasure of 12.345 must read "12.3", and
    // intimacy 70 of 100 must read "(70/100)".
    static std::shared_ptr<FriendInfo> Player(bool online) {
        auto player = std::make_shared<FriendInfo>();
        player->m_guid = kBo;
        player->m_CharacterName = "Bo";
        player->m_level = 42;
        player->m_bIsOnline = online;
        player->m_treasure = 12.345;
        player->m_intimacyLevel = 3;
        player->m_intimacy = 70;
        player->m_intimacyToNextLevel = 100;
        return player;
    }
    // Leaves the guid unset; a test that needs the line tied to a partner sets it itself, as the
    // deletion test does.
    static std::shared_ptr<ChatListInfo> Line(const std::string& text) {
        auto line = std::make_shared<ChatListInfo>();
        line->m_CharacterName = "Bo";
        line->info.chatText = text;
        return line;
    }
    // Binds a fresh record and redraws; the tests read the cell right after this without a frame
    // in between. A null player still gets a record, which is how an empty category is made.
    void Show(wupa_ContactSlot& cell, int category, std::shared_ptr<SocialCharacterInfo> player) {
        auto record = std::make_shared<yurk_FriendTableData>(std::move(player));
        record->m_CategoryOfTable = category;
        cell.SetItemData(record);
        cell.Dirty(true);
    }
    std::vector<plaf::GameObject*> made;
};

} // namespace

// Checks that the online text, the icons and the buttons follow different inputs. In the
// black-list category the text says offline even for an online player, while the icon still shows
// him online. The buttons depend on the hero's lists: a player on both lists gets the same buttons
// as a plain friend.
TEST_F(ContactCellsTest, ContactCellShowsStateAndButtonsByRelation) {
    struct Case {
        const char* what;
        int category;
        bool online, friendOf, ignored;
        const char* onlineText;
        std::vector<bool> buttons;  // addIgone, zudui, deleteFriend, deleteIgone, addFriend, sendEmail
    };
    for (const Case& c : {Case{"an online friend", SocialItemData::SOCIAL_FRIEND, true, true, false, "[00FF3F]online",
                               {true, true, true, false, false, true}},
                          Case{"online in the black-list category", SocialItemData::SOCIAL_IGNORE, true, false, true,
                               "[A9A9A9]offline", {false, false, false, true, false, false}},
                          Case{"a friend also on the black list", SocialItemData::SOCIAL_IGNORE, false, true, true,
                               "[A9A9A9]offline", {true, true, true, false, false, true}},
                          Case{"a stranger", SocialItemData::OTHER, true, false, false, "[00FF3F]online",
                               {false, false, false, false, true, false}}}) {
        SCOPED_TRACE(c.what);
        // The hero's lists outlive a pass of the loop, so without this the friend of the first
        // case would still be a friend in the second.
        HeroSocial().m_friendList.clear();
        HeroSocial().m_ignoreList.clear();
        auto player = Player(c.online);
        if (c.friendOf) HeroSocial().m_friendList[kBo] = player;
        if (c.ignored) HeroSocial().m_ignoreList[kBo] = std::make_shared<IgnoreInfo>();
        wupa_ContactSlot* cell = Make<wupa_ContactSlot>("wupa_ContactSlot");
        ASSERT_NE(cell, nullptr);
        Show(*cell, c.category, player);
        EXPECT_EQ(cell->onlineLab->Text(), c.onlineText);
        EXPECT_EQ(ShownWidget(cell->onLine), c.online) << "the icons follow the online flag alone";
        EXPECT_EQ(ShownWidget(cell->unLine), !c.online);
        EXPECT_EQ(cell->m_name->Text(), "Bo");
        EXPECT_EQ(cell->m_level->Text(), "42");
        EXPECT_EQ(cell->m_treasure->Text(), "12.3");
        EXPECT_EQ(cell->m_intimacyLevel->Text(), "3 lv");
        EXPECT_EQ(cell->m_intimacy->Text(), "(70/100)");
        std::vector<bool> buttons;
        // Must keep the order given at Case::buttons, because the two vectors are compared by
        // position.
        for (const auto* b : {&cell->addIgone, &cell->zudui, &cell->deleteFriend, &cell->deleteIgone, &cell->addFriend,
                              &cell->sendEmail})
            buttons.push_back(Shown(*b));
        EXPECT_EQ(buttons, c.buttons);
    }
}

TEST_F(ContactCellsTest, AnEmptyCategoryHidesTheCellAndTheOperationsButtonFlipsThePanel) {
    wupa_ContactSlot* cell = Make<wupa_ContactSlot>("wupa_ContactSlot");
    ASSERT_NE(cell, nullptr);
    Show(*cell, SocialItemData::SOCIAL_FRIEND, nullptr);
    EXPECT_FALSE(cell->GetGameObject()->ActiveSelf());

    // The null player has switched the cell's object off, so it is switched on by hand before the
    // panel is tried.
    cell->GetGameObject()->SetActive(true);
    Show(*cell, SocialItemData::SOCIAL_FRIEND, Player(true));
    std::vector<bool> panel;
    // Three taps show the flip in both directions: hidden, shown, hidden. The first tap after a
    // redraw leaves the panel hidden.
    for (int tap = 0; tap < 3; ++tap) {
        cell->ReceiveUiMessage("OnClickOperate", nullptr);
        panel.push_back(Shown(cell->operate));
    }
    EXPECT_EQ(panel, (std::vector<bool>{false, true, false}));
    Show(*cell, SocialItemData::SOCIAL_FRIEND, Player(true));
    EXPECT_FALSE(Shown(cell->operate)) << "a redraw hides the panel";
}

// Follows a deletion from the tap to the emptied list: the tap opens a question box, its confirm
// button sends the request, and the answer removes the line and posts DeleteChatData.
TEST_F(ContactCellsTest, DeleteChatAsksFirstThenSends360) {
    // The peer checks the guid in request 360 and then answers that same call with a single zero.
    // Other requests are ignored, so traffic from the rest of the fixture doesn't break the
    // script.
    const json steps = {{{"step", "expect"}, {"opcode", 9}, {"ignore", "all"}},
                        {{"step", "expect"}, {"opcode", 360}, {"ignore", "all"}, {"rpc", true},
                         {"checks", {{"guid", kBo.value}}}},
                        {{"step", "reply_rpc"}, {"fields", json::array({F("u32", 0)})}},
                        {{"step", "wait_close"}}};
    ScriptSession session(*this, json{{"steps", steps}});
    // The condition also steps the fixture, so the scene's frames keep running while the session
    // connects.
    ASSERT_TRUE(session.client.PumpUntil([&] {
        Step();
        return session.client.connects > 0;
    }));
    auto line = Line("hi");
    // The same guid as the cell's player, which ties this line to the chat being deleted.
    line->m_guid = kBo;
    HeroSocial().m_chatList = {line};
    wupa_ContactSlot* cell = Make<wupa_ContactSlot>("wupa_ContactSlot");
    ASSERT_NE(cell, nullptr);
    Show(*cell, SocialItemData::SOCIAL_FRIEND, Player(true));
    cell->ReceiveUiMessage("OnClickDeleteChatList", nullptr);
    Step();
    ASSERT_TRUE(BoxShown()) << Dump();
    EXPECT_NE(Dump().find("delete the chat?"), std::string::npos);
    ASSERT_TRUE(Press("btn_confirm"));
    ASSERT_TRUE(session.client.PumpUntil([&] {
        Step(0);  // no time passes while the answer comes: a running clock times the request out
        return Count(MPETypes::DeleteChatData) == 1;
    })) << session.peer.Output();
    EXPECT_TRUE(HeroSocial().m_chatList.empty());
    // The script's last step waits for the close, so the session has to end before Finish can
    // report success.
    session.client.session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    EXPECT_TRUE(session.peer.Finish()) << session.peer.Output();
}

// The sender is tested before the receiver: a line from the hero to himself is MINE, not OTHER.
// Two null ids make a TIME row. Each row adds its own height to a total shared by all rows.
TEST_F(ContactCellsTest, RowKindsAndTheSharedHeight) {
    const ObjGUID hero = Hero::Instance().Guid();
    using Type = wupa_ContactChatSlot::ItemType;
    struct Case {
        const char* what;
        ObjGUID from, to;
        Type type;
    };
    using Item = wupa_ContactChatSlot::ChatItem;
    // The total is static and would carry over from earlier rows, so the running sum below needs
    // it to start at zero.
    Item::ResetHeight();
    int32_t expected = 0;
    for (const Case& c : {Case{"from the hero to the hero", hero, hero, Type::MINE}, Case{"to the hero", kBo, hero, Type::OTHER},
                          Case{"both ids null", ObjGUID(), ObjGUID(), Type::TIME}}) {
        SCOPED_TRACE(c.what);
        wupa_ContactChatSlot* row = Make<wupa_ContactChatSlot>("wupa_ContactChatSlot");
        ASSERT_NE(row, nullptr);
        row->Initialize(c.from, c.to, Line("hello"), true);
        Step();
        EXPECT_EQ(row->_type, c.type);
        EXPECT_EQ(row->m_mineItem->GetGameObject()->ActiveSelf(), c.type == Type::MINE);
        EXPECT_EQ(row->m_otherItem->GetGameObject()->ActiveSelf(), c.type == Type::OTHER);
        EXPECT_EQ(row->m_timeItem->GetGameObject()->ActiveSelf(), c.type == Type::TIME);
        // The three items are different classes, so each is cast to the shared base to give the
        // conditional one type.
        const Item* item = c.type == Type::MINE    ? static_cast<const Item*>(row->m_mineItem.Get())
                           : c.type == Type::OTHER ? static_cast<const Item*>(row->m_otherItem.Get())
                                                   : static_cast<const Item*>(row->m_timeItem.Get());
        const plaf::Label* label = item->GetGameObject()->GetComponentInChildren<plaf::Label>();
        ASSERT_NE(label, nullptr);
        // For example, a label 20 high makes an item of 20 * 3 + 33 = 93, and the shared total
        // grows by the same 93.
        EXPECT_EQ(item->m_height, label->height * 3 + 33);
        expected += item->m_height;
        EXPECT_EQ(Item::s_totalHeight, expected);
    }

    // A total below 1 is logged with the parent's name and still comes down.
    wupa_ContactChatSlot* row = Make<wupa_ContactChatSlot>("wupa_ContactChatSlot");
    row->Initialize(kBo, hero, Line("x"), false);
    Step();
    const int32_t height = row->m_otherItem->m_height;
    // Zeroed behind the row's back, so that taking its height off leads below 1: a row of height
    // 93 leaves -93. The total is not clamped at zero.
    Item::s_totalHeight = 0;
    row->DecreaseHeight();
    EXPECT_EQ(Item::s_totalHeight, -height);
    EXPECT_NE(Logged().find("ChatItemError: wupa_ContactChatSlot"), std::string::npos) << Logged();

    // A redraw without an active label adds nothing and still asks for a re-layout.
    wupa_OthersItem* other = row->m_otherItem.Get();
    for (plaf::Label* label : other->GetGameObject()->GetComponentsInChildren<plaf::Label>()) label->GetGameObject()->SetActive(false);
    // A non-zero start shows both that nothing is added and that the total isn't reset. The flag
    // below starts false, so a true afterwards comes from the redraw.
    Item::s_totalHeight = 5;
    Item::s_repostion = false;
    other->Dirty(true);
    EXPECT_EQ(Item::s_totalHeight, 5);
    EXPECT_TRUE(Item::s_repostion);
    // Both statics are put back so that later tests don't start with this one's total or re-layout
    // request.
    Item::ResetHeight();
    Item::s_repostion = false;
}

// One row is initialized again and again with new lines, so it also shows that a reused row takes
// on the new line's width, side and caption.
TEST_F(ContactCellsTest, BubbleWidthsCaptionsAndThePlayedVoice) {
    const ObjGUID hero = Hero::Instance().Guid();
    wupa_ContactChatSlot* row = Make<wupa_ContactChatSlot>("wupa_ContactChatSlot");
    ASSERT_NE(row, nullptr);
    row->Initialize(hero, kBo, Line("word"), true);
    Step();
    wupa_MineItem* mine = row->m_mineItem.Get();
    plaf::Label& text = *mine->m_content.Get();
    // Measured rather than written as a number, so the check doesn't depend on the font. A word
    // printed 40 wide gives a label of 70 and a background of 80.
    const int oneWord = static_cast<int>(text.PrintedSize().x);
    EXPECT_EQ(text.width, oneWord + 30);
    EXPECT_EQ(mine->m_LabelBg->width, text.width + 10);
    EXPECT_EQ(mine->m_LabelBg->height, text.height + 20);
    // The last match must start exactly two spaces and a name before the end: with a name of 4 in
    // a caption of 16, at 10. A missing name gives npos, which fails the check.
    EXPECT_EQ(mine->m_name->Text().rfind("  " + Hero::Instance().Name()), mine->m_name->Text().size() - 2 - Hero::Instance().Name().size())
        << "the hero's caption ends with his name";

    // Long enough to reach the widest label: the width stops at 610 instead of following the text,
    // and the background is again 10 wider.
    row->Initialize(hero, kBo, Line(std::string(200, 'a')), true);
    Step();
    EXPECT_EQ(text.width, 610);
    EXPECT_EQ(mine->m_LabelBg->width, 620);

    row->Initialize(kBo, hero, Line("x"), true);
    Step();
    // With a start position of 0, rfind can match only at the beginning, so this is a prefix test.
    EXPECT_EQ(row->m_otherItem->m_name->Text().rfind("Bo  ", 0), 0u) << "the partner's caption starts with the name";

    // The main view's strip shows the same lines: the played voice is marked there too.
    plaf::GameObject* stripObject = plaf::GameObject::Create("ChatMiniForm");
    ChatMiniForm& strip = *stripObject->AddComponent<ChatMiniForm>();
    plaf::TextList* stripLines = stripObject->AddComponent<plaf::TextList>();
    strip.TextList = plaf::Ref<plaf::TextList>(stripLines);
    // Differs from the bubble's line outside the link, so the strip's line can be found only by
    // the link segment, not by comparing whole texts.
    stripLines->Add("Bo: [url=es:__voice/1]play[/url]");
    const std::string voice = "say [url=es:__voice/1]play[/url] and es:__voice";
    row->Initialize(hero, kBo, Line(voice), true);
    Step();
    mine->ReceiveUiMessage("OnClickVoice", nullptr);
    // Both places change in the bubble, also the one outside the link.
    EXPECT_EQ(text.Text(), "say [url=es:__playedvoice/1]play[/url] and es:__playedvoice");
    EXPECT_FALSE(wupa_ContactChatSlot::ChatItem::s_repostion);
    // Here "[/url]" is at 2 and "[url=" at 14, so no segment can be cut between them and the whole
    // text has to match the strip's line.
    const std::string reversed = "a [/url] then [url=es:__voice]";
    stripLines->Add(reversed);
    row->Initialize(hero, kBo, Line(reversed), true);
    Step();
    mine->ReceiveUiMessage("OnClickVoice", nullptr);
    // The first line was marked by the earlier tap and must come through the second one unchanged.
    EXPECT_EQ(stripLines->Lines(), (std::vector<std::string>{"Bo: [url=es:__playedvoice/1]play[/url]",
                                                             "a [/url] then [url=es:__playedvoice]"}))
        << "the segment between the first \"[url=\" and \"[/url]\", or the whole text when \"[/url]\" comes first";
    // Not in `made`, so it is destroyed here; the news test below counts on starting without a
    // strip.
    plaf::GameObject::DestroyImmediate(stripObject);
}

// Tries the redraw without a strip twice, once on a hidden cell and once on a shown one, so that
// neither result can be a mere default. In between, a strip with its mail mark set makes the
// hidden cell appear.
TEST_F(ContactCellsTest, NewsCellsKeepTheirStateWithoutTheStripAndFollowItsMarks) {
    plaf::GameObject* root = plaf::GameObject::Create("news");
    made.push_back(root);
    auto* cell = root->AddComponent<NewMsgItemSlot>();
    cell->lbl_title = plaf::GameObject::Create("title", root)->AddComponent<plaf::Label>();
    cell->nIndex = 1;  // mail
    root->SetActive(false);
    cell->Dirty(true);
    EXPECT_FALSE(root->ActiveSelf()) << "no strip: unchanged";
    {
        plaf::GameObject* stripObject = plaf::GameObject::Create("ChatMiniForm");
        ChatMiniForm& strip = *stripObject->AddComponent<ChatMiniForm>();
        strip.m_haveMail = true;
        cell->Dirty(true);
        EXPECT_TRUE(root->ActiveSelf());
        // The tap hides the cell by itself; no redraw is asked for between it and the check.
        cell->OnSelected();
        EXPECT_FALSE(root->ActiveSelf());
        EXPECT_FALSE(strip.m_haveMail) << "the tap clears the strip's mark";
        // The strip has to be gone before the next redraw, or that one would follow its cleared
        // mark and not test the case without a strip.
        plaf::GameObject::DestroyImmediate(stripObject);
    }
    root->SetActive(true);
    cell->Dirty(true);
    EXPECT_TRUE(root->ActiveSelf()) << "no strip: unchanged";
}

} // namespace contactcelltest
