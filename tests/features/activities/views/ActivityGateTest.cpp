// The NPC entry gate as the creature click reaches it (NpcClickHooks::ShowActivityForm, as
// the activity views' module fills it) over generated band and entry-cost rows: the level
// bands, the time state, the entry items and the switch, with the window each opens; and the
// join window against the scripted game server: the talk keep-alive, the close and the join,
// the bands of the hero's career and the next opening time; the main screen's opening tips
// and the activity reminder the hero's once-a-second check drives.
#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <deque>
#include <functional>
#include <thread>
#include <string>
#include <vector>

#include "app/AppTime.h"
#include "app/CTimeInfo.h"
#include "app/CTimeZoneMgr.h"
#include "app/InstGUID.h"
#include "control/GameState.h"
#include "data/ObjectProperties.h"
#include "data/CTableCache.h"
#include "data/rows/NpcFunctionRows.h"
#include "data/rows/SystemRows.h"
#include "data/TextKey.h"
#include "data/ports/GameStatePort.h"
#include "data/ports/PromptPort.h"
#include "data/rows/ActivityHallRows.h"
#include "data/rows/MapRows.h"
#include "features/commerce/operating/OperatingClasses.h"
#include "features/items/ItemStorage.h"
#include "features/items/ItemTestTables.h"
#include "features/items/StorageTestSupport.h"
#include "features/activities/ActivityMgr.h"
#include "features/activities/ActivityTipsData.h"
#include "features/activities/DemonSquareGroupData.h"
#include "features/activities/views/ActivityEntryBtnItemSlot.h"
#include "features/activities/views/ActivityManager.h"
#include "features/activities/views/ActivityRemindRoot.h"
#include "features/activities/views/ActivityTipsSlot.h"
#include "features/activities/views/ActivityViewsModule.h"
#include "features/activities/views/SoulSquareForm.h"
#include "features/quests/npc/NpcNotEnoughConditionForm.h"
#include "features/quests/npc/NpcServiceClasses.h"
#include "net/PeerHarness.h"
#include "platform/BuiltInArchive.h"
#include "platform/Clock.h"
#include "platform/Layers.h"
#include "platform/Time.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "ui/FormManager.h"
#include "ui/FormParamter.h"
#include "ui/MessageBox.h"
#include "ui/UIMainLayer.h"
#include "ui/UiClasses.h"
#include "ui/UiModule.h"
#include "ui/UiRootSetUp.h"
#include "ui/WindowDump.h"
#include "frontend/settings/GameSetting.h"
#include "app/AppWorldHooks.h"
#include "world/Creature.h"
#include "world/CreatureTestSupport.h"
#include "world/Hero.h"
#include "world/HeroHooks.h"
#include "world/NpcClickHooks.h"

namespace activitygatetest {

namespace {

using json = nlohmann::json;
// The spawned creature uses this prototype, so the CharPrototype table must hold a row under the
// same id before SetUp calls Spawn.
constexpr uint32_t kNpc = 9101;
// Monday 2026-03-02 10:00:00 UTC.
constexpr int64_t kTen = 1'772'445'600;

// Builds a function row in memory, apart from the tables, so a test picks its type and parameters
// freely. The fourth parameter names the npc_function_branch row: {0, 0, 0, 880} points at row
// 880, while an empty list leaves the window without a branch.
npc_function Function(uint32_t id, CharFuncType type, std::vector<uint32_t> params = {}) {
    npc_function f;
    f.Id = id;
    f.funcType = static_cast<uint32_t>(type);
    f.funcVParams1.assign(params.begin(), params.end());
    return f;
}

// One settings row carries both a list and a single number, and an activity reads the one it
// needs: row 69 gives the count 3 through value and leaves its list empty, the others use u32Vals.
json Global(uint32_t id, std::vector<uint32_t> values, uint32_t value = 0) {
    return {{"Id", id}, {"u32Vals", values}, {"value", value}};
}

// Tests act through Click and read the result back through Opened and Bands, so they compare plain
// strings instead of window pointers. The hero, the clock, ActivityMgr and the hook tables are
// process-wide, so SetUp puts them in a known state and TearDown undoes it; a test that fills a
// further hook must clear it itself.
class ActivityGate : public creaturetest::CreatureFixture {
protected:
    nettest::Client client;  // its event bus is the current one
    std::vector<std::string> pushed;
    // A deque and not a vector, because emplace_back at its end leaves references to the earlier
    // rows valid. A vector could move its rows while an open window still refers to one.
    std::deque<npc_function> clicked;  // Click's rows

