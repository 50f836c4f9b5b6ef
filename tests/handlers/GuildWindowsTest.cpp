// The guild windows on their built-in templates, clicked by UI scripts on the stepped clock
// and read from the window dump, against the scripted game server on 127.0.0.1 that records
// every request: founding with the flag, the guild window by post with the notice editing and
// the leave box, the members with their actions and the world invitation, the guild list with
// its applications, the approval panel, and diplomacy.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/AppTime.h"
#include "app/MPEventArgs.h"
#include "app/MPEventManager.h"
#include "features/guild/GuildModule.h"
#include "features/guild/guild/WarAllianceApprove.h"
#include "features/guild/guild/WarAllianceDiplomaticView.h"
#include "features/guild/guild/WarAllianceInfoView.h"
#include "features/guild/guild/WarAllianceSignItemSlot.h"
#include "features/guild/records/Gang.h"
#include "features/guild/records/GangConfig.h"
#include "features/guild/records/WarAllianceDef.h"
#include "features/social/ChatMessageThings.h"
#include "handlers/SocialHandlersFixture.h"
#include "platform/GameObject.h"
#include "platform/JsonParse.h"
#include "platform/ui/Button.h"
#include "platform/ui/Widget.h"
#include "ui/DumpReader.h"
#include "ui/ports/ChatPort.h"
#include "world/Hero.h"

namespace guildwindowstest {

namespace {

// The guild the hero belongs to in these tests, and the id expected back in the requests that name
// the own guild.
constexpr uint32_t kOwnGuild = 7;
// A whole object id rather than a bare number, so that the founding test can check that its full
// value reaches the server.
const ObjGUID kNpc = ObjGUID::MakeGuid(1, 9, 41);

// One received request of the peer's record.
struct Sent {
    int opcode = 0;
    // The decoded fields by name, or an empty object when the peer recorded none.
    nlohmann::json fields;
};

// The scripted game server with a script of the test's own, and the client connected to it.
struct GuildPeer {
    // Building the peer first makes its port available to the body. Handlers are registered before
    // connecting so that no reply can arrive without one. The constructor returns before the
    // connection stands, which is why Connect pumps afterwards.
    explicit GuildPeer(const std::string& script) : peer(script) {
        handler.InitPacketHandlerTable();
        client.session->ConnectServer("127.0.0.1", peer.Port());
    }
    // Declared before the client and the handler, so it is built first and destroyed last; the
    // client never outlives the server it talks to.
    nettest::ScriptedPeer peer;
    nettest::Client client;
    GameSessionHandler handler;
};

class GuildWindowsTest : public socialtest::SocialHandlersTest {
protected:
    void SetUp() override {
        SocialHandlersTest::SetUp();
        GuildModule::Install();
        GangConfig::Drop();
        // The guild object is replaced for each test, so its post, relations, members and
        // applicants start from their defaults. The two lines below reach it through gang(), which
        // needs it to be there.
        Hero::Instance().m_gang = std::make_unique<Gang>();
        gang().m_selfGangId(kOwnGuild);
        gang().m_selfGangName("Five Guild");
        // This dictionary is static and would otherwise carry the guilds of one test into the
        // next.
        Gang::m_GangDic.clear();
        // The port is a replaceable function. Forwarding it to the real arranging lets the
        // invitation test check the text and the link records as they are actually sent. TearDown
        // clears it again.
        ChatPort::Get().ArrangeChatMessage4S = [](std::string& text, const std::vector<NetBuffer>& links) {
            return ChatMessageThings::ArrangeChatMessage4S(text, links);
        };
    }
    void TearDown() override {
        ChatPort::Get().ArrangeChatMessage4S = nullptr;
        // Only tests that called Connect have a session. The shutdown must come before Finish,
        // since the peer's last step waits for the close; the session is dropped only after its
        // output can no longer be needed for the failure message.
        if (session) {
            session->client.session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
            EXPECT_TRUE(session->peer.Finish()) << session->peer.Output();
            session.reset();
        }
        // The guild data goes before the module is uninstalled and before the base class takes
        // down the scene beneath it.
        Hero::Instance().m_gang.reset();
        Gang::m_GangDic.clear();
        GangConfig::Drop();
        GuildModule::Uninstall();
        SocialHandlersTest::TearDown();
    }
    std::map<uint32_t, std::string> Texts() const override {
        // Each text is short and different from the others, so a prompt tells which check produced
        // it. The units begin with a space because they are joined directly: "offline", 5 and "
        // hours" make "offline5 hours".
        return {{1616, "no name"},      {1617, "too short"},    {15805, "too long"},      {15806, "spaces"},
                {1618, "no flag"},      {18002, "cost {0} {1}"}, {1634, "unchanged"},      {864, "Save"},
                {3807, "Edit"},         {12676, "{0} joined"},  {1642, "leave {0} {1}?"}, {802, "Leave"},
                {800, "Stay"},          {12678, "{0} expelled"}, {12636, "{0} to {1}"},    {12672, "P1 "},
                {12673, "P2 "},         {12674, "P3 "},         {12675, "Join {0}"},      {17207, "here"},
                {13731, "invited"},     {825, "online"},        {826, "offline"},         {6080, " days"},
                {6081, " hours"},       {1649, "full"},         {6164, "too low"},        {13732, "no applicants"},
                {12683, "friend"},      {12684, "ally"},        {12686, "enemy"},         {1800, "leader"},
                {1801, "deputy"},       {1802, "member"},       {1803, "novice"}};
    }
    void AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables,
                   nlohmann::json& texts) override {
        SocialHandlersTest::AddTables(layouts, tables, texts);
        // The base class supplies the GlobalValue table and only rows are added to it, so its call
        // has to come first. The assertion leaves the method before a missing table could be
        // dereferenced.
        auto global = std::find_if(tables.begin(), tables.end(), [](const auto& t) { return t.cls == "GlobalValue"; });
        ASSERT_NE(global, tables.end());
        // 86: capacity 5 (low 16 bits) and the seats of posts 0 to 3 (post 2 without seats).
        for (nlohmann::json row : {nlohmann::json{{"Id", 86}, {"value", 5}, {"u32Vals", {1, 2, 0, 40}}},
                                   {{"Id", 87}, {"value", 6}},
                                   {{"Id", 92}, {"key", 2}, {"value", 6}},
                                   {{"Id", 143}, {"key", 30}, {"value", 40}},
                                   {{"Id", 228}, {"value", 60}},
                                   {{"Id", 267}, {"key", 3}, {"value", 500}},
                                   {{"Id", 10032}, {"key", 1}, {"value", 15}},
                                   {{"Id", 10035}, {"value", 3600}},
                                   {{"Id", 10324}, {"value", 22}}})
            global->rows.push_back(row);
    }

