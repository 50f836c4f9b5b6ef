// The friends window's tabs, the add-friend window and the request window against the
// scripted game server on 127.0.0.1, which decodes the search (357), the add request (348),
// the application list (346), the answers (350) and the removals (356).
#include <gtest/gtest.h>

#include "features/social/FriendInfo.h"
#include "features/social/lists/ApplicationFriendsForm.h"
#include "features/social/lists/NearFriendView.h"
#include "features/social/lists/wupa_FriendsTableForm.h"
#include "handlers/TeamSocialFixture.h"
#include "platform/GameObject.h"
#include "platform/ui/Controls.h"
#include "presentation/window_models/WindowModels.h"
#include "ui/UIItemGrid.h"
#include "ui/UiScript.h"

namespace friendwindowstest {

namespace {

using socialtest::F;
using socialtest::json;

// The first two arguments are shared and the last one tells players apart; 1 is the hero's own
// number, so the other players start above it.
constexpr ObjGUID kBob = ObjGUID::MakeGuid(1, 10, 3);
constexpr ObjGUID kCat = ObjGUID::MakeGuid(1, 10, 4);
constexpr ObjGUID kDan = ObjGUID::MakeGuid(1, 10, 5);

// A character record: guid, name, level, career 2, gender, online, last online time, guild id
// and name, VIP level, show VIP.
json Character(ObjGUID guid, const std::string& name, uint32_t level) {
    // The fields carry a type but no name, so their order is the layout: a field added or moved
    // here shifts all that follow it.
    return json::array({F("u64", guid.value), F("string", name), F("u32", level), F("u8", 2), F("u8", 1), F("bool", true),
                        F("u64", 0), F("u32", 0), F("string", ""), F("u32", 0), F("bool", false)});
}
json Expect(int opcode, json checks = json::object()) {
    return {{"step", "expect"}, {"opcode", opcode}, {"ignore", "all"}, {"checks", std::move(checks)}};
}
// The extra keys are merged last, so they add to the step or replace a key of the same name. The
// request window test uses this to pass a serial number.
json Reply(const json& fields, json extra = json::object()) {
    json step = {{"step", "reply_rpc"}, {"fields", fields}};
    step.update(extra);
    return step;
}

class FriendWindowsTest : public socialtest::TeamSocialTest {
protected:
    // Starts from the base fixture's map and sets these ids on top, so a repeated id takes the
    // text given here. The short texts let the tests compare prompts exactly, and {0} is filled
    // in: a result named Bob gives "Bob is a friend".
    std::map<uint32_t, std::string> Texts() const override {
        std::map<uint32_t, std::string> texts = TeamSocialTest::Texts();
        for (const auto& [id, text] : std::map<uint32_t, std::string>{
                 {1125, "already asked"}, {1128, "type a name"}, {1129, "not yourself"}, {1140, "friend added"},
                 {1143, "{0} is a friend"}, {6441, "nobody found"}})
            texts[id] = text;
        return texts;
    }
    // The base rows go in first and these are appended. The added text is the career label the
    // search test expects for a record with career 2.
    void AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables,
                   nlohmann::json& texts) override {
        TeamSocialTest::AddTables(layouts, tables, texts);
        tables.push_back({"TableFormConfig", {{{"formid", 2422}, {"formname", "wupa_Friend"}, {"iconname", ""}}}});
        texts.push_back(Text(3000002, "Swordsman"));
    }
    // The name is set once the base set-up is done. Searching for this same name is what must give
    // the "not yourself" prompt.
    void SetUp() override {
        TeamSocialTest::SetUp();
        Hero::Instance().SetName("Five");
    }