    // The rows are picked so that each refusal can be reached alone: a level below a band, a time
    // outside the preparation, an entry cost that the bag does not meet, and bands without a cost
    // row that let the hero in.
    void AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables, json& texts) override {
        layouts.push_back("creatures.layout");
        layouts.push_back("activity_hall.layout");
        layouts.push_back("npc_functions.layout");
        tables.push_back({"CharPrototype", json::array({creaturetest::Proto(kNpc, 0, 0)})});
        // Bands: Zuvuz Uvavor {50, 100, 150}, Dazade Vidavi none listed, Phantom Temple
        // [1, 50, 100, 1, 60, 120] with three per career, Soul Square {1}.
        tables.push_back({"GlobalValue", json::array({Global(6, {50, 100, 150}), Global(11, {}), Global(69, {}, 3),
                                                     Global(70, {1, 50, 100, 1, 60, 120}), Global(79, {1})})});
        // Phantom Temple's band 1 (key 5001) asks two of 7001 or one of 7002.
        tables.push_back({"activity_consume", json::array({{{"ID", 1001}, {"itemIds", {7001}}, {"itemNums", {1}}},
                                                          {{"ID", 1003}, {"itemIds", json::array()}, {"itemNums", json::array()}},
                                                          {{"ID", 5001}, {"itemIds", {7001, 7002}}, {"itemNums", {2, 1}}},
                                                          {{"ID", 6001}, {"itemIds", {7001}}, {"itemNums", {1}}}})});
        // The two entry items exist as prototypes so that the bag test can load stacks of them;
        // the stack size of 20 is well above the one or two pieces that test puts into a slot.
        layouts.push_back("items.layout");
        tables.push_back({"ItemPrototype", json::array({itemtest::Proto(7001, 4, 1, 1, 0, {{"itemStack", 20}}),
                                                        itemtest::Proto(7002, 4, 1, 1, 0, {{"itemStack", 20}})})});
        // The join window shows the next opening time when the clicked row names this branch.
        // Without it the time label stays empty, which another test relies on.
        tables.push_back({"npc_function_branch", json::array({{{"Id", 880}, {"funcParams", ""}, {"isClose", 0}}})});
        // Row 1 opens at 10:05:00 and 20:05:00 each day, so at 10:02 the activity is not
        // preparing, at 10:07 it is, and the next opening from then on is 20:05:00. Row 5 counts
        // from minute 5 of each hour and row 6 from minute 55, hence the checks at 10:07 and
        // 10:57.
        tables.push_back({"GameTime", json::array({{{"Id", 1}, {"strTimes", "300,1800,0,10,5,0,20,5,0"}, {"actvtHours", json::array()}},
                                                   {{"Id", 5}, {"strTimes", "5,0,1200,300"}, {"actvtHours", json::array()}},
                                                   {{"Id", 6}, {"strTimes", "55,0,1200"}, {"actvtHours", json::array()}},
                                                   {{"Id", 39}, {"strTimes", "0,1800,20:30"}, {"actvtHours", json::array()}, {"actvtDays", json::array()}}})});
        // Red Fortress (3) and a reminded activity (39, type 2).
        tables.push_back({"activity_prototype", json::array({{{"id", 3}, {"type", 1}, {"npcID", 0}, {"mapID", 0}},
                                                             {{"id", 39}, {"type", 2}, {"level_limit", 1}}})});
        // The tests compare whole labels built from these texts, so a change here changes their
        // expected strings. The reminder adds a colon of its own, \"Starts in\" becoming \"Starts
        // in: 02:50\", while \"Next: \" already ends in a colon and a blank because the time is
        // put straight behind it.
        texts.push_back(UiText(15603, "Join the Red Fortress?"));
        texts.push_back(UiText(14603, "Join"));
        texts.push_back(UiText(800, "Cancel"));
        texts.push_back(UiText(3802, "Starts in"));
        texts.push_back(UiText(3803, "Ends in"));
        texts.push_back(UiText(3808, "Preparation ends in"));
        texts.push_back(UiText(861, "Already inside"));
        // An activity's name is found by text type and activity id together, so the 39 here must
        // match the activity_prototype row that the reminder tests use.
        texts.push_back(Text(textkey::Make(STRING_TEXT_TYPE::ACTIVITY_NAME, 39), "Dragon Hunt"));
        texts.push_back(Text(10438, "Next: "));
        texts.push_back(Text(10431, "Band {0}"));
        texts.push_back(Text(5916, "Lv{0}"));
    }

    // Interface texts share one key space with the other text types. The type has to be packed
    // into the key, or the view would look up a different key and find no text.
    static json UiText(uint32_t id, const std::string& text) {
        return Text(textkey::Make(STRING_TEXT_TYPE::CLIENT_TEXT, id), text);
    }