    static Gang& gang() { return *Hero::Instance().m_gang; }
    // Connects to a peer that records every request and plays `steps` after the login.
    void Connect(nlohmann::json steps = nlohmann::json::array()) {
        // Every script has the same frame: the expected opcode 9 first, the test's steps in the
        // middle, and the wait for the close at the end. Without the last step the script would be
        // over before the clicks of the test had been recorded.
        nlohmann::json script = {{"record", "frames.jsonl"}, {"steps", nlohmann::json::array({{{"step", "expect"}, {"opcode", 9}}})}};
        for (auto& step : steps) script["steps"].push_back(step);
        script["steps"].push_back({{"step", "wait_close"}, {"timeout", 60}});
        session = std::make_unique<GuildPeer>(script.dump());
        // The test may only go on once the client has counted a connection; the peer's output is
        // printed when that does not happen.
        ASSERT_TRUE(session->client.PumpUntil([&] { return session->client.connects > 0; })) << session->peer.Output();
    }
    // The requests received so far (pings and the login left out).
    std::vector<Sent> Requests() const {
        // The record is read from its beginning each time, so a result is a snapshot of all
        // requests so far and keeps the order between different opcodes. The approval and
        // diplomacy tests rely on that order.
        std::vector<Sent> sent;
        for (const std::string& line : session->peer.ReadLines("frames.jsonl")) {
            const nlohmann::json record = plaf::ParseJson(line);
            // Lines of the record that do not describe a frame are passed over instead of failing
            // the test.
            if (!record.is_object() || !record.contains("opcode")) continue;
            const int opcode = record["opcode"].get<int>();
            if (opcode == 1 || opcode == 9) continue;
            sent.push_back({opcode, record.value("decoded", nlohmann::json::object())});
        }
        return sent;
    }
    std::vector<Sent> Of(int opcode) const {
        // Filters a private copy, so the matches can be moved out. The order of arrival is kept:
        // index 0 is the oldest request of this opcode and back() the latest.
        std::vector<Sent> all = Requests(), found;
        for (Sent& s : all)
            if (s.opcode == opcode) found.push_back(std::move(s));
        return found;
    }
    // Pumps until `count` requests of `opcode` have arrived.
    bool WaitFor(int opcode, size_t count = 1) {
        // The scene is stepped inside the pumping, because a click may lead to a request only in a
        // later frame. The count includes requests from earlier in the test, so a caller waiting
        // for one more has to add those already received.
        return session->client.PumpUntil([&] {
            Step();
            return Of(opcode).size() >= count;
        });
    }
    std::vector<int> Opcodes() const {
        std::vector<int> opcodes;
        for (const Sent& s : Requests()) opcodes.push_back(s.opcode);
        return opcodes;
    }
    void Deliver(MPETypes type, std::vector<std::any> params = {}) {
        // The parameters travel as std::any, so a caller must pass the exact type the receiver
        // casts to, such as uint32_t for a guild id or std::string for a name. Queuing alone
        // changes nothing on the screen, hence the step.
        MPEventManager::Instance()->AddNewEvent(MPEventArgs(type, 0, std::move(params)));
        Step();
    }
    static std::string Shown(const std::string& window, const std::string& script = "dump\n") {
        // A hidden or closed window yields an empty string, which is what the tests compare with
        // after a request that closes its window. A script given by the caller has to end with its
        // own dump.
        return dumpreader::Window(dumpreader::RunScript(script), window);
    }
    // The post is stored as the guild title, where 0 is the leader and larger numbers rank lower.
    // The last online time is in seconds of server time and matters only for members who are
    // offline.
    static FactionMemberInfo Member(uint32_t id, const std::string& name, int8_t post, bool online, uint64_t lastOnline = 0) {
        FactionMemberInfo m;
        m.m_PlayerId = id;
        m.m_CharacterName = name;
        m.m_level = 30;
        m.m_bIsOnline = online;
        m.m_lastOnLineTime = lastOnline;
        m.m_guildMemberInfo.guildTitle = post;
        return m;
    }
    static std::shared_ptr<GangInformation> Guild(uint32_t id, const std::string& name, uint16_t members) {
        auto guild = std::make_shared<GangInformation>();
        guild->m_GangId(id);
        guild->mName(name);
        // The master's name is derived from the guild's, so the two labels of one row can be told
        // apart.
        guild->masterInfo.m_CharacterName = name + " master";
        guild->m_factionMember.mainMember = members;
        return guild;
    }

