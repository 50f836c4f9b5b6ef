// The player context menu on world players: its slots by relation as one table, the
// background following the grid, the no-record texts, and its actions against the scripted
// game server on 127.0.0.1 (trade with its refusals and the withdrawal, the duel field with
// its refusals, the guild invitation, the removal of a non-friend).
#include <gtest/gtest.h>

#include "data/ObjectProperties.h"
#include "features/guild/Team.h"
#include "features/guild/records/Gang.h"
#include "features/social/ContactMenuHooks.h"
#include "features/social/FriendInfo.h"
#include "features/social/lists/wupa_ContactPopup.h"
#include "features/trade/TradeTableDataMgr.h"
#include "features/trade/playershop/PlayerShopBuyView.h"
#include "handlers/TeamSocialFixture.h"
#include "platform/ui/Grid.h"
#include "platform/ui/UiTools.h"
#include "world/LocatableController.h"

namespace contactpopuptest {

namespace {

using socialtest::F;
using socialtest::json;
using PP = ObjectDef::PLAYER_PROPERTIES;
using UP = ObjectDef::UNIT_PROPERTIES;

// Turns a property enumerator into the plain index that SetS32Value, SetFlag and RemoveFlag are
// called with here.
constexpr uint32_t Cell(PP p) { return static_cast<uint32_t>(p); }
// AddTables writes these limits into the GlobalValue table, so the menu reads them as game data.
// Hero and Bo stand at level 30, above both level limits. The distances the tests use fall on both
// sides of 8: at 2 a trade goes out, at 9 it is refused.
constexpr int32_t kTradeLevel = 10, kTradeDistance = 8, kDuelLevel = 20;

// The position in this list is the button's position in `Btns`, and Visible looks the name up by
// that index. A changed button order needs the same change here. With more buttons than names,
// `at` throws instead of reporting a wrong name.
const std::vector<std::string> kSlotNames = {"chat", "checkInfo", "addFriend", "inviteTeam", "battle", "inviteGuild",
                                             "follow", "deleteFriend", "revenge", "deleteFoe", "addIgnore",
                                             "removeIgnore", "kick", "changeLeader", "trade", "leaveTeam", "joinTeam",
                                             "shop", "duel"};

// Builds one script step that waits for a request with this opcode and compares the decoded fields
// named in `checks`. With `rpc` set, the step is marked as a call, and a reply_rpc step follows it
// in the scripts.
json Expect(int opcode, json checks = json::object(), bool rpc = false) {
    // An argument written as `{}` arrives as a JSON null, not as an empty object, so it is turned
    // into one before it goes into the step.
    if (checks.is_null()) checks = json::object();
    json step = {{"step", "expect"}, {"opcode", opcode}, {"ignore", "all"}, {"checks", std::move(checks)}};
    if (rpc) step["rpc"] = true;
    return step;
}

// The script's last message (841, the spider hatch's end), after the peer's last answer.
json EndMarker() { return {{"step", "send"}, {"opcode", 841}, {"fields", json::array({F("u32", 1)})}}; }

// Puts the hero and one other player, Bo, into the scene and opens the contact menu on either of
// them. The tests call the menu's click methods directly, then read the collected prompts, the
// form stack and what the scripted peer received.
class ContactPopupTest : public socialtest::TeamSocialTest {
protected:
    // Pumps until the script's end marker came, then closes: the peer has sent all it had to
    // send however slow it is, and no frames run meanwhile (their clock would time the
    // requests out).
    void FinishAtMarker(ScriptSession& session) {
        // The marker is the script's last send, so once it has been counted every earlier
        // expectation and reply is done. On a timeout the peer's output shows the step it stopped
        // at.
        EXPECT_TRUE(session.client.PumpUntil([&] { return Count(MPETypes::OnSpiderHatachEnd) == 1; })) << session.peer.Output();
        // The scripts end with a wait_close step, so the session has to be closed before Finish,
        // which collects the peer's verdict.
        session.client.session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
        EXPECT_TRUE(session.peer.Finish()) << session.peer.Output();
    }
    // Starts from the base fixture's texts and adds the ones the menu shows. A later assignment to
    // the same id wins.
    std::map<uint32_t, std::string> Texts() const override {
        std::map<uint32_t, std::string> texts = TeamSocialTest::Texts();
        // These texts spell out their own id, so a refusal can be recognised in `prompts`: id
        // 13411 comes out as "t13411".
        for (uint32_t id : {6093u, 13411u, 13118u, 9716u, 6570u, 6571u, 6572u, 6560u, 17405u, 1136u, 6090u})
            texts[id] = "t" + std::to_string(id);
        // The templates show which value was filled in. Without a guild, "guild {0}" receives text
        // 6090 and the label reads "guild t6090".
        texts[6089] = "guild {0}";
        texts[6091] = "id {0}";
        texts[6092] = "ID:";
        texts[9708] = "asked {0}";
        texts[6087] = "Withdraw";
        // The 19 slot captions take the ids 1150 to 1168 in button order, so slot 3 gets id 1153
        // and reads "slot 3".
        for (uint32_t i = 0; i < 19; ++i) texts[1150 + i] = "slot " + std::to_string(i);
        return texts;
    }
    void AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables,
                   nlohmann::json& texts) override {
        // The base call has to come first: the loop below only extends a GlobalValue table that is
        // already in the list, and adds nothing if there is none.
        TeamSocialTest::AddTables(layouts, tables, texts);
        for (auto& table : tables) {
            if (table.cls != "GlobalValue") continue;
            // Row 89 carries two limits, the trade level as its value and the trade distance as
            // the first entry of u32Vals.
            table.rows.push_back({{"Id", 89}, {"value", kTradeLevel}, {"u32Vals", {kTradeDistance}}});
            table.rows.push_back({{"Id", 182}, {"value", kDuelLevel}});
        }
    }
    // Every test starts with both players at level 30 and 2 apart, so neither level nor distance
    // refuses a trade or a duel until a test changes them.
    void SetUp() override {
        TeamSocialTest::SetUp();
        hero = SpawnHero();
        bo = Other(7);
        Level(Hero::Instance(), 30);
        Level(*bo->GetLocatable<Player>(), 30);
        Place(2.0f);
    }
    // The hero, the hooks and the trade data are singletons that outlive the test. The team
    // pointer may aim at a test's local Team and the hooks capture locals by reference, so both
    // are cleared before the base fixture takes the scene down.
    void TearDown() override {
        Hero::Instance().m_Team = nullptr;
        ContactMenuHooks::Get().Clear();
        TradeTableDataMgr::Instance().target = ObjGUID::ObjGUID_NULL;
        TeamSocialTest::TearDown();
    }
    static void Level(Player& player, int32_t level) { player.SetS32Value(static_cast<uint32_t>(UP::UNIT_FIELD_LEVEL), level); }
    // The hero stands at the origin and Bo on the x axis, so the argument is exactly the distance
    // between them.
    void Place(float distance) {
        hero->SetPositionReal({0, 0, 0});
        bo->SetPositionReal({distance, 0, 0});
    }
    Player& Bo() { return *bo->GetLocatable<Player>(); }
    ObjGUID BoGuid() const { return bo->Guid; }
    // The menu on that player with a record of his name, filled as when the friend list came.
    wupa_ContactPopup* Open(ObjGUID guid) {
        // The record passed along supplies the name the menu uses while the friend list holds
        // none, which is why the trade box later reads "asked Bo".
        SocialCharacterInfo info;
        info.m_guid = guid;
        info.m_CharacterName = guid == kHero ? "Me" : "Bo";
        info.m_level = 30;
        Main().PushForm("qir_ContactPopup", std::make_shared<CodeShare::FormParamter>(guid, info, true));
        // One frame has to run before the menu is looked up. It is pushed by its form name but
        // found by its form type.
        Step();
        auto* menu = dynamic_cast<wupa_ContactPopup*>(Main().GetFormFromStack(CodeShare::FormType::FORM_TYPE_WUPA_PLAYER_DETAIL));
        // EXPECT does not end the function, so a missing menu comes back as null and callers
        // assert on the pointer before using it.
        EXPECT_NE(menu, nullptr) << Dump();
        if (menu) menu->SetData();
        return menu;
    }
    // Collects the names of the active buttons in button order, so the expected lists must be
    // written in that order as well.
    static std::vector<std::string> Visible(const wupa_ContactPopup& menu) {
        std::vector<std::string> names;
        for (size_t i = 0; i < menu.Btns.size(); ++i)
            if (menu.Btns[i]->ActiveSelf()) names.push_back(kSlotNames.at(i));
        return names;
    }
    static bool MenuOpen() {
        CodeShare::Form* form = Main().GetFormFromStack(CodeShare::FormType::FORM_TYPE_WUPA_PLAYER_DETAIL);
        // A closed form can still be found on the stack, so finding it is not enough to call the
        // menu open.
        return form && !form->IsClosed();
    }
    HeroController* hero = nullptr;
    playertest::CastingPlayer* bo = nullptr;
};

} // namespace