    // The base class goes first because the tables must be loaded before the time loader and Spawn
    // read them. The UI root comes after the classes and templates it is built from, and the
    // creature and the hero come last.
    void SetUp() override {
        CreatureFixture::SetUp();
        // The clock is pinned in milliseconds before the time helper is reset, so what is computed
        // from it starts at 10:00:00 on that Monday and not at the machine's own time.
        plaf::Clock::SetFakeWallClockMs(kTen * 1000);
        AppTime::Reset();
        ActivityMgr::Instance() = {};
        CodeShare::RegisterUiClasses();
        UiModule::Uninstall();
        ActivityViewsModule::Install();
        OperatingClasses::Register();  // the main view's operating cells
        NpcServiceClasses::Register();  // the not-enough window's class
        // Lets the time manager read the fixture's GameTime table. An id without a row gives
        // nullopt, meaning no schedule, which is not the same as a row with empty times. The
        // lambda holds this, so the manager must be reset before the fixture goes away.
        CTimeZoneMgr::SetGameTimeLoader([this](uint32_t id) -> std::optional<CTimeZoneMgr::GameTimeRow> {
            const GameTime* row = db.tblGameTime->GetEntry(id);
            if (!row) return std::nullopt;
            return CTimeZoneMgr::GameTimeRow{row->actvtDays.ToVector(), row->strTimes, row->actvtHours.ToVector()};
        });
        plaf::BuiltInArchive::SetArchivePath(UI_BUILTIN_ARCHIVE);
        // The first source notes the names of the requested windows in pushed, and the built-in
        // one supplies the actual templates. This lets a test check which window was asked for,
        // not just which one is on top.
        uitest::UseTemplates({uitest::NoteNames(pushed), uitest::BuiltInTemplates()});
        uitest::MakeUiRoot();
        npc = Spawn(7, kNpc);
        // Level 400 lies above the highest lower bound in the tables, so the tests that do not
        // care about the level start in the last band.
        SetHero(400, 1);
    }
    // Windows are closed first, while the modules and classes behind them are still installed.
    // Only then are the hooks, the template source that notes into pushed, and the time loader
    // dropped, since they refer to this fixture.
    void TearDown() override {
        CloseAll();
        ActivityViewsModule::Uninstall();
        HeroHooks::Get().Clear();
        CodeShare::FormManager::SetTemplateSource(nullptr);
        UiModule::Uninstall();
        CTimeZoneMgr::Reset();
        ActivityMgr::Instance() = {};
        CreatureFixture::TearDown();
    }

    // The hero's level and career, read through its controller's unit (the hero itself).
    static void SetHero(int32_t level, int32_t career) {
        ::Hero& hero = ::Hero::Instance();
        // The hero needs some controller before its unit is asked for. The static gives a lasting
        // non-null address, and the hook set next ignores its argument and answers with the hero,
        // so the values written below are the ones the level checks read.
        static int controllerStand = 0;
        hero.Controller(reinterpret_cast<HeroController*>(&controllerStand));
        HeroHooks::Get().ControllerUnit = [](const HeroController&) -> const Unit* { return &::Hero::Instance(); };
        hero.SetS32Value(static_cast<uint32_t>(ObjectDef::UNIT_PROPERTIES::UNIT_FIELD_LEVEL), level);
        hero.SetS32Value(static_cast<uint32_t>(ObjectDef::PLAYER_PROPERTIES::PLAYER_FIELD_CAREER), career);
    }
    // Sets the wall clock on the fixed Monday, counted from 10:00: At(20, 5) is (10 * 60 + 5) * 60
    // = 36300 seconds later. It moves no frame time, so a window shows the new time only after a
    // following Step.
    static void At(int hour, int minute, int second = 0) {
        plaf::Clock::SetFakeWallClockMs((kTen + ((hour - 10) * 60 + minute) * 60 + second) * 1000);
    }
    // The window keeps the function row, as it keeps a table's: the fixture holds each one
    // clicked until the test ends.
    void Click(const npc_function& f, bool talkPause = false) {
        const npc_function& row = clicked.emplace_back(f);
        RunHook(NpcClickHooks::Get().ShowActivityForm, *npc->m_Creature, row, talkPause);
        // A frame of zero length lets the pushed window open without moving any countdown or
        // keep-alive timer.
        Step(0);
    }
    CodeShare::Form* Top() { return CodeShare::UIMainLayer::Instance()->TopForm(); }
    // The open window: "SoulSquareForm", or the not-enough window with its state, or "none".
    std::string Opened() {
        // Looks at the top window alone, so a window left over from an earlier click would be
        // reported as the new result. Close it before the next click when a test goes through
        // several cases.
        CodeShare::Form* top = Top();
        if (!top) return "none";
        if (dynamic_cast<SoulSquareForm*>(top)) return "join";
        auto* notEnough = dynamic_cast<NpcNotEnoughConditionForm*>(top);
        if (!notEnough) return "other";
        // The number tells which check refused the hero, as the first test pins it down: 1 for the
        // level, 2 for the time, 3 for the entry items.
        return "state " + std::to_string(static_cast<uint32_t>(notEnough->state));
    }
    void CloseAll() {
        // TearDown calls this as well, so it has to cope with a UI layer that was never made.
        if (!CodeShare::UIMainLayer::Instance()) return;
        while (CodeShare::UIMainLayer::Instance()->GetFormStackNum() > 0) CodeShare::UIMainLayer::Instance()->PopForm();
        Step(0);
    }
    // Gives the bands as \"low:high\" in list order, with -1 as the upper bound of an open band.
    // The result is empty when the join window is not on top, so a comparison with expected bands
    // then fails instead of crashing.
    std::vector<std::string> Bands() {
        std::vector<std::string> bands;
        auto* form = dynamic_cast<SoulSquareForm*>(Top());
        if (!form) return bands;
        for (const auto& data : form->itemList) {
            auto band = std::dynamic_pointer_cast<DemonSquareGroupData>(data);
            bands.push_back(std::to_string(band->lowLv) + ":" + std::to_string(band->hightLv));
        }
        return bands;
    }

