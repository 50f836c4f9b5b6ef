// The hero's social lists against the scripted game server on 127.0.0.1: the friend pull's
// order, emptying and cut replies; the recent-chat pull with strangers hidden and the deletion
// of a partner's lines; the search that finds only the hero; the recommendation pick; adding an
// ignored player as a friend through the question box; removing a player who is only ignored.
#include <gtest/gtest.h>

#include "app/CTimeZoneMgr.h"
#include "features/social/Social.h"
#include "features/social/yurk_Friend.h"
#include "frontend/settings/GameSetting.h"
#include "frontend/settings/PlayerSetting.h"
#include "handlers/TeamSocialFixture.h"
#include "platform/Clock.h"
#include "presentation/window_models/WindowModels.h"

namespace sociallisttest {

namespace {

using socialtest::F;
using socialtest::json;

constexpr ObjGUID kBob = ObjGUID::MakeGuid(1, 10, 3);
constexpr ObjGUID kCat = ObjGUID::MakeGuid(1, 10, 4);
constexpr ObjGUID kDan = ObjGUID::MakeGuid(1, 10, 5);

// The social character record (level 30, career 2, gender 1, no guild, no VIP).
json Character(ObjGUID guid, const std::string& name, bool online = true) {
    // The order and width of these fields are the record's layout in a reply. The friend and
    // private-chat records below both start with it.
    return json::array({F("u64", guid.value), F("string", name), F("u32", 30), F("u8", 2), F("u8", 1), F("bool", online),
                        F("u64", 0), F("u32", 0), F("string", ""), F("u32", 0), F("bool", false)});
}
json Friend(ObjGUID guid, const std::string& name, bool online, uint64_t intimacy) {
    json fields = Character(guid, name, online);
    // The online flag goes out twice, once inside the base record and once at the end of the
    // friend's own fields.
    for (const json& f : {F("i64", 100), F("u64", intimacy), F("bool", online)}) fields.push_back(f);
    return fields;
}
// A private-chat line with the partner: not the hero's, at 1,700,000,000 + `at`, no links.
json PrivateLine(ObjGUID partner, const std::string& name, const std::string& text, int at) {
    json fields = Character(partner, name);
    for (const json& f : {F("bool", false), F("i64", 1700000000 + at), F("string", text), F("u16", 0)}) fields.push_back(f);
    return fields;
}
json Counted(const std::vector<json>& records) {
    // A list reply is a 16-bit count followed by the fields of its records, flattened into one
    // array with nothing between them. Element 0 is therefore the count, which two tests below
    // rely on to falsify or remove it.
    json fields = json::array({F("u16", static_cast<int>(records.size()))});
    for (const json& record : records)
        for (const json& f : record) fields.push_back(f);
    return fields;
}
json Expect(int opcode, json checks = json::object()) {
    // A step compares only the fields named in its checks, so a test states just the opcode and
    // the values it cares about.
    return {{"step", "expect"}, {"opcode", opcode}, {"ignore", "all"}, {"checks", std::move(checks)}};
}
json Reply(const json& fields) { return {{"step", "reply_rpc"}, {"fields", fields}}; }

// Adds to the team and social fixture the texts, tables and waiting helpers for tests in which the
// hero's requests travel over a real session. Each test writes its server script inline as JSON,
// and the script's steps must match the order in which the test makes its requests.
class SocialListsTest : public socialtest::TeamSocialTest {
protected:
    std::map<uint32_t, std::string> Texts() const override {
        std::map<uint32_t, std::string> texts = TeamSocialTest::Texts();
        for (const auto& [id, text] : std::map<uint32_t, std::string>{
                 {1141, "on your black list"}, {1142, "{0} added from the black list"}, {6087, "No"}, {7525, "Yes"},
                 {6441, "nobody found"}})
            texts[id] = text;
        return texts;
    }
    void AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables,
                   nlohmann::json& texts) override {
        TeamSocialTest::AddTables(layouts, tables, texts);
        layouts.push_back("social_mail.layout");
        // Two rows are enough for the sort test: intimacy 1000 reaches level 9, while 5 and 20
        // stay at level 0.
        tables.push_back({"FriendShip", {{{"FriendShipValue", 0}, {"Lv", 0}}, {{"FriendShipValue", 1000}, {"Lv", 9}}}});
        tables.push_back({"TableFormConfig", {{{"formid", 2422}, {"formname", "wupa_Friend"}, {"iconname", ""}}}});
    }
    void SetUp() override {
        TeamSocialTest::SetUp();
        // The search test has the server answer with a character of this name and the hero's own
        // guid.
        Hero::Instance().SetName("Five");
    }
    // Frames of the scene while the session is pumped, with the fake clock still: a request's
    // time-out must not run out in frames while a slow peer's reply is on its way.
    bool Until(ScriptSession& s, const std::function<bool()>& done) {
        // The scene is stepped before the condition is tested, so events posted by a message that
        // has just arrived are delivered by the time it is checked.
        return s.client.PumpUntil([&] {
            Step(0);
            return done();
        });
    }
    void Settle(ScriptSession& s, double seconds = 0.5) {
        // The condition never holds, so the pump runs for the whole time given. This is the wait
        // for cases where nothing should happen and there is no sign to wait for.
        s.client.PumpUntil([this] {
            Step(0);
            return false;
        }, seconds);
    }
    void Finish(ScriptSession& s) {
        // The scripts end by waiting for the close, so the server can only finish after the
        // shutdown. Settling first lets the last requests and replies through before the
        // connection goes.
        Settle(s);
        s.client.session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
        EXPECT_TRUE(s.peer.Finish()) << s.peer.Output();
    }
    // Keeps the order of the list it is given, so that a comparison also checks the sorting.
    static std::vector<std::string> Names(const std::vector<std::shared_ptr<FriendInfo>>& list) {
        std::vector<std::string> names;
        for (const auto& record : list) names.push_back(record->m_CharacterName);
        return names;
    }
    // Writes straight into the hero's map, with no request sent and no event raised, so a test's
    // event counts and server script are not disturbed. Everything but the guid and the name keeps
    // its default.
    static void AddFriend(ObjGUID guid, const std::string& name) {
        auto record = std::make_shared<FriendInfo>();
        record->m_guid = guid;
        record->m_CharacterName = name;
        HeroSocial().m_friendList[guid] = record;
    }
};

// Makes three pulls over one session: a full list, a cut one and an empty one. The number of
// refresh events goes 1, 1, 2, because the cut reply announces nothing.
TEST_F(SocialListsTest, FriendPullSortsReplacesAndKeepsTheListOnACutReply) {
    json cut = Counted({Friend(kBob, "Bob", true, 5)});
    cut.push_back(F("u64", kCat.value));  // the second record stops after its guid
    // The count now promises two records, but the bytes end after Bob's record and eight bytes of
    // Cat's.
    cut[0] = F("u16", 2);
    const json steps = {Expect(9),
                        Expect(342),
                        Reply(Counted({Friend(kBob, "Bob", false, 1000), Friend(kCat, "Cat", true, 5),
                                       Friend(kDan, "Dan", true, 20)})),
                        Expect(342),
                        Reply(cut),
                        Expect(342),
                        Reply(Counted({})),
                        {{"step", "wait_close"}}};
    ScriptSession session(*this, json{{"steps", steps}});
    ASSERT_TRUE(Until(session, [&] { return session.client.connects > 0; }));

    HeroSocial().RefreshFriendList(nullptr);
    // The map is filled when the reply is handled, so its size shows that the first pull is over.
    ASSERT_TRUE(Until(session, [] { return HeroSocial().m_friendList.size() == 3; })) << session.peer.Output();
    EXPECT_EQ(HeroSocial().m_friendList.at(kBob)->m_intimacyLevel, 9u);
    // Dan and Cat are both online at level 0, so intimacy 20 goes before 5. Bob's level 9 does not
    // help him, because he is offline.
    EXPECT_EQ(Names(Social::GetSocialListSorted(HeroSocial().m_friendList)), (std::vector<std::string>{"Dan", "Cat", "Bob"}))
        << "online before a higher friendship level, then more intimacy";
    EXPECT_EQ(Count(MPETypes::RefreshSocialData), 1u);

    HeroSocial().RefreshFriendList(nullptr);
    // A cut reply changes no list and raises no event, so the log line is the only sign that it
    // has been handled.
    ASSERT_TRUE(Until(session, [this] { return Logged().find("friend list reply is cut") != std::string::npos; }))
        << Logged() << session.peer.Output();
    EXPECT_EQ(HeroSocial().m_friendList.size(), 3u) << "a cut reply keeps the friends held";
    EXPECT_EQ(Count(MPETypes::RefreshSocialData), 1u);

    HeroSocial().RefreshFriendList(nullptr);
    // The list still held three friends after the cut reply, so reaching empty shows that the
    // third reply replaced it rather than adding to it.
    ASSERT_TRUE(Until(session, [] { return HeroSocial().m_friendList.empty(); })) << session.peer.Output();
    EXPECT_EQ(Count(MPETypes::RefreshSocialData), 2u) << "an empty list still announces";
    Finish(session);
}

TEST_F(SocialListsTest, AFriendPullWithheldPastItsTimeOutKeepsTheListAndRaisesNothing) {
    plaf::FakeClockScope clock;  // the requests' time-out sweep moves only when told
    // Bob is held from the start, so both a cleared list and a replaced one would show.
    AddFriend(kBob, "Bob");
    // The reply comes only after the client's marker, which it sends once the 5 s are over.
    const json steps = {Expect(9), Expect(342, {{"sn", 1}}), Expect(55),
                        {{"step", "reply_rpc"}, {"sn", 1}, {"fields", Counted({Friend(kCat, "Cat", true, 5)})}},
                        {{"step", "wait_close"}}};
    ScriptSession session(*this, json{{"steps", steps}});
    ASSERT_TRUE(Until(session, [&] { return session.client.connects > 0; }));
    // Forgets the events of the connection, so that the count of zero below covers only the pull,
    // its time-out and the late reply.
    seen.clear();
    HeroSocial().RefreshFriendList(nullptr);
    // Gives the request time to leave while the fake clock stands still, so that its age is still
    // zero when the clock is moved.
    Settle(session, 0.3);
    // 5.5 seconds is just past the 5 second limit. The frames that follow let the time-out sweep
    // see the new time.
    plaf::Clock::Advance(5.5);
    for (int i = 0; i < 3; ++i) session.client.Frame();
    // This chat message is the opcode 55 the script waits for before it answers request 1. It is
    // sent after the sweep, so the reply cannot overtake the time-out. The reply has to name its
    // request by sn, since the marker is by then the latest message.
    session.client.session->SendChatMsg(ChatDef::ChannelType::tWorld, ObjGUID::ObjGUID_NULL, "marker");
    // A fixed wait, because a late reply that is rightly ignored leaves nothing to wait for.
    Settle(session, 2.0);
    EXPECT_EQ(Names(Social::GetSocialListSorted(HeroSocial().m_friendList)), std::vector<std::string>{"Bob"})
        << "neither the time-out nor the late reply changes the list";
    EXPECT_EQ(Count(MPETypes::RefreshSocialData), 0u);
    Finish(session);
}

TEST_F(SocialListsTest, ChatPullHidesStrangersAndDeletionFiltersOnResultZero) {
    WindowModels::Register();  // the friends window's mail view
    const auto setting = GameSetting::Instance().m_PlayerSetting();
    ASSERT_TRUE(setting);
    setting->m_bHideStrangerMsg_save = true;
    // Bob is the only friend, which makes Cat the stranger whose line must be dropped.
    AddFriend(kBob, "Bob");
    const json steps = {Expect(9),
                        Expect(345),
                        Reply(Counted({PrivateLine(kBob, "Bob", "hi", 2), PrivateLine(kCat, "Cat", "buy gold", 1)})),
                        Expect(360, {{"guid", kBob.value}}),
                        Reply(json::array({F("u32", 1)})),
                        Expect(360, {{"guid", kBob.value}}),
                        Reply(json::array({F("u32", 0)})),
                        {{"step", "wait_close"}}};
    ScriptSession session(*this, json{{"steps", steps}});
    ASSERT_TRUE(Until(session, [&] { return session.client.connects > 0; }));

    HeroSocial().RefreshChatList();
    ASSERT_TRUE(Until(session, [&] { return Count(MPETypes::RefreshChatData) == 1; })) << session.peer.Output();
    ASSERT_EQ(HeroSocial().m_chatList.size(), 1u) << "the stranger's line is dropped";
    EXPECT_EQ(HeroSocial().m_chatList[0]->info.chatText, "hi");
    // Bob's line was sent with an offset of 2, so its time is the stamp 1700000002 put through the
    // time zone manager.
    EXPECT_EQ(HeroSocial().m_chatList[0]->time, CTimeZoneMgr::GetDateTimeByStamp(1700000002));
    EXPECT_NE(yurk_Friend::instance, nullptr) << "the recount made the friends view: " << Dump();
    // Both a window that was never put on the stack and one that is there but closed are accepted.
    const CodeShare::Form* friends = Main().GetFormFromStack("QIR_FriendsTableForm");
    EXPECT_TRUE(!friends || friends->IsClosed()) << "opened only to recount, closed again: " << Dump();
    // The friends' refresh comes before the chat refresh, and each is raised once.
    EXPECT_EQ(Seen({MPETypes::RefreshSocialData, MPETypes::RefreshChatData}),
              (std::vector<MPETypes>{MPETypes::RefreshSocialData, MPETypes::RefreshChatData}));

    HeroSocial().SendDeleteChatList(kBob);
    // Result 1 leaves no event to wait for, so the reply is given a fixed time to arrive before
    // the list is checked.
    Settle(session);
    EXPECT_EQ(HeroSocial().m_chatList.size(), 1u) << "result 1 changes nothing";
    EXPECT_EQ(Count(MPETypes::DeleteChatData), 0u);
    // The same request again, this time answered with 0. Only this answer removes Bob's lines and
    // raises the deletion event.
    HeroSocial().SendDeleteChatList(kBob);
    ASSERT_TRUE(Until(session, [&] { return Count(MPETypes::DeleteChatData) == 1; })) << session.peer.Output();
    EXPECT_TRUE(HeroSocial().m_chatList.empty());
    // The setting belongs to a shared instance, so it is put back for the tests that run after
    // this one.
    setting->m_bHideStrangerMsg_save = false;
    Finish(session);
}

TEST_F(SocialListsTest, SearchOfOnlyTheHeroAndTheRecommendationPick) {
    const ObjGUID hero = Hero::Instance().Guid();
    for (const auto& [guid, name] : {std::pair{kBob, "Bob"}, {kCat, "Cat"}, {kDan, "Dan"}}) AddFriend(guid, name);
    // Four of these may not be recommended, the three friends and the hero. With the 16 strangers
    // added below the reply has 20 records, of which 16 can be picked.
    std::vector<json> twenty = {Character(kBob, "Bob"), Character(kCat, "Cat"), Character(kDan, "Dan"), Character(hero, "Five")};
    for (uint32_t i = 0; i < 16; ++i) twenty.push_back(Character(ObjGUID::MakeGuid(1, 10, 100 + i), "P" + std::to_string(i)));
    std::vector<json> few(twenty.begin(), twenty.begin() + 9);  // the three friends, the hero, five others
    // The recommendation reply has no leading count, so the one that Counted puts first is taken
    // off again.
    auto Uncounted = [](const std::vector<json>& records) {
        json fields = Counted(records);
        fields.erase(fields.begin());
        return fields;
    };
    const json steps = {Expect(9),
                        Expect(357, {{"text", "Five"}}),
                        Reply(Character(hero, "Five")),
                        Expect(358),
                        Reply(Uncounted(twenty)),
                        Expect(358),
                        Reply(Uncounted(few)),
                        {{"step", "wait_close"}}};
    ScriptSession session(*this, json{{"steps", steps}});
    ASSERT_TRUE(Until(session, [&] { return session.client.connects > 0; }));
    std::vector<std::vector<std::shared_ptr<SocialCharacterInfo>>> picks;
    int owner = 0;
    // The address of a local serves as the owner key, under which the handler is removed again at
    // the end. The handler writes to locals of this test, so it must not stay on the bus after
    // them.
    session.client.bus->AddEventHandlerOfObj(&owner, [&](const MPEventArgs& e) {
        if (e.Type == MPETypes::RefreshRecommendPlayerData)
            picks.push_back(e.Param<std::vector<std::shared_ptr<SocialCharacterInfo>>>(0));
    });

    HeroSocial().SearchPlayer("Five");
    ASSERT_TRUE(Until(session, [&] { return !prompts.empty(); })) << session.peer.Output();
    // The server did find a character, but it is the hero, so the search ends in the prompt and
    // raises no result event.
    EXPECT_EQ(prompts, std::vector<std::string>{"nobody found"});
    EXPECT_EQ(Count(MPETypes::RefreshSearchPlayerData), 0u);

    // The first reply leaves 16 candidates and the pick stops at 12. The second has 9 records, of
    // which 4 are barred, so all 5 others are picked.
    for (size_t expected : {12u, 5u}) {
        SCOPED_TRACE(expected);
        HeroSocial().SendGetRecommendList();
        // Reading the size after the request is sent is early enough, because the reply is only
        // handled while Until pumps the session.
        const size_t before = picks.size();
        ASSERT_TRUE(Until(session, [&] { return picks.size() == before + 1; })) << session.peer.Output();
        ASSERT_EQ(picks.back().size(), expected);
        for (const auto& record : picks.back()) {
            EXPECT_FALSE(HeroSocial().IsFriend(record->m_guid)) << record->m_CharacterName;
            EXPECT_NE(record->m_guid, hero);
        }
    }
    session.client.bus->RemoveAllMPEventHandlerOfObj(&owner);
    Finish(session);
}

// The script allows one request of each kind, 348 for Cat and 353 for Dan. A request sent by the
// cancelled question or by the unknown guid would come where the script expects another message.
TEST_F(SocialListsTest, AnIgnoredPlayerIsAskedAboutAndRemovedFromBothLists) {
    const json steps = {Expect(9),
                        Expect(348, {{"guid", kCat.value}}),
                        Reply(json::array()),
                        Expect(353, {{"guid", kDan.value}}),
                        Reply(json::array()),
                        {{"step", "wait_close"}}};
    ScriptSession session(*this, json{{"steps", steps}});
    ASSERT_TRUE(Until(session, [&] { return session.client.connects > 0; }));
    // Only the keys matter here, so empty records are put straight into the ignore list without
    // asking the server.
    HeroSocial().m_ignoreList[kCat] = std::make_shared<IgnoreInfo>();
    HeroSocial().m_ignoreList[kDan] = std::make_shared<IgnoreInfo>();

    HeroSocial().AddFriendList(kCat, "Cat");
    // The box is opened by the scene rather than by a reply, so one step is enough to see it.
    Step();
    ASSERT_TRUE(BoxShown()) << Dump();
    EXPECT_NE(Dump().find("on your black list"), std::string::npos) << Dump();
    EXPECT_TRUE(Box()->CanClose);
    ASSERT_TRUE(Press("btn_cancel"));  // the first button only closes the box
    // Leaves time for a request wrongly sent by the cancel button to reach the server before the
    // question is asked again.
    Settle(session, 0.3);
    HeroSocial().AddFriendList(kCat, "Cat");
    Step();
    ASSERT_TRUE(Press("btn_confirm"));
    ASSERT_TRUE(Until(session, [&] { return Count(MPETypes::NEW_FRIENDS_UPDATA) == 1; })) << session.peer.Output();
    EXPECT_EQ(prompts.back(), "Cat added from the black list");
    // Seen gives the recorded events of these two types in the order they were raised: the new
    // friend first, the list refresh second.
    const auto order = Seen({MPETypes::NEW_FRIENDS_UPDATA, MPETypes::RefreshSocialData});
    EXPECT_EQ(order.front(), MPETypes::NEW_FRIENDS_UPDATA);
    EXPECT_EQ(order.at(1), MPETypes::RefreshSocialData);

    // Comes before the valid removal, so that a request for this guid would meet the step that
    // checks for Dan's.
    HeroSocial().SendRemoveFriend(ObjGUID::MakeGuid(1, 10, 99));  // in neither list: nothing sent
    HeroSocial().SendRemoveFriend(kDan);
    ASSERT_TRUE(Until(session, [&] { return Count(MPETypes::FRIEND_UN_SHOW) == 1; })) << session.peer.Output();
    EXPECT_FALSE(HeroSocial().IsIgnore(kDan));
    EXPECT_FALSE(HeroSocial().IsFriend(kDan));
    Finish(session);
}

} // namespace

} // namespace sociallisttest