    std::unique_ptr<GuildPeer> session;
};

// ---- the flag

TEST_F(GuildWindowsTest, FlagCellsDrawTheirColourAndAnIndexPastTheTableIsUnpainted) {
    struct Case {
        std::string text;
        plaf::UiColor colour;
    };
    // Six digits are red, green and blue. With eight, the last two are ignored: "ff000080" stays
    // fully opaque red. Seven digits, an empty text and digits that are not hexadecimal all give
    // the fully transparent colour. "000001" is the smallest step away from black, 1/255 of blue.
    const std::vector<Case> cases = {{"00ff00", {0, 1, 0, 1}},          {"000001", {0, 0, 1 / 255.0f, 1}},
                                     {"ff000080", {1, 0, 0, 1}},        {"ff0000f", {0, 0, 0, 0}},
                                     {"", {0, 0, 0, 0}},                {"zz0000", {0, 0, 0, 0}}};
    for (const Case& c : cases) EXPECT_EQ(WarAllianceSignItemSlot::TransformHexToRGB(c.text), c.colour) << c.text;

    CodeShare::UIItemDataList records;
    // Indexes 0 and 16 are the two edges: 0 stands for no colour, 15 is still found in the table,
    // and 16 lies past it and is treated like 0 instead of being read out of bounds.
    WarAllianceDef::FillFlagRecords({0, 2, 15, 16}, records);
    std::vector<std::string> colours;
    for (const auto& r : records) colours.push_back(std::dynamic_pointer_cast<SignItemSlotData>(r)->colorStr);
    EXPECT_EQ(colours, (std::vector<std::string>{"none", "000001", "ff0081", "none"}));

    plaf::GameObject* object = plaf::GameObject::Create("cell");
    auto* sprite = object->AddComponent<plaf::Sprite>();
    auto* cell = object->AddComponent<WarAllianceSignItemSlot>();
    // The cell is built by hand without a template, so the sprite it paints has to be assigned
    // before OnReset draws it.
    cell->bgSpr = plaf::Ref<plaf::Sprite>(sprite);
    // The same cell is used for both records, so the second pass also shows that the sprite of the
    // unpainted state is replaced. Index 1 holds "000001", which is hard to tell from black by eye
    // but must count as painted.
    for (size_t i = 0; i < 2; ++i) {
        cell->SetItemData(records[i]);
        cell->OnReset();
        EXPECT_EQ(sprite->spriteName, i == 0 ? "none" : "white");
        const plaf::UiColor expected = i == 0 ? plaf::UiColor{} : plaf::UiColor{0, 0, 1 / 255.0f, 1};
        EXPECT_EQ(sprite->color, expected) << "near black, not none";
    }
    plaf::GameObject::DestroyImmediate(object);
}

TEST_F(GuildWindowsTest, FoundingChecksTheNameAndFlagInOrderThenSendsTheNameAsTyped) {
    Connect();
    // The form gets its arguments as std::any, so the null function is cast to its exact pointer
    // type; a bare nullptr would be stored as a different type and not be found by a cast.
    auto args = std::make_shared<CodeShare::FormParamter>(std::any(std::string("WarAllianceCreateForm")), std::any(kNpc),
                                                          std::any(static_cast<const npc_function*>(nullptr)));
    ASSERT_NE(Main().PushForm("WarAllianceCreateForm", args), nullptr) << Dump();
    Step();
    const std::string opened = Shown("WarAllianceCreateForm");
    // The 30 is the key of global row 143 and the 500 the value of row 267, put into the text
    // "cost {0} {1}".
    EXPECT_EQ(dumpreader::LabelText(opened, "text"), "cost 30 500");
    // Each name gets one check further than an earlier one or stops at a different one: empty, one
    // letter, seven letters, a leading space, and finally "ab", which passes all name checks and
    // fails only for want of a flag. Every attempt stays on the first step, so the next name can
    // be typed at once.
    for (const char* name : {"", "a", "abcdefg", " ab", "ab"})
        dumpreader::RunScript(std::string("type WarAllianceCreateForm/first/name \"") + name +
                              "\"\nclick WarAllianceCreateForm/first/next\nwait 0.1\n");
    EXPECT_EQ(prompts, (std::vector<std::string>{"no name", "too short", "too long", "spaces", "no flag"}));
    // A cell clicked before a colour is chosen, and one painted and erased, leave the flag empty.
    dumpreader::RunScript("click WarAllianceCreateForm/first/flag/1003\nclick WarAllianceCreateForm/first/palette/1005\n"
                          "click WarAllianceCreateForm/first/flag/1003\nclick WarAllianceCreateForm/first/palette/1000\n"
                          "click WarAllianceCreateForm/first/flag/1003\nclick WarAllianceCreateForm/first/next\nwait 0.1\n");
    // Palette entry 1000 is index 0 and erases. Cell 1003 was painted with 1005 and then cleared,
    // so the flag counts as empty again, although cells have been clicked.
    EXPECT_EQ(prompts.back(), "no flag");
    const std::string review = Shown("WarAllianceCreateForm",
                                     "click WarAllianceCreateForm/first/palette/1002\nclick WarAllianceCreateForm/first/flag/1000\n"
                                     "click WarAllianceCreateForm/first/next\nwait 0.1\ndump\n");
    // Five prompts from the names and one from the erased flag. The count staying at six shows
    // that the valid flag passed without a further prompt.
    EXPECT_EQ(prompts.size(), 6u);
    // The first step has a name of its own, so the dump is narrowed to the block of the second
    // step before the label is read.
    EXPECT_EQ(dumpreader::LabelText(dumpreader::Block(review, "second"), "name"), "ab");
    EXPECT_NE(dumpreader::Tag(dumpreader::Block(review, "second"), "1000").find("white"), std::string::npos) << review;
    // Back keeps the name and the flag; nothing was sent before step 2's next.
    const std::string back = Shown("WarAllianceCreateForm", "click WarAllianceCreateForm/second/previous\nwait 0.1\ndump\n");
    EXPECT_NE(back.find("[Input \"ab\""), std::string::npos) << back;
    dumpreader::RunScript("click WarAllianceCreateForm/first/next\nwait 0.1\nclick WarAllianceCreateForm/second/next\nwait 0.1\n");
    ASSERT_TRUE(WaitFor(231)) << session->peer.Output();
    const nlohmann::json create = Of(231)[0].fields;
    EXPECT_EQ(create["npc"], kNpc.value);
    EXPECT_EQ(create["name"], "ab");
    // The flag is 128 hexadecimal digits, two for each cell. Cell 1000 is index 0 and was painted
    // with palette entry 1002, index 2, so the text starts with "02" and the other 126 digits stay
    // zero.
    EXPECT_EQ(create["flag"], "02" + std::string(126, '0'));
    // The complete list is compared, so any request sent during the refused attempts or the way
    // back would show up here.
    EXPECT_EQ(Opcodes(), std::vector<int>{231});
    EXPECT_EQ(Shown("WarAllianceCreateForm"), "") << "hidden after the request";
}

// ---- the guild window

TEST_F(GuildWindowsTest, TheGuildWindowFollowsThePostAndTheNoticeEditsOnlyAChange) {
    Connect();
    // Guild id to kind of relation: 0 is a friend, 1 an ally and 2 an enemy. Having one of each
    // makes the hostile count of 1 prove that only kind 2 is counted.
    gang().m_selfGangInfo.m_info.socialRelations = {{11, 0}, {12, 1}, {13, 2}};
    gang().m_selfGangInfo.gangNotice("Hello");
    gang().m_selfGangInfo.m_factionMember.mainMember = 3;
    const std::string master = Shown("WarAllianceForm", "open WarAllianceForm\nwait 0.3\ndump\n");
    EXPECT_TRUE(dumpreader::Listed(master, "disband")) << master;
    EXPECT_FALSE(dumpreader::Listed(master, "leave"));
    EXPECT_TRUE(dumpreader::Listed(master, "edit"));
    EXPECT_EQ(dumpreader::LabelText(master, "name"), "Five Guild");
    // Three members come from the guild's own data and the capacity of 5 from global row 86.
    EXPECT_EQ(dumpreader::LabelText(master, "members"), "3/5");
    EXPECT_EQ(dumpreader::LabelText(master, "hostile"), "1") << "relations 0, 1 and 2";
    // Request 267 is awaited first, so that the opening has run its course before the 265 requests
    // are counted exactly.
    ASSERT_TRUE(WaitFor(267)) << session->peer.Output();
    EXPECT_EQ(Of(265).size(), 2u) << "the window and its information tab";
    EXPECT_EQ(Of(265)[0].fields["guild_id"], kOwnGuild);

    // The tab is fetched as an object because its editing state cannot be read from the dump. Both
    // casts need the window to be open and on the form stack.
    auto* info = dynamic_cast<WarAllianceInfoView*>(
        dynamic_cast<CodeShare::TableForm*>(Main().GetFormFromStack(CodeShare::FormType::FORM_TYPE_WAR_ALLIANCE))
            ->GetTable("WarAllianceInfoView"));
    ASSERT_NE(info, nullptr);
    // Twice without a change: the prompt, nothing sent.
    dumpreader::RunScript("click WarAllianceForm/views/WarAllianceInfoView/edit\nwait 0.1\n");
    // The first click on the button starts the editing and changes its caption to "Save"; the same
    // button then finishes it.
    EXPECT_TRUE(info->IsEditing());
    EXPECT_EQ(dumpreader::LabelText(Shown("WarAllianceForm"), "caption"), "Save");
    dumpreader::RunScript("click WarAllianceForm/views/WarAllianceInfoView/edit\nwait 0.1\n");
    // The notice still reads "Hello", so the second click ends the editing with a prompt instead
    // of a request.
    EXPECT_EQ(prompts, std::vector<std::string>{"unchanged"});
    EXPECT_FALSE(info->IsEditing());
    // News of the guild while typing ends the editing and restores the stored notice.
    dumpreader::RunScript("click WarAllianceForm/views/WarAllianceInfoView/edit\nwait 0.1\n"
                          "type WarAllianceForm/views/WarAllianceInfoView/notice \"Bye\"\n");
    // The id is written as uint32_t because the event carries a std::any and a plain int would
    // have another type. It names the own guild, so the tab redraws and drops the typed "Bye".
    Deliver(MPETypes::REFRESHGANGDATA, {uint32_t{kOwnGuild}});
    EXPECT_FALSE(info->IsEditing());
    EXPECT_NE(Shown("WarAllianceForm").find("[Input \"Hello\""), std::string::npos);
    // A changed notice is sent.
    dumpreader::RunScript("click WarAllianceForm/views/WarAllianceInfoView/edit\nwait 0.1\n"
                          "type WarAllianceForm/views/WarAllianceInfoView/notice \"Bye\"\n"
                          "click WarAllianceForm/views/WarAllianceInfoView/edit\nwait 0.1\n");
    ASSERT_TRUE(WaitFor(253)) << session->peer.Output();
    // Exactly one request in all: neither the unchanged notice nor the editing that was
    // interrupted by the news has sent anything.
    EXPECT_EQ(Of(253).size(), 1u);
    EXPECT_EQ(Of(253)[0].fields["notice"], "Bye");

    // The guild left is named in the guild line.
    Deliver(MPETypes::EXITTOWARR, {std::string("Old Guild")});
    ASSERT_TRUE(WaitFor(55)) << session->peer.Output();
    EXPECT_EQ(Of(55)[0].fields["channel"], 3);
    // The name from the event fills text 12676, "{0} joined", and goes out as a chat message on
    // channel 3.
    EXPECT_EQ(Of(55)[0].fields["text"], "Old Guild joined");

    // Another post: the leave button only, and the box's first button leaves once.
    gang().m_selfGangTitle = 3;
    // The post was set directly in the data, so the open window knows nothing of it until this
    // event makes it read the post again.
    Deliver(MPETypes::RefreshSelfGangData);
    const std::string member = Shown("WarAllianceForm");
    EXPECT_TRUE(dumpreader::Listed(member, "leave")) << member;
    EXPECT_FALSE(dumpreader::Listed(member, "disband"));
    const std::string box = Shown("MessageBox", "click WarAllianceForm/leave\nwait 0.1\ndump\n");
    // Text 1642 is filled with the 15 of global row 10032 and the 3600 seconds of row 10035,
    // written as 01:00:00.
    EXPECT_NE(box.find("leave 15 01:00:00?"), std::string::npos) << box;
    ASSERT_TRUE(Press("btn_confirm"));
    ASSERT_TRUE(WaitFor(243)) << session->peer.Output();
    EXPECT_EQ(Of(243).size(), 1u);
    EXPECT_EQ(Shown("WarAllianceForm"), "") << "hidden after leaving";
    // Leaving is request 243 and disbanding is 251; a member who leaves must not send the second.
    EXPECT_TRUE(Of(251).empty());

    // The master disbands through the window's own confirmation.
    gang().m_selfGangTitle = 0;
    // The window is opened anew because leaving has hidden it, and it then reads post 0 without an
    // event. The first confirmation is cancelled and the second accepted, so the single 251 below
    // shows that cancelling sends nothing.
    dumpreader::RunScript("open WarAllianceForm\nwait 0.3\nclick WarAllianceForm/disband\nwait 0.1\n"
                          "click WarAllianceForm/disbandConfirm/cancel\nwait 0.1\nclick WarAllianceForm/disband\nwait 0.1\n"
                          "click WarAllianceForm/disbandConfirm/ok\nwait 0.1\n");
    ASSERT_TRUE(WaitFor(251)) << session->peer.Output();
    EXPECT_EQ(Of(251).size(), 1u);
    EXPECT_EQ(Of(251)[0].fields["guild_id"], kOwnGuild);
    EXPECT_EQ(Shown("WarAllianceForm"), "") << "hidden with the request";
}

// ---- the members

TEST_F(GuildWindowsTest, MembersActOnLowerPostsAndTheWorldInvitationCarriesOneGuildLink) {
    Connect();
    // The states are worked out against server time, so the last online times are set back from
    // that clock and not from the local one.
    const uint64_t now = static_cast<uint64_t>(AppTime::RealServerTime());
    // The brackets are there for the invitation at the end of the test, where they must not be
    // taken for text markup.
    gang().m_selfGangName("Five [Guild]");
    // The gaps cover each way of showing an absence: 5 hours and 20 seconds give "5 hours", 50
    // hours give 2 full days, and a minute gives no figure at all. The extra 20 seconds keep Bo
    // clear of the edge of the hour.
    gang().m_factionMembers = {{9, Member(9, "Ann", 0, true)},
                               {12, Member(12, "Bo", 1, false, now - 5 * 3600 - 20)},
                               {14, Member(14, "Cy", 3, false, now - 50 * 3600)},
                               {15, Member(15, "Di", 3, false, now - 60)}};
    dumpreader::RunScript("open WarAllianceForm\nwait 0.2\nclick WarAllianceForm/tabs/members\nwait 0.3\n");
    // The members were put straight into the data; this event makes the open tab build its rows
    // from them.
    Deliver(MPETypes::RefreshSelfGangMemberList);
    const std::string shown = Shown("WarAllianceForm");
    EXPECT_EQ(dumpreader::LabelTexts(shown, "name"), (std::vector<std::string>{"Ann", "Bo", "Cy", "Di"})) << shown;
    EXPECT_EQ(dumpreader::LabelTexts(shown, "state"),
              (std::vector<std::string>{"online", "offline5 hours", "offline2 days", "offline"}));
    EXPECT_EQ(dumpreader::LabelTexts(shown, "post"), (std::vector<std::string>{"leader", "deputy", "novice", "novice"}));
    EXPECT_EQ(dumpreader::LabelTexts(shown, "level")[0], "LV30");
    // The button for acting on a member appears only for posts below the own one. The hero is
    // leader here, as is Ann in the first row, so her row has none, while the deputy Bo in row
    // 1001 has one.
    EXPECT_FALSE(dumpreader::Listed(dumpreader::Block(shown, "1000"), "handle")) << "not on the own post";
    EXPECT_TRUE(dumpreader::Listed(dumpreader::Block(shown, "1001"), "handle"));
    EXPECT_TRUE(dumpreader::Listed(shown, "power")) << "the master's button";

    // The post options by the own post; no option chosen yet: the confirmation sends nothing.
    const std::string view = "WarAllianceForm/views/WarAllianceMemberView/";
    struct Case {
        int8_t post;
        std::vector<bool> enabled;
    };
    // The leader may give any of the three posts, a deputy only those below his own, and a novice
    // none. The post is changed in the data alone, so the rows and options have to follow it on
    // the next click.
    for (const Case& c : std::vector<Case>{{0, {true, true, true}}, {1, {false, true, true}}, {3, {false, false, false}}}) {
        gang().m_selfGangTitle = c.post;
        dumpreader::RunScript("click " + view + "list/1002/handle\nwait 0.1\nclick " + view + "handle/rise\nwait 0.1\n");
        std::vector<bool> enabled;
        // An option counts as enabled only if it is in the dump and its button is on. An option
        // that is not shown therefore gives false just like one that is switched off, which is how
        // the novice's case is met.
        for (const char* option : {"option1", "option2", "option3"})
            enabled.push_back(Shown("WarAllianceForm").find(std::string(option)) != std::string::npos &&
                              dumpreader::Tag(dumpreader::Block(Shown("WarAllianceForm"), option), option).empty() == false &&
                              dumpreader::Block(Shown("WarAllianceForm"), option).find("[Button on]") != std::string::npos);
        EXPECT_EQ(enabled, c.enabled) << int(c.post);
        // With the options open and none chosen, confirming must do nothing; the count of 247
        // further down proves it. The seats are counted from the list: Bo is the one deputy of 2
        // places, Cy and Di are two novices of 40, and post 2, with 0 seats, shows its name
        // without figures.
        if (c.post == 0) {
            dumpreader::RunScript("click " + view + "rise/confirm\nwait 0.1\n");
            const std::string seats = Shown("WarAllianceForm");
            EXPECT_EQ(dumpreader::LabelText(seats, "seats1"), "P1 1/2");
            EXPECT_EQ(dumpreader::LabelText(seats, "seats2"), "P2 ") << "post 2 has no seats";
            EXPECT_EQ(dumpreader::LabelText(seats, "seats3"), "P3 2/40");
        }
        // The panel is closed after each case so that the next one opens it afresh under another
        // post.
        dumpreader::RunScript("click " + view + "rise/close\nwait 0.1\n");
    }
    // The loop ended with the novice's post, under which nobody can be promoted, so the leader's
    // post is put back before the real request.
    gang().m_selfGangTitle = 0;
    dumpreader::RunScript("click " + view + "list/1002/handle\nwait 0.1\nclick " + view + "handle/rise\nwait 0.1\nclick " + view +
                          "rise/option2\nwait 0.1\n");
    // The post's name carries its own trailing space from text 12673, and the question keeps it.
    EXPECT_EQ(dumpreader::LabelText(Shown("WarAllianceForm"), "question"), "Cy to P2 ");
    dumpreader::RunScript("click " + view + "rise/confirm\nwait 0.1\n");
    ASSERT_TRUE(WaitFor(247)) << session->peer.Output();
    EXPECT_EQ(Of(247).size(), 1u) << "the first confirmations had no option";
    // Row 1002 is the third member, Cy, with player id 14, and the second option stands for post
    // 2.
    EXPECT_EQ(Of(247)[0].fields["player_id"], 14);
    EXPECT_EQ(Of(247)[0].fields["post"], 2);

    // Expel: the request, then the guild line.
    dumpreader::RunScript("click " + view + "list/1001/handle\nwait 0.1\nclick " + view + "handle/kick\nwait 0.1\n");
    // The chat line follows the expulsion, so once it has arrived the request before it has been
    // recorded too. That makes it possible to check the last two entries by position.
    ASSERT_TRUE(WaitFor(55)) << session->peer.Output();
    std::vector<Sent> sent = Requests();
    ASSERT_GE(sent.size(), 2u);
    EXPECT_EQ(sent[sent.size() - 2].opcode, 245);
    EXPECT_EQ(sent[sent.size() - 2].fields["player_id"], 12);
    EXPECT_EQ(sent.back().fields["channel"], 3);
    EXPECT_EQ(sent.back().fields["text"], "Bo expelled");

    // The world invitation: the own name shown as it stands, one link numbered 1.
    dumpreader::RunScript("click " + view + "invite\nwait 0.1\n");
    // The line about Bo was the first message of this kind, so the invitation is the second and is
    // found at index 1.
    ASSERT_TRUE(WaitFor(55, 2)) << session->peer.Output();
    const nlohmann::json invite = Of(55)[1].fields;
    EXPECT_EQ(invite["channel"], 5);
    // The opening bracket of the guild's name is written as "[[]", which displays as a plain
    // bracket, so "[Guild]" is not read as a tag. The tags after it belong to the link, whose
    // number 1 points to the first and only record sent along.
    EXPECT_EQ(invite["text"], "Join Five [[]Guild][url=1][u]here[-][/url]");
    EXPECT_EQ(invite["records_hex"], "1207000000");
    EXPECT_EQ(prompts.back(), "invited");
}

// ---- the guild list and the approvals

TEST_F(GuildWindowsTest, TheGuildListShows999GuildsAndApplyingChecksFillAndLevel) {
    // The reply's fields are given in the order in which they are packed: a number and a flag, and
    // then the guilds.
    nlohmann::json list = nlohmann::json::array({{"u32", 0}, {"bool", false}});
    // One guild more than the 999 asked for, so the list has to cut the last one, G999. Guild 1
    // has all 5 places taken and the others have 2 members, which gives one full row to compare
    // with its neighbours.
    for (uint32_t i = 0; i < 1000; ++i) {
        const uint16_t members = i == 1 ? 5 : 2;
        list.push_back({"guild_entry", {{"guild", {{"Id", 100 + i}, {"name", "G" + std::to_string(i)}}},
                                        {"master", {{"name", "M" + std::to_string(i)}}}, {"members", members}}});
    }
    // The peer answers only after a list request that starts at 0 and asks for 999; other requests
    // arriving in between are ignored by this step.
    Connect({{{"step", "expect"}, {"opcode", 263}, {"ignore", "all"}, {"checks", {{"start", 0}, {"count", 999}}}},
             {{"step", "send"}, {"opcode", 264}, {"fields", list}}});
    // The level check can only be shown if the hero is below the 22 of global row 10324, so this
    // condition of the test is verified first.
    ASSERT_LT(Hero::Instance().GetLevel(), 22);
    dumpreader::RunScript("open WarAllianceListForm\nwait 0.1\n");
    // The reply has to arrive and the rows have to be drawn, so the wait looks at the window
    // itself and not at the network.
    ASSERT_TRUE(session->client.PumpUntil([&] {
        Step();
        return dumpreader::LabelTexts(Shown("WarAllianceListForm"), "master").size() >= 999;
    })) << session->peer.Output();
    const std::string shown = Shown("WarAllianceListForm");
    // The wait above is also content with more than 999 rows, so the exact number is checked
    // separately.
    EXPECT_EQ(dumpreader::LabelTexts(shown, "master").size(), 999u);
    EXPECT_EQ(dumpreader::LabelTexts(shown, "name").front(), "G0");
    EXPECT_EQ(dumpreader::LabelTexts(shown, "name").back(), "G998");
    EXPECT_NE(dumpreader::LabelTexts(shown, "members")[1], "5/5") << "a full guild's count is coloured";
    // The colour is markup around the figures, so the label differs from "5/5" but still contains
    // it.
    EXPECT_NE(dumpreader::LabelTexts(shown, "members")[1].find("5/5"), std::string::npos);
    EXPECT_EQ(dumpreader::LabelTexts(shown, "members")[0], "2/5");
    EXPECT_EQ(Of(283).size(), 1u) << "the last departure asked";

    dumpreader::RunScript("click WarAllianceListForm/list/1001/apply\nwait 0.1\nclick WarAllianceListForm/list/1000/apply\nwait 0.1\n");
    // Row 1001 is full and the hero's level is too low for it as well, yet the prompt is "full":
    // the places are checked before the level. Row 1000 has room and so reaches the level check.
    EXPECT_EQ(prompts, (std::vector<std::string>{"full", "too low"}));
    // The requirement is lowered to exactly the hero's level, which shows that an equal level is
    // enough. The changed configuration is dropped again in TearDown.
    GangConfig::instance().m_GangCreateOpenFunctionLV = static_cast<uint32_t>(Hero::Instance().GetLevel());
    dumpreader::RunScript("click WarAllianceListForm/list/1000/apply\nwait 0.1\n");
    ASSERT_TRUE(WaitFor(239)) << session->peer.Output();
    EXPECT_EQ(Of(239).size(), 1u);
    // Row 1000 is index 0 and its guild was given the id 100 + 0. Only this click sent a request;
    // the two refused ones did not.
    EXPECT_EQ(Of(239)[0].fields["guild_id"], 100);
}

TEST_F(GuildWindowsTest, ApprovalsAnswerInOrderAndEmptyTheListAtOnce) {
    Connect();
    // The fighting value is 1234 plus the id, so id 21 shows 1255 and every row can be recognised
    // by its figure.
    auto applicant = [](uint32_t id, const std::string& name) {
        ApplyMemberNewData a;
        a.m_PlayerId = id;
        a.m_CharacterName = name;
        a.m_gangId = 0;
        a.m_level = 40;
        a.m_fightValue = 1234 + id;
        return a;
    };
    dumpreader::RunScript("open WarAllianceForm\nwait 0.2\nclick WarAllianceForm/tabs/members\nwait 0.3\n"
                          "click WarAllianceForm/views/WarAllianceMemberView/applications\nwait 0.2\n");
    // Opening the panel asks the server for the applicants. The script has no reply to that, so
    // the list is filled in by hand below and announced with the event.
    ASSERT_TRUE(WaitFor(271)) << session->peer.Output();
    const std::string panel = "WarAllianceForm/views/WarAllianceMemberView/approve/";
    gang().m_selfGangInfo.m_applyMemberList = {applicant(21, "Eve"), applicant(22, "Fay"), applicant(23, "Gus")};
    Deliver(MPETypes::RefreshApplyMemberList);
    // The member tab beneath has labels of its own, so the dump is narrowed to the approval panel
    // before any label is read.
    std::string shown = dumpreader::Block(Shown("WarAllianceForm"), "approve");
    EXPECT_EQ(dumpreader::LabelTexts(shown, "fighting"), (std::vector<std::string>{"1255", "1256", "1257"}));
    // One accepted: only its row goes.
    dumpreader::RunScript("click " + panel + "list/1001/accept\nwait 0.1\n");
    shown = dumpreader::Block(Shown("WarAllianceForm"), "approve");
    EXPECT_EQ(dumpreader::LabelTexts(shown, "name"), (std::vector<std::string>{"Eve", "Gus"})) << shown;
    // The accepted applicant leaves the local list at once, without waiting for an answer from the
    // server.
    ASSERT_EQ(gang().m_selfGangInfo.m_applyMemberList.size(), 2u);
    // All the others at once, each followed by its line.
    dumpreader::RunScript("click " + panel + "acceptAll\nwait 0.1\n");
    // Three messages in all: one for Fay, accepted singly before, and one each for Eve and Gus.
    ASSERT_TRUE(WaitFor(55, 3)) << session->peer.Output();
    // Answers and chat lines are merged into one list, because the order between the two opcodes
    // is the point of the check; other requests are left out.
    std::vector<std::string> answers;
    for (const Sent& s : Requests())
        if (s.opcode == 241) answers.push_back("241 " + s.fields["player_id"].dump() + " " + s.fields["agreed"].dump());
        else if (s.opcode == 55) answers.push_back("55 " + s.fields["text"].get<std::string>());
    // Fay comes first because row 1001 was accepted on its own. The remaining two follow in list
    // order, each answer directly followed by its own line and not all answers before all lines.
    EXPECT_EQ(answers, (std::vector<std::string>{"241 22 true", "55 Fay joined", "241 21 true", "55 Eve joined", "241 23 true",
                                                 "55 Gus joined"}));
    EXPECT_TRUE(gang().m_selfGangInfo.m_applyMemberList.empty());
    shown = dumpreader::Block(Shown("WarAllianceForm"), "approve");
    EXPECT_TRUE(dumpreader::LabelTexts(shown, "fighting").empty()) << shown;
    EXPECT_EQ(dumpreader::LabelText(shown, "empty"), "no applicants");
    // With nobody left to answer, both buttons for the whole list must be switched off.
    EXPECT_NE(dumpreader::Block(shown, "acceptAll").find("[Button off]"), std::string::npos) << shown;
    EXPECT_NE(dumpreader::Block(shown, "refuseAll").find("[Button off]"), std::string::npos);
    // The automatic acceptance, then closing.
    dumpreader::RunScript("click " + panel + "auto\nwait 0.1\nclick " + panel + "close\nwait 0.1\n");
    ASSERT_TRUE(WaitFor(257)) << session->peer.Output();
    EXPECT_EQ(Of(257)[0].fields["lv_req"], 20);
    EXPECT_EQ(Of(257)[0].fields["is_auto"], true);
    ASSERT_TRUE(WaitFor(267, 3)) << "opening the window, the tab, and closing the panel";
    EXPECT_FALSE(dumpreader::Listed(Shown("WarAllianceForm"), "approve"));
}

// ---- diplomacy

TEST_F(GuildWindowsTest, DiplomacyListsRelationsByKindAndHostilityOnAnAllyEndsTheAllianceFirst) {
    Connect();
    gang().m_selfGangInfo.m_info.socialRelations = {{11, 0}, {12, 1}, {13, 2}};
    // The key is only the position in the list, while the guild's id is inside the entry. The ids
    // match the relations set above, which is how the names get to the rows.
    Gang::m_GangDic = {{0, Guild(11, "Xan", 2)}, {1, Guild(12, "Yew", 3)}, {2, Guild(13, "Zed", 5)}};
    dumpreader::RunScript("open WarAllianceForm\nwait 0.2\nclick WarAllianceForm/tabs/diplomacy\nwait 0.3\n");
    const std::string view = "WarAllianceForm/views/WarAllianceDiplomaticView/";
    // Friends and allies share one list, and the enemies have another, so each check first cuts
    // out the block of its own list.
    std::string shown = dumpreader::Block(Shown("WarAllianceForm"), "friends");
    EXPECT_EQ(dumpreader::LabelTexts(shown, "name"), (std::vector<std::string>{"Xan", "Yew"})) << shown;
    EXPECT_EQ(dumpreader::LabelTexts(shown, "state"), (std::vector<std::string>{"friend", "ally"}));
    EXPECT_TRUE(dumpreader::Listed(dumpreader::Block(shown, "1002"), "add")) << "the add row ends the list";
    shown = dumpreader::Block(Shown("WarAllianceForm", "click " + view + "enemyTab\nwait 0.3\ndump\n"), "enemies");
    EXPECT_EQ(dumpreader::LabelTexts(shown, "name"), std::vector<std::string>{"Zed"}) << shown;
    EXPECT_EQ(dumpreader::LabelTexts(shown, "state"), std::vector<std::string>{"enemy"});
    // The single enemy takes row 1000, so the row for adding one is 1001; in the list of two
    // friends it was 1002.
    EXPECT_TRUE(dumpreader::Listed(dumpreader::Block(shown, "1001"), "add"));

    // A row ends its relation at once; the add row names no guild and sends nothing.
    auto* diplomacy = dynamic_cast<WarAllianceDiplomaticView*>(
        dynamic_cast<CodeShare::TableForm*>(Main().GetFormFromStack(CodeShare::FormType::FORM_TYPE_WAR_ALLIANCE))
            ->GetTable("WarAllianceDiplomaticView"));
    ASSERT_NE(diplomacy, nullptr);
    // A loose row is made for this check and handed straight to the click method, so both kinds of
    // row can be tried without looking for them in the lists.
    plaf::GameObject* object = plaf::GameObject::Create("row");
    auto* row = object->AddComponent<CodeShare::UIItemSlot>();
    // Data left at its defaults names no guild, as in the row for adding one.
    row->SetItemData(std::make_shared<WarAllianceData>());
    diplomacy->OnClickItem(row);
    auto related = std::make_shared<WarAllianceData>();
    related->guidId = 11;
    related->gangInformation = std::make_shared<GangInformation>();
    row->SetItemData(related);
    diplomacy->OnClickItem(row);
    plaf::GameObject::DestroyImmediate(object);
    ASSERT_TRUE(WaitFor(279)) << session->peer.Output();
    // Both clicks were made before this count, so a single request shows that the row without a
    // guild sent nothing.
    EXPECT_EQ(Of(279).size(), 1u);
    EXPECT_EQ(Of(279)[0].fields["target_id"], 11);

    // The union list: the friendly count, and hostility on the ally.
    dumpreader::RunScript("click " + view + "enemies/list/1001/add\nwait 0.3\n");
    ASSERT_TRUE(WaitFor(263)) << session->peer.Output();
    // Guilds 11 and 12 are counted as friendly. Guild 11 still is, although its end has been
    // requested, because the relations in the data have not been changed by any reply.
    EXPECT_EQ(dumpreader::LabelText(Shown("WarAllianceForm"), "friendCount"), "2/6");
    // Wo, with id 14, is added as a guild without any relation, next to one of each kind.
    Gang::m_GangDic = {{0, Guild(11, "Xan", 2)}, {1, Guild(12, "Yew", 3)}, {2, Guild(13, "Zed", 5)}, {3, Guild(14, "Wo", 1)}};
    Deliver(MPETypes::RefreshGangList);
    // The requests so far are counted so that the comparison below starts with the first one
    // caused by the next clicks.
    const size_t before = Requests().size();
    dumpreader::RunScript("click " + view + "unionList/list/1001\nwait 0.1\nclick " + view + "unionList/popup/friend/hostile\nwait 0.1\n");
    ASSERT_TRUE(WaitFor(277)) << session->peer.Output();
    std::vector<int> after;
    const std::vector<Sent> all = Requests();
    for (size_t i = before; i < all.size(); ++i)
        if (all[i].opcode != 265) after.push_back(all[i].opcode);  // the list's redraw asks for the own guild
    // The alliance is ended by 279 before hostility is declared by 277, and both name guild 12,
    // the ally in row 1001. Changing their order would break this comparison even if the same
    // requests were sent.
    EXPECT_EQ(after, (std::vector<int>{263, 279, 263, 277}));
    // An earlier 279 named guild 11, so the latest one is taken here.
    EXPECT_EQ(Of(279).back().fields["target_id"], 12);
    EXPECT_EQ(Of(277)[0].fields["target_id"], 12);

    // News of the own guild asks nothing more; another guild's news asks for the own guild.
    const size_t asked = Of(265).size();
    Deliver(MPETypes::REFRESHGANGDATA, {uint32_t{kOwnGuild}});
    Deliver(MPETypes::REFRESHGANGDATA, {uint32_t{12}});
    ASSERT_TRUE(WaitFor(265, asked + 1)) << session->peer.Output();
    // The wait ends as soon as one new request is there. Ten further steps give a second one the
    // chance to appear, so the exact count after them means that two events led to only one
    // request.
    for (int i = 0; i < 10; ++i) Step();
    EXPECT_EQ(Of(265).size(), asked + 1);
}

} // namespace

} // namespace guildwindowstest