    CreatureController* npc = nullptr;
};

} // namespace

// Walks through the checks in the order the gate makes them, each case meeting the earlier
// conditions and failing the one under test. Later cases depend on the hero and clock left by the
// earlier ones.
TEST_F(ActivityGate, LevelBandsTimeItemsAndSwitchInOrder) {
    const npc_function demon = Function(1, CharFuncType::DemonSquare);
    At(10, 2);  // Zuvuz Uvavor prepares from 10:05 (daily) -- the time check fails now
    SetHero(49, 1);
    Click(demon);
    EXPECT_EQ(Opened(), "state 1") << "below the first band";
    CloseAll();
    SetHero(50, 1);
    Click(demon);
    EXPECT_EQ(Opened(), "state 2") << "band 1, not preparing";
    CloseAll();

    At(10, 7);  // preparing
    struct Case {
        int32_t level;
        int32_t band;
        std::string opened;
    };
    // Band 1 needs item 7001 (key 1001), band 3 lists no pair, band 2 has no row.
    for (const Case& c : {Case{50, 1, "state 3"}, Case{99, 1, "state 3"}, Case{100, 2, "join"}, Case{400, 3, "state 3"}}) {
        SetHero(c.level, 1);
        // Starts at -1, a value no band uses, so the comparison below proves that the check wrote
        // the band itself.
        int32_t band = -1;
        EXPECT_TRUE(ActivityManager::CheckActivityNeedLevel(demon.funcType, band));
        EXPECT_EQ(band, c.band) << c.level;
        Click(demon);
        // No cost row means no price, so level 100 in band 2 gets the join window. A row with
        // empty lists is different: the gate looks for one pair held in full and finds none, so
        // level 400 in band 3 is refused like a hero without the item.
        EXPECT_EQ(Opened(), c.opened) << c.level;
        // Without closing here the next case would still see this window on top, and a click that
        // opened nothing would go unnoticed.
        CloseAll();
    }
    EXPECT_EQ(pushed.front(), "NpcNotEnoughConditionForm");

    // An empty band list refuses every level; no band row passes with band 0.
    int32_t band = -1;
    // The two calls tell an empty list from a missing one. The first activity has a settings row
    // without bands, so no level can fit; the second has no row at all, which counts as having no
    // level limit.
    EXPECT_FALSE(ActivityManager::CheckActivityNeedLevel(static_cast<uint32_t>(CharFuncType::BloodyCastle), band));
    EXPECT_TRUE(ActivityManager::CheckActivityNeedLevel(static_cast<uint32_t>(CharFuncType::ImperialFortress), band));
    EXPECT_EQ(band, 0);
    EXPECT_TRUE(ActivityManager::CheckActivityState(static_cast<uint32_t>(CharFuncType::ImperialFortress)));

    // Soul Square playing: the time fails before the missing items.
    At(10, 57);
    // The hero is still at level 400 and holds nothing, so the level passes while both the time
    // and the item check would refuse. State 2 shows that the time is looked at first.
    Click(Function(4, CharFuncType::SoulSquare));
    EXPECT_EQ(Opened(), "state 2");
    CloseAll();

    // Switched off with every condition met: nothing; below the band: the not-enough window.
    NetBuffer off;
    // The handler reads a raw stream, so order and width matter: one byte, then two 32-bit values.
    off.Write(static_cast<uint8_t>(0));
    off.Write(static_cast<int32_t>(3));
    off.Write(static_cast<int32_t>(0));
    ActivityMgr::Instance().HandleActivitySwitchesData(off);
    At(10, 7);
    // Level 100 at 10:07 is the case that opened the join window above, so nothing but the switch
    // can explain that no window opens now.
    SetHero(100, 1);
    Click(demon);
    EXPECT_EQ(Opened(), "none");
    // With the activity still switched off, a level below the first band brings up the refusal
    // window. The level check therefore comes before the switch.
    SetHero(10, 1);
    Click(demon);
    EXPECT_EQ(Opened(), "state 1");
}