    // Gives null both when the path resolves to nothing and when the object lacks the component,
    // so callers assert on the result before using it.
    template <class C> static C* At(const std::string& path) {
        plaf::GameObject* o = CodeShare::UiScript::Resolve(path);
        return o ? o->GetComponent<C>() : nullptr;
    }
    // A failed script is recorded without ending the test, so the expectations after a failed
    // click still run and may fail as well.
    static void Click(const std::string& path) {
        CodeShare::UiScript script(CodeShare::UiScript::SteppedClock());
        if (!script.RunText("click " + path + "\n")) ADD_FAILURE() << script.Error();
    }
    // Counts the data records, not the cells drawn for them. A missing grid or provider counts as
    // 0, which lets a wait start before the grid has been filled.
    static size_t Shown(const plaf::Ref<CodeShare::UIItemGrid>& grid) {
        return grid && grid->DataProvider() ? grid->DataProvider()->size() : 0;
    }
    // Frames with the session pumped until `done`. Their clock stands still: frames of 1/32 s
    // every few ms would time a request out before a slow peer's answer.
    bool Until(ScriptSession& s, const std::function<bool()>& done) {
        return s.client.PumpUntil([&] {
            Step(0);
            return done();
        });
    }
    // The condition is never true, so this pumps for the full half second and lets the last
    // requests go out before the session shuts down. The shutdown is what the script's closing
    // wait_close step waits for, so call this last.
    void Finish(ScriptSession& s) {
        s.client.PumpUntil([] { return false; }, 0.5);
        s.client.session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
        EXPECT_TRUE(s.peer.Finish()) << s.peer.Output();
    }
};

TEST_F(FriendWindowsTest, TheAddFriendWindowSearchesHidesTheBlackListAndAdds) {
    // Four records are sent and two are shown: the hero is dropped, and Cat will be on the ignore
    // list.
    json found = Character(ObjGUID::MakeGuid(1, 10, 1), "Five", 30);  // the hero's own record: dropped
    for (const json& player : {Character(kBob, "Bob", 31), Character(kCat, "Cat", 32), Character(kDan, "Dan", 33)})
        found = Join(found, player);
    // The search and the add request each appear once, so the two refused searches and the
    // repeated clicks on a marked player must send nothing.
    const json steps = {Expect(9),
                        Expect(357, {{"text", "Bo"}}),
                        Reply(found),
                        Expect(348, {{"guid", kDan.value}}),
                        Reply(json::array()),
                        Expect(342),
                        {{"step", "wait_close"}}};
    ScriptSession session(*this, json{{"steps", steps}});
    ASSERT_TRUE(Until(session, [&] { return session.client.connects > 0; }));
    // Both entries are blank records under the right guid, so the match has to be made by key and
    // the name in the prompt has to come from the search result.
    HeroSocial().m_friendList[kBob] = std::make_shared<FriendInfo>();
    HeroSocial().m_ignoreList[kCat] = std::make_shared<IgnoreInfo>();

    ASSERT_NE(Main().PushForm("AddFriendsForm", nullptr), nullptr) << Logged();
    Step();
    auto* window = At<NearFriendView>("AddFriendsForm");
    ASSERT_NE(window, nullptr) << Dump();
    Click("AddFriendsForm/btnSearch");
    window->playerName->SetValue("Five");
    Click("AddFriendsForm/btnSearch");
    EXPECT_EQ(prompts, (std::vector<std::string>{"type a name", "not yourself"})) << "and no request";
    prompts.clear();

    window->playerName->SetValue("Bo");
    Click("AddFriendsForm/btnSearch");
    ASSERT_TRUE(Until(session, [&] { return Shown(window->nearFriends) == 2; })) << session.peer.Output();
    // The wait ends when the records are in; this frame lets the grid build the cells looked up
    // below.
    Step();
    EXPECT_EQ(prompts, std::vector<std::string>{"Bob is a friend"});
    // Cells are named from 1000 by their place in the filtered list: Bob is 1000 and Dan 1001,
    // with no gap for the hero or Cat.
    auto* bob = At<NearFriendSlot>("AddFriendsForm/list/grid/1000");
    auto* dan = At<NearFriendSlot>("AddFriendsForm/list/grid/1001");
    ASSERT_NE(bob, nullptr) << Dump();
    ASSERT_NE(dan, nullptr) << Dump();
    EXPECT_EQ(bob->nearName->Text(), "Bob");
    EXPECT_EQ(dan->nearName->Text(), "Dan") << "Cat is on the black list";
    EXPECT_EQ(dan->nearZhiYe->Text(), "Swordsman");
    EXPECT_EQ(dan->nearLevel->Text(), "33");
    EXPECT_TRUE(bob->alreadySelect->ActiveSelf());
    EXPECT_FALSE(bob->notAlreadySelect->ActiveSelf());
    EXPECT_FALSE(dan->alreadySelect->ActiveSelf());

    prompts.clear();
    Click("AddFriendsForm/list/grid/1000");
    EXPECT_EQ(prompts, std::vector<std::string>{"already asked"});
    Click("AddFriendsForm/list/grid/1001");
    // Nothing is pumped between the click and this check, so the mark cannot depend on the
    // server's reply.
    EXPECT_TRUE(dan->isSelect) << "marked at once";
    EXPECT_TRUE(dan->alreadySelect->ActiveSelf());
    // The prompts were not cleared after Bob's cell, so "already asked" is the first and the
    // reply's prompt makes two.
    ASSERT_TRUE(Until(session, [&] { return prompts.size() == 2; })) << session.peer.Output();
    EXPECT_EQ(prompts.back(), "friend added");
    Click("AddFriendsForm/list/grid/1001");
    EXPECT_EQ(prompts.back(), "already asked");

    window->OnClickClose();
    Step();
    // The window pointer taken before closing is read again below, so the test relies on the form
    // object outliving its closing.
    ASSERT_NE(Main().PushForm("AddFriendsForm", nullptr), nullptr);
    Step();
    EXPECT_EQ(Shown(window->nearFriends), 0u) << "reopened empty";
    EXPECT_EQ(window->playerName->Value(), "");
    Finish(session);
}

TEST_F(FriendWindowsTest, TheRequestWindowAgreesAndRefuses) {
    // An application is a character record followed by its creation time, which the test reads
    // back as createTime.
    const json bob = Join(Character(kBob, "Bob", 31), json::array({F("i64", 1767052800)}));
    const json cat = Join(Character(kCat, "Cat", 32), json::array({F("i64", 1767052801)}));
    // Agreeing sends the answer (350) and then the removal (356) before either is replied to. The
    // removal is replied to first, so the later reply needs an explicit number: 346, 350 and 356
    // count as 1, 2 and 3, which makes the answer 2.
    const json steps = {Expect(9),
                        Expect(346),
                        Reply(Join(Join(json::array({F("u16", 2)}), bob), cat)),
                        Expect(350, {{"guid", kBob.value}, {"accept", true}}),
                        Expect(356, {{"guid", kBob.value}}),
                        Reply(json::array()),                       // the removal
                        Reply(json::array(), {{"sn", 2}}),          // the answer: every list again
                        Expect(346),
                        Reply(Join(json::array({F("u16", 1)}), cat)),
                        Expect(350, {{"guid", kCat.value}, {"accept", false}}),
                        Expect(356, {{"guid", kCat.value}}),
                        {{"step", "wait_close"}}};
    ScriptSession session(*this, json{{"steps", steps}});
    ASSERT_TRUE(Until(session, [&] { return session.client.connects > 0; }));
    ASSERT_NE(Main().PushForm("ApplicationFriendsForm", nullptr), nullptr) << Dump();
    auto* window = At<ApplicationFriendsForm>("ApplicationFriendsForm");
    ASSERT_NE(window, nullptr) << Dump();
    ASSERT_TRUE(Until(session, [&] { return Shown(window->nearFriends) == 2; })) << session.peer.Output();
    Step();
    auto* first = At<ApplicationFiendSlot>("ApplicationFriendsForm/list/grid/1000");
    ASSERT_NE(first, nullptr) << Dump();
    EXPECT_EQ(first->nearName->Text(), "Bob");
    EXPECT_EQ(first->nearLevel->Text(), "31");
    const auto record = std::dynamic_pointer_cast<ApplyInfo>(first->nearFriend);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->parent.Get(), window);
    EXPECT_EQ(record->info.createTime, 1767052800);