// Each case prepares a relation between hero and target, opens a new menu, compares the visible
// buttons and then puts the shared state back.
TEST_F(ContactPopupTest, SlotsFollowTheRelation) {
    // Declared ahead of the table because the first case's lambda captures it by reference and the
    // hero keeps its address until the loop resets m_Team.
    Team team;
    struct Case {
        const char* what;
        // Runs inside the loop just before the menu opens. Changing the state while the table is
        // being built would mix all the cases together.
        std::function<ObjGUID()> prepare;
        std::vector<std::string> visible;
    };
    const std::vector<Case> cases = {
        {"the hero himself in a team, his shop open, at the duel level",
         [&] {
             team.m_leaderGuid = kHero;
             Hero::Instance().m_Team = &team;
             Hero::Instance().SetS32Value(Cell(PP::PLAYER_FIELD_PERSONAL_SHOP), 1);
             return kHero;
         },
         {"checkInfo", "leaveTeam", "shop", "duel"}},
        {"a friend on the black list, out of view",
         [&] {
             // Bo is a friend and ignored at once, so the menu offers the removing entry of each
             // pair: deleteFriend instead of addFriend, removeIgnore instead of addIgnore.
             HeroSocial().m_friendList[BoGuid()] = std::make_shared<FriendInfo>();
             HeroSocial().m_friendList[BoGuid()]->m_guid = BoGuid();
             HeroSocial().m_ignoreList[BoGuid()] = std::make_shared<IgnoreInfo>();
             // Taking Bo's controller out of the directory puts him out of view, and trade and
             // duel disappear. The member `bo` still points to the controller, which is how the
             // loop's end can put it back.
             app->m_Dir.erase(BoGuid());
             return BoGuid();
         },
         {"chat", "checkInfo", "inviteTeam", "deleteFriend", "removeIgnore"}},
        {"a stranger in view without a guild, the hero of title 1 in a guild",
         [&] {
             // The loop's reset leaves the guild id and title as they are, so they carry over into
             // later cases. A case that needs a hero without a guild has to stand before this one.
             Hero::Instance().m_gang->m_selfGangId(5);
             Hero::Instance().m_gang->m_selfGangTitle = 1;
             return BoGuid();
         },
         {"chat", "checkInfo", "addFriend", "inviteTeam", "inviteGuild", "addIgnore", "trade", "duel"}},
        {"the same with title 2, 6 away",
         [&] {
             Hero::Instance().m_gang->m_selfGangId(5);
             Hero::Instance().m_gang->m_selfGangTitle = 2;
             // Two things change against the case before: title 2 loses inviteGuild, and 6 away
             // the trade entry is gone. The duel entry stays at this distance.
             Place(6.0f);
             return BoGuid();
         },
         {"chat", "checkInfo", "addFriend", "inviteTeam", "addIgnore", "duel"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wupa_ContactPopup* menu = Open(c.prepare());
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(Visible(*menu), c.visible);
        const plaf::GameObject& grid = *menu->mGrid->GetGameObject();
        // The background is the grid's height plus 200, and the cast drops the fraction: bounds of
        // 300.5 would give 500.
        EXPECT_EQ(menu->mBG->height, static_cast<int>(plaf::UiTools::RelativeWidgetBounds(grid, grid).Size().y + 200.0f));
        // Slot 3, the team invitation, is hidden in the first case, so the label is looked up with
        // `true` to reach inactive children too.
        EXPECT_EQ(menu->Btns[3]->GetComponentInChildren<plaf::Label>(true)->Text(), "slot 3");
        // The menu is closed and a frame run before the next case, so that Open does not meet this
        // case's menu still open.
        menu->SafeClose();
        Step();
        HeroSocial().m_friendList.clear();
        HeroSocial().m_ignoreList.clear();
        Hero::Instance().m_Team = nullptr;
        Hero::Instance().SetS32Value(Cell(PP::PLAYER_FIELD_PERSONAL_SHOP), 0);
        // Undoes the erase of the out-of-view case. For the other cases it writes back the entry
        // that is already there.
        app->m_Dir[BoGuid()] = bo;
        Place(2.0f);
    }
}

TEST_F(ContactPopupTest, NoRecordShowsThePlaceholderTexts) {
    // Only the guid is passed, without a record, so the labels have to fall back to their
    // placeholders.
    Main().PushForm("qir_ContactPopup", std::make_shared<CodeShare::FormParamter>(BoGuid()));
    Step();
    auto* menu = dynamic_cast<wupa_ContactPopup*>(Main().GetFormFromStack(CodeShare::FormType::FORM_TYPE_WUPA_PLAYER_DETAIL));
    ASSERT_NE(menu, nullptr);
    menu->SetData();
    EXPECT_EQ(menu->mName->Text(), "");
    EXPECT_EQ(menu->mgang->Text(), "guild t6090");
    EXPECT_EQ(menu->mID->Text(), "id 0");

    auto record = std::make_shared<FriendInfo>();
    record->m_guid = BoGuid();
    record->m_CharacterName = "Bo the friend";
    record->m_level = 44;
    record->m_gangId = 3;
    record->m_gangName = "Reds";
    // The record is added while the menu is already open. The second SetData has to look the
    // friend list up again, not reuse what it found the first time.
    HeroSocial().m_friendList[BoGuid()] = record;
    menu->SetData();
    EXPECT_EQ(menu->mName->Text(), "Bo the friend") << "the friend record replaces the passed one";
    EXPECT_EQ(menu->mLevel->Text(), "44");
    EXPECT_EQ(menu->mgang->Text(), "<Reds>");
    // The label shows the low 32 bits of the guid in decimal, not the whole 64-bit value.
    EXPECT_EQ(menu->mID->Text(), "ID:" + std::to_string(BoGuid().value & 0xFFFFFFFFull));
}

TEST_F(ContactPopupTest, TradeDuelGuildAndDeleteActionsAgainstThePeer) {
    // The script lists the requests in the order of the clicks below. The refused clicks have no
    // step here, and neither has deleting a non-friend. The trade and the duel field wait for a
    // reply, while the withdrawal (650) and the guild invitation (235) do not.
    const json steps = {Expect(9),
                        Expect(639, {{"target", BoGuid().value}}, true),
                        {{"step", "reply_rpc"}, {"fields", json::array({F("i32", 0)})}},
                        Expect(650, {{"payload_len", 0}}),
                        Expect(823, {{"target", BoGuid().value}}, true),
                        {{"step", "reply_rpc"}, {"fields", json::array({F("u32", 0)})}},
                        Expect(235, {{"player_id", BoGuid().value & 0xFFFFFFFFull}}),
                        EndMarker(),
                        {{"step", "wait_close"}}};
    ScriptSession session(*this, json{{"steps", steps}});
    ASSERT_TRUE(session.client.PumpUntil([&] {
        Step();
        return session.client.connects > 0;
    }));
    wupa_ContactPopup* menu = Open(BoGuid());
    ASSERT_NE(menu, nullptr);

    // Trade: the Wolf Soul panel, outside a safe zone, beyond the trade distance, then sent.
    bool wolfSoul = true;
    // The hook reads the local variable on each call, so setting `wolfSoul` to false below changes
    // its answer without installing it again.
    ContactMenuHooks::Get().HasWolfSoulBattleView = [&] { return wolfSoul; };
    menu->OnClickTradeQuest();
    wolfSoul = false;
    menu->OnClickTradeQuest();
    // Each change removes just the obstacle met last, so the next click gets one check further:
    // the panel (13411), then the safe zone (13118), then the distance, where 9 exceeds the limit
    // of 8 (9716).
    Hero::Instance().SetFlag(Cell(PP::PLAYER_FIELD_PVP_FLAGS), static_cast<uint32_t>(ObjectDef::PVP_FLAG::PVP_FLAG_ENABLE_ZONE_SAFE));
    Place(9.0f);
    menu->OnClickTradeQuest();
    EXPECT_EQ(prompts, (std::vector<std::string>{"t13411", "t13118", "t9716"}));
    Place(2.0f);
    menu->OnClickTradeQuest();
    // The target is already set right after the click, before the session has been pumped for an
    // answer.
    EXPECT_EQ(TradeTableDataMgr::Instance().target, BoGuid());
    Step();
    ASSERT_TRUE(BoxShown()) << Dump();
    EXPECT_NE(Dump().find("asked Bo"), std::string::npos);
    EXPECT_TRUE(MenuOpen()) << "the menu stays open";
    ASSERT_TRUE(Press("btn_confirm")) << Dump();  // the box's one button withdraws (650)

    // The duel field: a duelling target, a duelling hero, then 823.
    prompts.clear();
    ObjGUID duelTarget;
    std::shared_ptr<Player> duelPlayer;
    // As long as `duelTarget` is not Bo, his duelling flag leads to prompt 6571. Once the hook
    // names Bo himself, the same flag leads to 6570.
    ContactMenuHooks::Get().DuelTargetGuid = [&] { return duelTarget; };
    ContactMenuHooks::Get().SetDuelPlayer = [&](std::shared_ptr<Player> p) { duelPlayer = std::move(p); };
    const uint32_t dueling = static_cast<uint32_t>(ObjectDef::PLAYER_FLAG::IS_DUELING);
    Bo().SetFlag(Cell(PP::PLAYER_FIELD_FLAGS), dueling);
    menu->OnClickPlayerDuel();
    duelTarget = BoGuid();
    menu->OnClickPlayerDuel();
    Bo().RemoveFlag(Cell(PP::PLAYER_FIELD_FLAGS), dueling);
    // Bo's flag was removed first, so that this click gets past the target's check and reaches the
    // hero's own, prompt 6572.
    Hero::Instance().SetFlag(Cell(PP::PLAYER_FIELD_FLAGS), dueling);
    menu->OnClickPlayerDuel();
    EXPECT_EQ(prompts, (std::vector<std::string>{"t6571", "t6570", "t6572"}));
    EXPECT_EQ(duelPlayer.get(), &Bo()) << "recorded before the checks";
    // With both flags gone nothing refuses the fourth click, and it is the one that sends 823.
    Hero::Instance().RemoveFlag(Cell(PP::PLAYER_FIELD_FLAGS), dueling);
    menu->OnClickPlayerDuel();
    Step();
    EXPECT_FALSE(MenuOpen()) << "the duel-field request closes the menu";

    // The guild invitation carries the low 32 bits.
    menu = Open(BoGuid());
    ASSERT_NE(menu, nullptr);
    // The duel request closed the earlier menu, so a new one is open here. The scripted check for
    // 235 expects player_id to be the guid masked with 0xFFFFFFFF.
    menu->OnclickInviteFamily();
    Step();
    EXPECT_FALSE(MenuOpen());

    // Deleting a non-friend bubbles 6093 and closes.
    prompts.clear();
    menu = Open(BoGuid());
    ASSERT_NE(menu, nullptr);
    // Nobody has put Bo on the friend list in this test, so the menu only prompts and closes.
    menu->DelFriend();
    Step();
    EXPECT_EQ(prompts, std::vector<std::string>{"t6093"});
    EXPECT_FALSE(MenuOpen());
    FinishAtMarker(session);
}

// The shop entry opens the buying view of that player's shop, which asks for his offers (811)
// and buys from him (812) however the view was opened before.
TEST_F(ContactPopupTest, TheShopEntryOpensThatPlayersShopAndBuysFromHim) {
    // This local number hides the fixture's `bo` pointer for the rest of the test. The offers
    // request (811) carries its low 32 bits, the purchase (812) the whole value as seller.
    const uint64_t bo = BoGuid().value;
    const json steps = {Expect(9),
                        Expect(811, {{"uid", bo & 0xFFFFFFFFull}}, true),
                        {{"step", "reply_rpc"}, {"fields", json::array()}},
                        Expect(812, {{"id", 0}, {"seller", bo}}, true),
                        {{"step", "reply_rpc"}, {"fields", json::array({F("u32", 2)})}},
                        Expect(811, {{"uid", bo & 0xFFFFFFFFull}}, true),
                        {{"step", "reply_rpc"}, {"fields", json::array()}},
                        EndMarker(),
                        {{"step", "wait_close"}}};
    ScriptSession session(*this, json{{"steps", steps}});
    ASSERT_TRUE(session.client.PumpUntil([&] {
        Step();
        return session.client.connects > 0;
    }));
    wupa_ContactPopup* menu = Open(BoGuid());
    ASSERT_NE(menu, nullptr);
    menu->OnClickPlayerShop();
    Step();
    // The view is searched among all stack entries by its object's name. Null and closed entries
    // are skipped, so an earlier instance is not picked up.
    PlayerShopBuyView* view = nullptr;
    for (CodeShare::Form* form : Main().Entries())
        if (form && !form->IsClosed() && form->GetGameObject()->Name() == "PlayerShopBuyView") view = dynamic_cast<PlayerShopBuyView*>(form);
    ASSERT_NE(view, nullptr) << Dump();
    EXPECT_EQ(view->player.get(), &Bo());
    // The predicate never becomes true, so this pumps for the full 0.3 s and the result is of no
    // interest. It gives the first 811 time to be answered before the purchase.
    session.client.PumpUntil([&] {
        Step();
        return false;
    }, 0.3);
    view->OnClickConfirmBuy();  // its answer asks for the offers again
    FinishAtMarker(session);
}

} // namespace contactpopuptest