// An entry cost of several pairs passes when the bag holds any one of them in full.
TEST_F(ActivityGate, AnyOneHeldPairOfTheEntryCostPasses) {
    ::Hero& hero = ::Hero::Instance();
    struct Case {
        storagetest::Entries bag;
        bool passes;
        const char* what;
    };
    // Band 1 asks for two of 7001 or one of 7002. One 7001 is short of two and there is no 7002,
    // so it fails; a single 7002 is enough without any 7001.
    const uint32_t phantom = static_cast<uint32_t>(CharFuncType::PhantomTemple);
    for (const Case& c : {Case{{}, false, "an empty bag"},
                          Case{{{0, storagetest::Stack(7001, 1)}}, false, "one of the two 7001"},
                          Case{{{0, storagetest::Stack(7002, 1)}}, true, "the one 7002"},
                          Case{{{0, storagetest::Stack(7001, 2)}}, true, "both 7001"}}) {
        // A new storage for each case keeps the stacks of the previous case out of the count.
        auto storage = std::make_shared<ItemStorage>(&hero);
        hero.m_ItemStorage = storage;
        storagetest::Block block;
        block.bag = c.bag;
        NetBuffer packet = storagetest::Packet(storagetest::Bytes(block));
        storage->LoadFromCreatePacket(packet);
        // The item check is called directly with band 1, so the hero's level and the time of day
        // play no part in these cases.
        EXPECT_EQ(ActivityManager::CheckActivityNeedItem(phantom, 1), c.passes) << c.what;
    }
    // The hero outlives the test, so the bag is taken away again to keep its items out of other
    // tests.
    hero.m_ItemStorage.reset();
}

TEST_F(ActivityGate, JoinWindowKeepsTheTalkAliveClosesThenJoins) {
    // The guid goes into the script as a bare number, so the peer can compare it with the one in
    // each packet. It must be the spawned creature's, which is asserted further down before the
    // first click.
    const std::string guid = std::to_string(Id(9, 7).value);
    // The steps must arrive in this order: the login, six keep-alives, the end of the talk, then
    // the join. The second window is confirmed at once, so it sends no keep-alive, just the end of
    // its talk and its own join request.
    nettest::ScriptedPeer peer(R"({"steps": [
        {"step": "expect", "opcode": 9},
        {"step": "expect", "opcode": 144, "checks": {"npc": )" + guid + R"(, "talking": true}},
        {"step": "expect", "opcode": 144, "checks": {"talking": true}},
        {"step": "expect", "opcode": 144, "checks": {"talking": true}},
        {"step": "expect", "opcode": 144, "checks": {"talking": true}},
        {"step": "expect", "opcode": 144, "checks": {"talking": true}},
        {"step": "expect", "opcode": 144, "checks": {"talking": true}},
        {"step": "expect", "opcode": 144, "checks": {"talking": false}},
        {"step": "expect", "opcode": 715, "checks": {"npc": )" + guid + R"(}},
        {"step": "expect", "opcode": 144, "checks": {"talking": false}},
        {"step": "expect", "opcode": 694, "checks": {"npc": )" + guid + R"(}},
        {"step": "close"}]})");
    client.session->ConnectServer("127.0.0.1", peer.Port());
    // Runs client frames with a short sleep between them, because the connection is made against a
    // real socket. After 2000 rounds, at least four seconds of waiting, it gives up and returns
    // the state of the condition as it then is.
    auto pump = [&](const std::function<bool()>& done) {
        for (int i = 0; i < 2000 && !done(); ++i) {
            client.Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    };
    ASSERT_TRUE(pump([&] { return client.connects == 1; })) << peer.Output();
    ASSERT_EQ(npc->m_Creature->Guid(), Id(9, 7));

    // Phantom Temple prepares from minute 5 of every hour; 5.5 s open: six keep-alives.
    At(10, 7);
    const npc_function temple = Function(2, CharFuncType::PhantomTemple, {0, 0, 0, 880});
    // Level 60 falls into the second band of career 2, and no cost row exists for it, so the empty
    // bag does not stand in the way.
    SetHero(60, 2);
    Click(temple, true);
    ASSERT_EQ(Opened(), "join");
    // With three entries per career, career 2 takes the fourth to sixth of {1, 50, 100, 1, 60,
    // 120}. Each upper bound is the next entry less one, giving 59 and 119, and the last band has
    // no next entry and stays open.
    EXPECT_EQ(Bands(), (std::vector<std::string>{"1:59", "60:119", "120:-1"}));
    // Eleven half-second steps make 5.5 s, enough for the six keep-alives in the script and too
    // short for a seventh, which the peer would meet where it expects the end of the talk.
    for (int i = 0; i < 11; ++i) Step(0.5);
    auto* form = dynamic_cast<SoulSquareForm*>(Top());
    ASSERT_NE(form, nullptr);
    form->OnClickConfirm();
    Step(0);
    EXPECT_EQ(Opened(), "none");

    // Zuvuz Uvavor for a first-career hero: its next daily opening, the bands of career 1.
    At(10, 7);
    SetHero(120, 1);
    Click(Function(1, CharFuncType::DemonSquare, {0, 0, 0, 880}), true);
    form = dynamic_cast<SoulSquareForm*>(Top());
    ASSERT_NE(form, nullptr);
    // At 10:07 the 10:05 opening has already begun, so the next one is that evening.
    EXPECT_EQ(form->timeLbl.Get()->Text(), "Next: 20:05:00");
    form->OnClickConfirm();
    Step(0);
    ASSERT_TRUE(peer.Finish()) << peer.Output();
}