    Click("ApplicationFriendsForm/list/grid/1000/btnAgree");
    EXPECT_EQ(Shown(window->nearFriends), 0u) << "emptied at once";
    // The grid has just been emptied to 0, so the wait ends only when the second list, holding Cat
    // alone, has arrived and been shown.
    ASSERT_TRUE(Until(session, [&] { return HeroSocial().m_applicationList.size() == 1 && Shown(window->nearFriends) == 1; }))
        << session.peer.Output();
    Step();
    EXPECT_EQ(HeroSocial().m_applicationList[0]->m_guid, kCat);
    // The cell is looked up again by path, because place 1000 now belongs to Cat.
    auto* cell = At<ApplicationFiendSlot>("ApplicationFriendsForm/list/grid/1000");
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->nearName->Text(), "Cat");
    Click("ApplicationFriendsForm/list/grid/1000/btnRefuse");
    Finish(session);
}

TEST_F(FriendWindowsTest, TheFriendsWindowSwitchesItsTabs) {
    WindowModels::Register();  // the mail view's attachment models
    ASSERT_NE(Main().PushForm("QIR_FriendsTableForm", nullptr), nullptr) << Dump();
    Step();
    auto* window = At<wupa_FriendsTableForm>("QIR_FriendsTableForm");
    ASSERT_NE(window, nullptr) << Dump();
    EXPECT_EQ(window->CurrentTable(), "wupa_Friend") << "the friends view is added on creation and shown";
    // The clicks on the tabs are checked with no frame in between, whereas OnShowFriend below
    // takes effect only after the next Step.
    Click("QIR_FriendsTableForm/tabs/mail");
    EXPECT_EQ(window->CurrentTable(), "wupa_MailView") << "at once";
    Click("QIR_FriendsTableForm/tabs/recent");
    EXPECT_EQ(window->CurrentTable(), "wupa_ContactsView") << "at once";
    window->OnShowFriend();
    EXPECT_EQ(window->CurrentTable(), "wupa_ContactsView") << "not at once";
    Step();
    EXPECT_EQ(window->CurrentTable(), "wupa_Friend");
    // The button sits inside the friends view, so that tab has to be current again before the
    // click.
    Click("QIR_FriendsTableForm/wupa_Friend/root/btnAddFriend");
    Step();
    EXPECT_NE(At<NearFriendView>("AddFriendsForm"), nullptr) << Dump();
}

} // namespace

} // namespace friendwindowstest