// For career 1 the entry after 100 is the 1 that starts career 2. Taking one off gives 0, which
// lies below 100 and cannot be an upper bound, so the band is shown without an end.
TEST_F(ActivityGate, BandsOfTheFirstCareerAndAnOpenBandFromALowerNextEntry) {
    At(10, 7);
    SetHero(120, 1);
    Click(Function(2, CharFuncType::PhantomTemple));
    ASSERT_EQ(Opened(), "join");
    EXPECT_EQ(Bands(), (std::vector<std::string>{"1:49", "50:99", "100:-1"}))
        << "the next entry 1 is lower: the bound 0 is drawn, and kept, as an open band";
    auto* form = dynamic_cast<SoulSquareForm*>(Top());
    EXPECT_EQ(form->timeLbl.Get()->Text(), "") << "without a branch row the time label stays";
    form->OnClickClose();
    Step(0);
    EXPECT_EQ(Opened(), "none");
}

TEST_F(ActivityGate, TheTipsCellCountsDownWithDaysInTheHoursAndIsDismissedAfterItsConfirmation) {
    At(10, 7);
    auto tip = std::make_shared<ActivityTipsData>();
    tip->m_mapName = "Devil Square";
    tip->m_activityProtoId = 1;
    // The seven minutes bring the base to the 10:07 set above, so exactly 1 day, 2 hours, 3
    // minutes and 4 seconds remain.
    tip->m_time = static_cast<uint64_t>(kTen + 7 * 60 + ((24 + 2) * 60 + 3) * 60 + 4);  // 1 d 2 h 3 m 4 s
    plaf::GameObject* cell = plaf::GameObject::Create("cell");
    auto* slot = cell->AddComponent<ActivityTipsSlot>();
    auto label = [cell](const char* name) {
        return plaf::Ref<plaf::Label>(plaf::GameObject::Create(name, cell)->AddComponent<plaf::Label>());
    };
    // The cell is put together by hand and not from a template, so the references that a template
    // would fill have to be set before the first draw.
    slot->m_mapName = label("name");
    slot->m_time = label("time");
    plaf::GameObject* closeView = plaf::GameObject::Create("closeView", cell);
    closeView->SetActive(false);
    slot->m_activityCloseView = plaf::Ref<plaf::GameObject>(closeView);
    slot->SetItemData(tip);
    slot->Dirty(false);
    Step(0);
    EXPECT_EQ(slot->m_mapName.Get()->Text(), "Devil Square");
    EXPECT_EQ(slot->m_time.Get()->Text(), "26:03:04");

    // The counter's address also serves as the owner of the handler. The handler must be taken off
    // the bus before the test returns, because it writes to this local.
    int changes = 0;
    client.bus->AddEventHandlerOfObj(&changes, MPETypes::OnActvtMessageStatusChanged, [&](const MPEventArgs&) { ++changes; });
    // The first click merely opens the confirmation panel. Cancelling closes it and keeps the tip,
    // and only confirming clears m_canShow.
    slot->OnClickCloseActivityTips();
    EXPECT_TRUE(closeView->ActiveSelf());
    slot->OnClickCancel();
    EXPECT_FALSE(closeView->ActiveSelf());
    EXPECT_TRUE(tip->m_canShow);
    slot->OnClickCloseActivityTips();
    slot->OnClickClose();
    EXPECT_FALSE(closeView->ActiveSelf());
    EXPECT_FALSE(tip->m_canShow);
    // The event is handed out in a client frame, not during the click. A count of 1 shows that the
    // cancelled attempt raised none.
    client.Frame();
    EXPECT_EQ(changes, 1);

    client.bus->RemoveAllMPEventHandlerOfObj(&changes);
}

TEST_F(ActivityGate, TheNotEnoughWindowIsInTheDump) {
    // Level 49 is below the first band, so the refusal window opens whatever the time is.
    SetHero(49, 1);
    Click(Function(1, CharFuncType::DemonSquare));
    const std::string dump = CodeShare::WindowDump::Dump();
    EXPECT_NE(dump.find("NpcNotEnoughConditionForm kind=1026"), std::string::npos) << dump;
}

// A tip of an activity row, as the opening-tips push makes it, in a cell with its labels,
// its dismiss sub-panel and its toggle.
struct TipCell {
    // The item has to be set before Dirty(true) draws the cell from it. The cell shares ownership
    // of the tip, so the tip stays valid when the manager rebuilds its list.
    explicit TipCell(std::shared_ptr<ActivityTipsData> data) : tip(std::move(data)) {
        plaf::GameObject* cell = plaf::GameObject::Create("cell");
        slot = cell->AddComponent<ActivityTipsSlot>();
        slot->m_mapName = plaf::Ref<plaf::Label>(plaf::GameObject::Create("name", cell)->AddComponent<plaf::Label>());
        slot->m_time = plaf::Ref<plaf::Label>(plaf::GameObject::Create("time", cell)->AddComponent<plaf::Label>());
        slot->m_activityCloseView = plaf::Ref<plaf::GameObject>(plaf::GameObject::Create("closeView", cell));
        slot->m_notHint = plaf::Ref<plaf::Toggle>(plaf::GameObject::Create("notHint", cell)->AddComponent<plaf::Toggle>());
        slot->SetItemData(tip);
        slot->Dirty(true);
    }
    std::shared_ptr<ActivityTipsData> tip;
    // Owned by the cell object it was added to, so it is not deleted here.
    ActivityTipsSlot* slot = nullptr;
};

TEST_F(ActivityGate, TheRedFortressTipAsksFirstAndItsConfirmJoins) {
    nettest::ScriptedPeer peer(R"({"steps": [
        {"step": "expect", "opcode": 9},
        {"step": "expect", "opcode": 708},
        {"step": "close"}]})");
    client.session->ConnectServer("127.0.0.1", peer.Port());
    ASSERT_TRUE(client.PumpUntil([&] { return client.connects == 1; })) << peer.Output();

    ActivityMgr::Instance().SetActivityTipsData(3, static_cast<uint64_t>(kTen + 3600));
    ASSERT_EQ(ActivityMgr::Instance().MessageList.size(), 1u);
    TipCell cell(ActivityMgr::Instance().MessageList.front());
    // The click must not send the join yet. It opens a message box, and the join request in the
    // script goes out when its confirm button is pressed.
    cell.slot->OnClickGoActivityMap();
    Step(0);
    auto* box = dynamic_cast<MessageBox*>(Top());
    ASSERT_NE(box, nullptr) << "the join asks first";
    EXPECT_EQ(box->m_Args->des, "Join the Red Fortress?");
    EXPECT_TRUE(box->CanClose);
    box->ButtonPanel->FindChild("btn_confirm")->GetComponent<MessageButton>()->OnClickResponsed();
    Step(0);
    client.Frame();
    ASSERT_TRUE(peer.Finish()) << peer.Output();
}

TEST_F(ActivityGate, DismissingWithTheToggleRefusesTheDaysTips) {
    // The hook is filled for this test alone. The shared TearDown does not clear it, so the test
    // puts it back to null at the end.
    AppWorldHooks::Get().HeroGuid = [] { return ObjGUID::MakeGuid(3, 10, 115); };
    ActivityMgr& mgr = ActivityMgr::Instance();
    mgr.SetActivityTipsData(39, static_cast<uint64_t>(kTen + 3600));
    ASSERT_EQ(mgr.ShownTips().size(), 1u);
    TipCell cell(mgr.ShownTips().front());
    cell.slot->OnClickCloseActivityTips();
    // The toggle has to be set before the confirmation, since OnClickClose reads it at that moment
    // to decide whether the refusal is recorded or just this tip goes.
    cell.slot->m_notHint.Get()->SetValue(true);
    cell.slot->OnClickClose();
    EXPECT_FALSE(GameSetting::Instance().CheckNeedPrompt(3u)) << "refusal 3 recorded";
    EXPECT_TRUE(mgr.ShownTips().empty()) << "the rebuilt list lacks the tip";
    // A different activity is used on purpose: the refusal covers the day's tips as a whole, not
    // the dismissed activity alone.
    mgr.SetActivityTipsData(3, static_cast<uint64_t>(kTen + 7200));
    EXPECT_TRUE(mgr.ShownTips().empty()) << "a tip pushed later the same day starts hidden";
    AppWorldHooks::Get().HeroGuid = nullptr;
}

// The reminder on the main screen's tips object, driven by the hero's once-a-second check
// over activity 39: 20:30 to 21:00, its preparation ending at 20:40.
class ActivityReminder : public ActivityGate {
protected:
    // The base class goes first, since it resets the shared state that is filled here. The window
    // is then set directly for activity 39, with its start, the end of its preparation and its end
    // as three separate times.
    void SetUp() override {
        ActivityGate::SetUp();
        CTimeItem window;
        window.mHourStart = 20, window.mMinuteStart = 30;
        window.mHourEnd = 21, window.mMinuteEnd = 0;
        window.mReadyToEndHour = 20, window.mReadyToEndMinute = 40;
        auto info = std::make_shared<CTimeInfo>();
        info->timeItems.push_back(window);
        CTimeZoneMgr::SetTimeInfo(39, info);
        GameStatePort::Get().CurrentMapInfo = [this]() -> const MapInfo* { return &map; };
        PromptPort::Get().PopPromptBubblingBox = [this](const std::string& text, bool) { bubbles.push_back(text); };
        ::Hero::Instance().actConfMgr(0);

        plaf::GameObject* tips = plaf::GameObject::Create("actRemindTips");
        content = plaf::GameObject::Create("gbContent", tips);
        content->SetActive(false);
        // The component sits on the parent and not on the content it shows and hides, so it can go
        // on running while the content is inactive and bring it back later.
        root = tips->AddComponent<ActivityRemindRoot>();
        root->gbContent = plaf::Ref<plaf::GameObject>(content);
        root->lbName = Label("lbName");
        root->lblRemainTimeTitle = Label("title");
        root->lblRemainTime = Label("remain");
    }
    // The two hooks capture this fixture and the map instance is set by one of the tests, so they
    // are cleared before the base class takes down the rest.
    void TearDown() override {
        GameStatePort::Get().CurrentMapInfo = nullptr;
        PromptPort::Get().PopPromptBubblingBox = nullptr;
        GameState::Instance().ClearMapInstance();
        ActivityGate::TearDown();
    }
    plaf::Ref<plaf::Label> Label(const char* name) {
        return plaf::Ref<plaf::Label>(plaf::GameObject::Create(name, content)->AddComponent<plaf::Label>());
    }
    // The hero's check at that time, then a frame for the event and one for the labels.
    void CheckAt(int hour, int minute, int second) {
        // With its timer set to zero below, the hero's once-a-second check runs on the very next
        // short update, so a test need not step through a whole second.
        At(hour, minute, second);
        ::Hero::Instance().m_fUpdateTimeZoneTime = 0;
        ::Hero::Instance().UpdateTimeZone(0.02f);
        client.Frame();
        Step(0);
        Step(0);
    }
    // Returns \"hidden\", or \"name | title time\", so one comparison covers both the visibility
    // and the three labels.
    std::string Shown() {
        if (!content->ActiveSelf()) return "hidden";
        return root->lbName.Get()->Text() + " | " + root->lblRemainTimeTitle.Get()->Text() + " " +
               root->lblRemainTime.Get()->Text();
    }

    MapInfo map;
    std::vector<std::string> bubbles;
    plaf::GameObject* content = nullptr;
    ActivityRemindRoot* root = nullptr;
};

TEST_F(ActivityReminder, CountsToTheStartTheReadyEndAndTheEndByMode) {
    CheckAt(20, 27, 10);
    // The mode picks the moment that is counted to: 0 before the start, 2 from the start to the
    // end of the preparation, 1 after that. At 20:27:10 the start at 20:30 is 2:50 away.
    EXPECT_EQ(root->funcType, 0);
    EXPECT_EQ(Shown(), "Dragon Hunt | Starts in: 02:50");
    CheckAt(20, 37, 0);
    EXPECT_EQ(root->funcType, 2);
    EXPECT_EQ(Shown(), "Dragon Hunt | Preparation ends in: 03:00") << "to the ready phase's end, not the activity's";
    CheckAt(20, 50, 0);
    EXPECT_EQ(root->funcType, 1);
    EXPECT_EQ(Shown(), "Dragon Hunt | Ends in: 10:00");

    // Past the end without another pick: the reminder clears itself and the hero's pick.
    At(21, 0, 1);
    // The hero's own check is not run here, so it is the reminder's update that notices the passed
    // end and clears itself.
    for (int i = 0; i < 3; ++i) Step(0.25);
    EXPECT_EQ(Shown(), "hidden");
    EXPECT_EQ(root->nCloseTimeStamp, 0u);
    EXPECT_EQ(::Hero::Instance().nPreviewActivityId(), 0u);
}

TEST_F(ActivityReminder, InTheWhiteTigerHallTheHeadOnlyPromptsAndCloses) {
    CheckAt(20, 27, 10);
    ASSERT_EQ(::Hero::Instance().nPreviewActivityId(), 39u);
    // The instance guid alone puts the hero inside the hall for this check, and the fixture's
    // TearDown clears it again.
    GameState::Instance().InstanceGuid = InstGUID::MakeInstGuid(19, 5, 1);
    root->OnClickHead();
    EXPECT_EQ(bubbles, (std::vector<std::string>{"Already inside"}));
    EXPECT_EQ(Shown(), "hidden");
    EXPECT_EQ(::Hero::Instance().nPreviewActivityId(), 0u);
    // At 20:28 the activity would still be due for a reminder, so this second check proves that
    // closing it lasts beyond the current display.
    CheckAt(20, 28, 0);
    EXPECT_EQ(Shown(), "hidden") << "closed: dropped from the hero's reminder list";
    ::Hero::Instance().actConfMgr(0);
}

TEST_F(ActivityGate, TheEntryButtonCountsDownToItsClosingTimeThenHides) {
    At(10, 0);
    plaf::GameObject* cell = plaf::GameObject::Create("entry");
    auto* slot = cell->AddComponent<ActivityEntryBtnItemSlot>();
    slot->lblRemainTime = plaf::Ref<plaf::Label>(plaf::GameObject::Create("remain", cell)->AddComponent<plaf::Label>());
    EXPECT_EQ(slot->nIndex, 0);
    // 65 seconds ahead is drawn with days, hours, minutes and seconds, as 00:00:01:05.
    slot->nCloseTimeStamp = static_cast<uint32_t>(kTen + 65);
    Step(0);
    EXPECT_EQ(slot->lblRemainTime.Get()->Text(), "00:00:01:05");
    // One second past the closing time of 10:01:05. The button then hides its whole cell and
    // zeroes the time stamp, so no countdown is left pending.
    At(10, 1, 6);
    Step(0.5);
    EXPECT_FALSE(cell->ActiveSelf());
    EXPECT_EQ(slot->nCloseTimeStamp, 0u);
}

} // namespace activitygatetest
