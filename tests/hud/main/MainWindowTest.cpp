// The main window on its built-in template: the chat strip, bars and the attribute table,
// the event table, the map's task panels, the party list and the buttons' refusals.
#include <gtest/gtest.h>

#include "app/AppGame.h"
#include "app/MPEventManager.h"
#include "control/GameState.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/MoreRowChecks.h"
#include "data/ObjectProperties.h"
#include "data/RegistryScope.h"
#include "data/TextKey.h"
#include "data/ServerDataCache.h"
#include "data/rows/MapRows.h"
#include "features/commerce/operating/OperatingClasses.h"
#include "features/quests/QuestWindowClasses.h"
#include "features/guild/GuildModule.h"
#include "features/guild/SiegeWarMgr.h"
#include "features/guild/records/Gang.h"
#include "features/guild/siege/SiegeWarTaskWindow.h"
#include "hud/main/MainViewClasses.h"
#include "platform/Clock.h"
#include "ui/WindowDump.h"
#include "ui/DumpReader.h"
#include "app/AppTime.h"
#include "buffer/NetBuffer.h"
#include "features/social/chat/ChatCache.h"
#include "hud/HudModule.h"
#include "features/activities/views/ActivityViewsModule.h"
#include "features/items/ItemsModule.h"
#include "features/social/chat/ChatClasses.h"
#include "hud/main/HudMainModule.h"
#include "hud/target/HudTargetModule.h"
#include "combat/CombatModule.h"
#include "combat/input/SkillGroupCtrl.h"
#include "combat/input/SkillGroupSlot.h"
#include "combat/model/SkillGroupSlotData.h"
#include "presentation/SoundGateScope.h"
#include "ui/UIItemGrid.h"
#include "hud/main/MainWindow.h"
#include "features/guild/Team.h"
#include "features/guild/team/TeamItemData.h"
#include "features/social/Social.h"
#include "features/social/lists/SocialListRecords.h"
#include "world/HeroHooks.h"
#include "hud/target/SecondHeadData.h"
#include "hud/target/SecondHeadForm.h"
#include "features/guild/guild/wupa_FactionStoreTitleSlot.h"
#include "features/trade/store/StoreForms.h"
#include "features/trade/store/wupa_BuyView.h"
#include "platform/ComponentFactory.h"
#include "platform/Audio.h"
#include "platform/ui/TextList.h"
#include "platform/ui/UiInput.h"
#include "ui/UiScript.h"
#include "ui/UiTestSupport.h"
#include "world/Hero.h"

namespace mainwindowtest {

namespace {

using U64 = ObjectProperties::UNIT64_PROPERTIES;
using PP = ObjectProperties::PLAYER_PROPERTIES;

// Opens the main window on its built-in template with database rows written in the test and checks
// what events, attributes, chat lines and clicks do to its widgets. The fixture installs the
// modules whose classes the template needs, loads the rows and prepares the hero and the chat
// cache, all before Open pushes the window. The siege tests build on it, set the server clock,
// feed battle infos to the siege manager and read the panels from a text dump of the window. Hero,
// game state, chat cache and siege manager are shared singletons, so the fixtures put them back
// after each test.
nlohmann::json Text(uint32_t id, const std::string& text) {
    const uint64_t key = textkey::Make(STRING_TEXT_TYPE::CLIENT_TEXT, id);
    return {{"stringID", key}, {"stringEN", text}, {"stringCN", text}, {"stringVN", text}};
}

// Holds the whole environment of the main window. Members are constructed before the constructor's
// body runs, so the database and the registry already exist when the modules are installed and the
// rows loaded.
class MainWindowTest : public uitest::UiTest {
protected:
    effecttest::SoundGateScope soundGate;  // the core's sounds reach the sound gate
    MainWindowTest() {
        HudModule::Install();
        HudMainModule::Install();
        ItemsModule::Install();      // the quick-potion view
        GuildModule::Install();  // the main window's player-kill switch
        ChatClasses::Register();      // the chat panel
        QuestWindowClasses::Register();  // the quest tracker
        ActivityViewsModule::Install();  // the activity tips cell
        OperatingClasses::Register();  // the main view's operating cells
        CombatModule::Install();     // the target frame's buff cells
        HudTargetModule::Install();  // and the frame
        mainviewtest::RegisterCarriedClasses();  // what the carried main view holds
        // The rows the tests rely on: client texts by id, the two potion lists, the siege timings
        // and skills, and the weekly battle. The text 400000405 is written with its full key
        // because it does not go through Text, which builds client text keys.
        morerows::LoadGenerated(db, {"system_tables.layout", "creatures.layout", "siege.layout"},
                                {{"string_text_list",
                                  {Text(7627, "Welcome to "), Text(13012, "Near"), Text(13016, "Team"), Text(13014, "System"), Text(10482, "no friends in a copy"), Text(3656, "no mount"),
                                   // the siege task row and notices
                                   Text(13513, "waiting"), Text(16050, "wait for the gate"), Text(404, "left:"),
                                   Text(16044, "attack"), Text(16045, "the gate"), Text(16046, "break it"),
                                   Text(16047, "defend"), Text(16048, "the stone"), Text(16049, "hold it"),
                                   Text(16070, "you attack"), Text(16071, "you defend"),
                                   {{"stringID", 400000405}, {"stringEN", "player offline"}, {"stringCN", "player offline"},
                                    {"stringVN", "player offline"}}}},
                                 // the quick-potion view's HP and MP lists (store key, value, types)
                                 {"GlobalValue", nlohmann::json::array({{{"Id", 67}, {"key", 4}, {"value", 12}, {"u32Vals", {2000, 2001}}},
                                                                        {{"Id", 68}, {"key", 5}, {"value", 13}, {"u32Vals", {2002}}},
                                                                        // the siege war: a battle of 30 + 5 minutes
                                                                        {{"Id", 136}, {"key", 39}, {"u32Vals", {120, 0, 0, 0, 0, 1800, 300}}},
                                                                        // the siege skills by post: 0 two, 1 one
                                                                        {{"Id", 238}, {"u32Vals", {0, 8001, 0, 8002, 1, 9000}}}})},
                                 // the siege battle's start
                                 {"GuildWar", nlohmann::json::array({{{"stageid", 5}, {"weekday", 0}, {"stagetime", "20:00"}}})}});
        // The hero is made anew before anything is set on it, and the social hook must be in place
        // before the first use of social() below, or the ignore list would have no object to live
        // in.
        Hero::ResetInstanceForTests();
        GameState::NewInstance();
        GameState::Instance().MapName = std::string("Lorencia");
        // The hero ignores one player.
        HeroHooks::Get().MakeSocial = [](Hero&) { return std::make_shared<Social>(); };
        Hero::Instance().social()->m_ignoreList[ignored] = std::make_shared<IgnoreInfo>();
        // Three nearby lines already in the chat cache.
        ServerDataCache::Instance()._chatCache = std::make_shared<ChatCache>();
        // One line more than the strip takes over from the cache, so the first test can see that
        // old1 is left out.
        for (const char* text : {"old1", "old2", "old3"}) {
            ChatDef::ChatSender ann;
            ann.guid = ObjGUID(5);
            ann.name = "Ann";
            ChatCache::Instance()->AddChatCache(ChatDef::ChannelType::tSpeak, ann, text, nullptr);
        }
    }
    // The modules go in the reverse order of their installation. The hero is reset next, and then
    // the hook that made its social data is cleared, so that no later test inherits either.
    ~MainWindowTest() override {
        HudTargetModule::Uninstall();
        CombatModule::Uninstall();
        ActivityViewsModule::Uninstall();
        GuildModule::Uninstall();
        ItemsModule::Uninstall();
        HudMainModule::Uninstall();
        HudModule::Uninstall();
        Hero::ResetInstanceForTests();
        HeroHooks::Get().MakeSocial = nullptr;
        GameState::NewInstance();
        ServerDataCache::Instance()._chatCache.reset();
    }

    MainWindow* Open() {
        CodeShare::Form* form = Push("MainWindow");
        Step();
        auto* window = dynamic_cast<MainWindow*>(form);
        // The expectation is not a fatal one because a fatal assertion cannot be used in a
        // function that returns a value. Callers that go on after a failed push therefore hold a
        // null pointer; the lambda gathers the log as the failure message.
        EXPECT_NE(window, nullptr) << [&] {
            std::string lines;
            for (const auto& e : log.Entries()) lines += e.text + "\n";
            return lines;
        }();
        EXPECT_EQ(MainWindow::Instance(), window);
        return window;
    }
    std::vector<std::string> Strip(MainWindow* w) const { return w->mTextList->Lines(); }
    // Reads the object's own flag, not its parents', so a widget can count as shown while the
    // window around it is inactive.
    static bool Shown(const plaf::Ref<plaf::GameObject>& o) { return o && o->ActiveSelf(); }
    void SetHero64(U64 cell, int64_t value) { Hero::Instance().SetS64Value(static_cast<uint32_t>(cell), value); }
    // A change notice carries the flat attribute index, with the 64-bit block's start added, while
    // SetHero64 takes the bare cell. Passing the bare cell to myOnAttrDataChanged would name
    // another attribute.
    static uint32_t Attr(U64 cell) { return ObjectProperty::OBJECT_VALUE64_START + static_cast<uint32_t>(cell); }

    RegistryScope registry;
    DataManager data;
    DBMgr db;
    ObjGUID ignored{77};
};

TEST_F(MainWindowTest, ChatStripKeepsTheLastFiveAndRebuildsOnceASecond) {
    MainWindow* w = Open();
    const std::string ann = "[CAC7EB][Near][-] [url= SID : 0 TID : 0 UID : 5][CAC7EB]Ann:[-][/url][CAC7EB]";
    EXPECT_EQ(Strip(w), (std::vector<std::string>{ann + "old2[-]", ann + "old3[-]", "[6091f6]Welcome to Lorencia"}))
        << "the last two cached lines, then the map line";

    // Six lines against a cache of five: line1 is pushed out, so line2 comes first once the strip
    // is redrawn.
    for (int i = 1; i <= 6; ++i) {
        w->ShowChatMessage(1, "", ObjGUID(), "line" + std::to_string(i), 0, 0);
        Step(2);  // six lines within 0.4 s
    }
    ASSERT_EQ(w->m_chatCache.size(), 5u);
    EXPECT_EQ(Strip(w).back(), "[6091f6]Welcome to Lorencia") << "not redrawn before a second has gathered";
    // Together with the nearly 0.4 s of the loop this passes the one second that the redraw waits
    // for, and the changed flag is clear afterwards.
    StepSeconds(0.7);
    const std::vector<std::string> strip = Strip(w);
    ASSERT_EQ(strip.size(), 5u) << "the open lines are replaced";
    EXPECT_EQ(strip.front(), "[CAC7EB][Near][-] [CAC7EB]line2[-]");
    EXPECT_EQ(strip.back(), "[CAC7EB][Near][-] [CAC7EB]line6[-]");
    EXPECT_FALSE(w->m_chatCacheChanged);
}

TEST_F(MainWindowTest, ChatLineFormsBySender) {
    MainWindow* w = Open();
    // One chat message and the line it must become. The id becomes the link target, and an empty
    // expected line means that the message is dropped.
    struct Case {
        const char* what;
        int32_t channel;
        const char* sender;
        uint64_t id;
        const char* msg;
        uint32_t vip;
        const char* line;  // "" for none
    };
    const Case cases[] = {
        // Channel 2's tag "[64C9FB][Team][-] " and colour "[64C9FB]"; channel 6's "[FB1E00]".
        {"no sender", 2, "", 0, "hi", 0, "[64C9FB][Team][-] [64C9FB]hi[-]"},
        {"plain sender", 2, "Ann", 5, "hi", 0, "[64C9FB][Team][-] [url=5][64C9FB]Ann[-][/url][64C9FB]hi[-]"},
        {"vip sender", 2, "Ann", 5, "hi", 3, "[64C9FB][Team][-]  [es:vip_icon_3][url=5][64C9FB]Ann[-][/url][64C9FB]hi[-]"},
        {"a GM shows no vip colour", 2, "GMBob", 6, "hi", 3, "[64C9FB][Team][-] [url=6][64C9FB]GMBob[-][/url][64C9FB]hi[-]"},
        {"server channel replacement", 6, "", 0, "Can't Find Player!", 0, "[FB1E00][System][-] [FB1E00]player offline[-]"},
        {"other channels keep the text", 2, "", 0, "Can't Find Player!", 0, "[64C9FB][Team][-] [64C9FB]Can't Find Player![-]"},
        {"a name cannot close the link", 2, "x[/url]y", 9, "m", 0,
         "[64C9FB][Team][-] [url=9][64C9FB]x[[]/url]y[-][/url][64C9FB]m[-]"},
        {"ignored sender", 2, "Spam", 77, "buy", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty cache, so the size check sees this message alone and
        // entry 0 is its line. The ignored sender has id 77, the one the fixture put on the hero's
        // ignore list.
        w->m_chatCache.clear();
        w->ShowChatMessage(c.channel, c.sender, ObjGUID(c.id), c.msg, c.vip, 0);
        if (*c.line == 0) {
            EXPECT_TRUE(w->m_chatCache.empty());
        } else {
            ASSERT_EQ(w->m_chatCache.size(), 1u);
            EXPECT_EQ(w->m_chatCache[0], c.line);
        }
    }
}

TEST_F(MainWindowTest, AttributeTableUpdatesBarsOnlyWhileActive) {
    MainWindow* w = Open();
    // A 64-bit HP beyond 32 bits with a maximum of 0: a full bar and the raw numbers.
    SetHero64(U64::UNIT64_FIELD_HP, 5000000000LL);
    // With a maximum of 0 there is no ratio to compute, and the bar must read 1. The HP of
    // 5000000000 is more than an unsigned 32-bit number can hold (4294967295), so a narrowing on
    // the way to the label would show.
    SetHero64(U64::UNIT64_FIELD_HP_MAX, 0);
    w->myOnAttrDataChanged(Attr(U64::UNIT64_FIELD_HP));
    EXPECT_FLOAT_EQ(w->hpSlider->Value(), 1.0f);
    EXPECT_EQ(w->hpLbl->Text(), "5000000000 / 0");

    SetHero64(U64::UNIT64_FIELD_AG, 25);
    SetHero64(U64::UNIT64_FIELD_AG_MAX, 100);
    // The notice names the maximum, not the value, and still refreshes both slider and label: 25
    // of 100 gives 0.25.
    w->myOnAttrDataChanged(Attr(U64::UNIT64_FIELD_AG_MAX));
    EXPECT_FLOAT_EQ(w->agSlider->Value(), 0.25f);
    EXPECT_EQ(w->agLabel->Text(), "25 / 100");

    // Inactive: attributes are ignored, events still handled.
    w->GetGameObject()->SetActive(false);
    SetHero64(U64::UNIT64_FIELD_AG, 50);
    // The hero already holds 50, so the label's old 25 shows that the window skipped the notice,
    // not that the value was missing.
    w->myOnAttrDataChanged(Attr(U64::UNIT64_FIELD_AG));
    EXPECT_EQ(w->agLabel->Text(), "25 / 100");
    w->OnMPEventHandler(MPEventArgs(MPETypes::NEW_MAIL_TIPS));
    EXPECT_TRUE(Shown(w->emailFrame));

    // Experience with a requirement of 0 reads full.
    w->GetGameObject()->SetActive(true);
    w->RefreshExpBar();
    EXPECT_FLOAT_EQ(w->expSlider->Value(), 1.0f);
    EXPECT_EQ(w->lblexp->Text(), "0/0");
}

// With SD at 0 every AG or SD change plays the warning voice; other attributes and a
// non-zero SD do not.
TEST_F(MainWindowTest, ShieldAtZeroPlaysTheWarningOnEveryAgOrSdChange) {
    AppGame* app = plaf::GameObject::Create("AppRoot")->AddComponent<AppGame>();
    app->StartAudio();
    MainWindow* w = Open();
    auto warnings = [] {
        int n = 0;
        // The comparison adds 1 for each recorded play of the warning voice, so other sounds
        // played in the same round do not count.
        for (const plaf::AudioPlay& play : plaf::Audio::Instance().Plays()) n += play.name == "voice_audio534";
        return n;
    };
    // The cell whose change is announced, the shield value at that moment and the number of
    // warnings expected for each notice.
    struct Case {
        U64 cell;
        int64_t sd;
        int plays;
    };
    for (const Case& c : {Case{U64::UNIT64_FIELD_AG, 0, 1}, Case{U64::UNIT64_FIELD_SD, 0, 1}, Case{U64::UNIT64_FIELD_SD_MAX, 0, 1},
                          Case{U64::UNIT64_FIELD_HP, 0, 0}, Case{U64::UNIT64_FIELD_AG, 5, 0}}) {
        plaf::Audio::Instance().ClearPlays();
        SetHero64(U64::UNIT64_FIELD_SD, c.sd);
        // The same notice is sent twice on purpose: a warning that played once and then kept quiet
        // would give 1 where the check wants 2.
        w->myOnAttrDataChanged(Attr(c.cell));
        w->myOnAttrDataChanged(Attr(c.cell));
        EXPECT_EQ(warnings(), 2 * c.plays) << static_cast<int>(c.cell) << " sd " << c.sd;
    }
}

TEST_F(MainWindowTest, TaskPanelByRefreshValueAndMapType) {
    MainWindow* w = Open();
    // Lists the active children of the panel table and then those of the tab row, by name. A
    // correct switch therefore leaves two names, one panel and its tab, and any panel left on by
    // mistake shows up as an extra name.
    auto shownPanels = [&] {
        std::vector<std::string> names;
        plaf::GameObject* table = w->m_smallTable.Get();
        for (size_t i = 0; i < table->ChildCount(); ++i)
            if (table->Child(i)->ActiveSelf()) names.push_back(table->Child(i)->Name());
        plaf::GameObject* tabs = w->RoleTaskBtn->Parent();
        for (size_t i = 0; i < tabs->ChildCount(); ++i)
            if (tabs->Child(i)->ActiveSelf()) names.push_back(tabs->Child(i)->Name());
        return names;
    };
    w->OnMPEventHandler(MPEventArgs(MPETypes::MainWindowRefreshTask, 0, {std::any(2u)}));
    EXPECT_EQ(shownPanels(), (std::vector<std::string>{"m_spiderHatachView", "m_spiderHatachBtn"}));
    // The value 7 has no panel of its own here and brings back the normal task panel. The values
    // are passed as unsigned because std::any keeps the exact type.
    w->OnMPEventHandler(MPEventArgs(MPETypes::MainWindowRefreshTask, 0, {std::any(7u)}));
    EXPECT_EQ(shownPanels(), (std::vector<std::string>{"taskWindow", "RoleTaskBtn"}));

    MapInfo world;
    world.type = 1;
    GameState::Instance().MapInfo = &world;
    GameState::Instance().InstanceGuid = InstGUID::MakeInstGuid(1, 54, 1);
    ASSERT_TRUE(Shown(w->TeamObj));
    // With the argument 0 the panel comes from the current map, here a world map of type 1 in an
    // instance made with 54, and the team object, visible until now, is hidden along with the
    // switch.
    w->ResetCurrMapTaskBar(0);
    EXPECT_EQ(shownPanels(), (std::vector<std::string>{"m_ancientBattleFieldView", "m_ancientBattleFieldBtn"}));
    EXPECT_FALSE(Shown(w->TeamObj));
    GameState::Instance().MapInfo = nullptr;
}

// ---- the siege war's panels

// The server clock at a Unix time (the device's time zone is UTC).
void SiegeAt(int64_t unixSeconds) {
    // The fake clock takes milliseconds. AppTime is reset after the clock is set, so that the
    // server time starts from the new moment.
    plaf::Clock::SetFakeWallClockMs(unixSeconds * 1000);
    AppTime::Reset();
}

// A battle info with the guild `defender` defending; not held open.
void SiegeBattleInfo(uint32_t defender) {
    // The buffer has no field names, so the order and the width of the writes are the format: a
    // bool, three 32-bit numbers with the defender first, and a bool. A plain 0 in place of
    // uint32_t{0} would be written as another type.
    NetBuffer info;
    info.Write(false);
    info.Write(defender);
    info.Write(uint32_t{0});
    info.Write(uint32_t{0});
    info.Write(false);
    SiegeWarMgr::Instance().HandleBattleInfo(info);
}

constexpr uint32_t kOwnGuild = 500;
constexpr int64_t kSaturdayNoon = 1798286400;    // 2026-12-26 12:00
constexpr int64_t kSundayBattle = 1798402200;    // 2026-12-27 20:10
constexpr int64_t kSundayBefore = 1798401480;    // 2026-12-27 19:58

// Adds a guild to the hero and helpers that prepare the siege manager and read the siege panels.
// The guild id must match the defender or the sign-up entry for the manager to count the hero's
// guild as a side.
class SiegePanelTest : public MainWindowTest {
protected:
    SiegePanelTest() {
        Hero::Instance().m_gang = std::make_unique<Gang>();
        Hero::Instance().m_gang->m_selfGangId(kOwnGuild);
    }
    ~SiegePanelTest() override { SiegeWarMgr::Instance().Reset(); }
    // The manager made now, in the battle, with the own guild signed up against guild 600.
    static SiegeWarMgr& Made() {
        SiegeWarMgr& siege = SiegeWarMgr::Instance();
        // The manager outlives each test, so what an earlier one left is dropped first. Init runs
        // next, and the status, the old guild and the sign-up are set after it so that Init cannot
        // overwrite them.
        siege.Reset();
        siege.Init();
        siege.m_status = SiegeWarMgr::ActvtStatus::Playing;
        siege.m_oldGuild = 600;
        siege.m_oldGuildName = "Lions";
        auto own = std::make_shared<SiegeWarJoinFormSlotData>();
        own->guild = kOwnGuild;
        siege.dataList.Set(kOwnGuild, own);
        return siege;
    }
    // The main window's task panels in the dump the script writes.
    static std::string Panels(const std::string& script = "dump\n") {
        // Runs the script, takes the main window's part of the dump and cuts out the block named
        // side. A test passes its own script when time has to pass before the dump.
        return dumpreader::Block(dumpreader::Window(dumpreader::RunScript(script), "MainWindow"), "side");
    }
    static std::string Row(const std::string& script = "dump\n") {
        return dumpreader::Block(Panels(script), "siegeWarTaskWindow");
    }
};

// The siege war manager switches the task panels at each battle info by today's battle on the
// server clock, also for a manager made the day before; the battle's end gives the normal
// panel back.
TEST_F(SiegePanelTest, TheSiegeTaskPanelFollowsTodaysBattleAndGivesWayAtItsEnd) {
    MainWindow* w = Open();
    SiegeAt(kSaturdayNoon);
    SiegeWarMgr& siege = Made();  // made on Saturday
    SiegeAt(kSundayBattle);
    // The info arrives twice, so the panel switch must also hold when it is repeated.
    SiegeBattleInfo(600);
    SiegeBattleInfo(600);
    const std::string battle = Panels();
    EXPECT_TRUE(dumpreader::Listed(battle, "siegeWarTaskWindow")) << battle;
    EXPECT_TRUE(dumpreader::Listed(battle, "SiegeWarTaskBtn"));
    EXPECT_FALSE(dumpreader::Listed(battle, "taskWindow"));
    EXPECT_FALSE(dumpreader::Listed(battle, "RoleTaskBtn"));
    EXPECT_EQ(siege.LeftView, 2u);

    // The battle row starts at 20:00, and the opening of 300 s and the fight of 1800 s make 35
    // minutes. 20:10 plus 26 minutes is therefore one minute too late, and the next info must give
    // the normal panel back.
    SiegeAt(kSundayBattle + 26 * 60);  // 20:36, past the end at 20:35
    SiegeBattleInfo(600);
    EXPECT_EQ(siege.LeftView, 1u);
    const std::string after = Panels();
    EXPECT_TRUE(dumpreader::Listed(after, "taskWindow")) << after;
    EXPECT_TRUE(dumpreader::Listed(after, "RoleTaskBtn"));
    EXPECT_FALSE(dumpreader::Listed(after, "siegeWarTaskWindow"));
    EXPECT_FALSE(dumpreader::Listed(after, "SiegeWarTaskBtn"));
    ASSERT_NE(w, nullptr);
}

// The own guild's row: the waiting texts and the rest of the opening phase, then the side's
// texts and the rest of the battle; a stage other than the battle gives the normal panel back
// in the next frame.
TEST_F(SiegePanelTest, TheTaskRowCountsDownTheOpeningThenTheBattle) {
    MainWindow* w = Open();
    SiegeAt(kSundayBefore);
    SiegeWarMgr& siege = Made();
    // Guild 600 defends and the own guild 500 has signed up, which makes the own side the attacker
    // and sets siegeWarAttacker to 1.
    SiegeBattleInfo(600);  // the own guild attacks
    Step();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(siege.siegeWarAttacker, 1u);
    const std::string waiting = Row();
    EXPECT_EQ(dumpreader::LabelText(waiting, "taskHintLab"), "waiting") << waiting;
    EXPECT_EQ(dumpreader::LabelText(waiting, "targetLab"), "");
    EXPECT_EQ(dumpreader::LabelText(waiting, "targetHintLab"), "wait for the gate");
    EXPECT_EQ(dumpreader::LabelText(waiting, "surplusLab"), "left:");
    // From 19:58:00 to the end of the opening at 20:05:00 is 7 minutes; the frame that has passed
    // since takes the whole seconds down to 6:59. Minutes and seconds are joined to the hour
    // without a leading zero on the minutes.
    EXPECT_EQ(dumpreader::LabelText(waiting, "timeLab"), "0:6:59") << "to 20:05:00, a frame after 19:58";

    SiegeAt(kSundayBefore + 7 * 60);  // 20:05
    // The clock was moved by hand, so a short wait lets the panel run a frame and take up the new
    // phase before the dump.
    const std::string attacking = Row("wait 0.03\ndump\n");
    EXPECT_EQ(dumpreader::LabelText(attacking, "taskHintLab"), "attack") << attacking;
    EXPECT_EQ(dumpreader::LabelText(attacking, "targetLab"), "the gate");
    EXPECT_EQ(dumpreader::LabelText(attacking, "targetHintLab"), "break it");
    EXPECT_EQ(dumpreader::LabelText(attacking, "timeLab"), "0:29:59") << "to 20:35, a frame after 20:05";
    // The 30 minutes are 1800 s; less 61.5 s and the short wait before, about 1738.5 s remain,
    // which is 28:58 in whole seconds.
    EXPECT_EQ(dumpreader::LabelText(Row("wait 61.5\ndump\n"), "timeLab"), "0:28:58");

    // A defending row shows the defender's texts.
    siege.m_oldGuild = kOwnGuild;
    // The own guild now defends, so its sign-up as an attacker is removed before the new info
    // arrives; otherwise it would stand on both sides.
    siege.dataList.Clear();
    SiegeBattleInfo(kOwnGuild);
    const std::string defending = Row("wait 0.03\ndump\n");
    EXPECT_EQ(dumpreader::LabelText(defending, "taskHintLab"), "defend") << defending;
    EXPECT_EQ(dumpreader::LabelText(defending, "targetLab"), "the stone");
    EXPECT_EQ(dumpreader::LabelText(defending, "targetHintLab"), "hold it");

    // No battle info follows this change: the panel itself must notice the stopped stage in its
    // next frame and give way.
    siege.m_status = SiegeWarMgr::ActvtStatus::Stop;
    const std::string stopped = Panels("wait 0.03\ndump\n");
    EXPECT_TRUE(dumpreader::Listed(stopped, "taskWindow")) << "the next frame\n" << stopped;
    EXPECT_FALSE(dumpreader::Listed(stopped, "siegeWarTaskWindow"));
}

// The post's skills fill the row at the first four battle infos of a run only.
TEST_F(SiegePanelTest, TheSkillRowIsFilledAtMostFourTimes) {
    Open();
    SiegeAt(kSundayBefore);
    SiegeWarMgr& siege = Made();
    // Reads the spell ids from the skill list's data, not from its cells. A missing panel or list
    // gives an empty result, which fails the comparison instead of crashing the test.
    auto shownSkills = [] {
        std::vector<uint32_t> spells;
        SiegeWarTaskWindow* panel = SiegeWarTaskWindow::Instance();
        CodeShare::UIItemDataList* list = panel && panel->jobSkillList ? panel->jobSkillList->DataProvider() : nullptr;
        if (list)
            for (const auto& record : *list) spells.push_back(std::dynamic_pointer_cast<SkillGroupSlotData>(record)->spellId);
        return spells;
    };
    for (int info = 0; info < 4; ++info) SiegeBattleInfo(600);
    // The skill row of the global values is a list of pairs, post then spell: 0 with 8001, 0 with
    // 8002 and 1 with 9000. The hero's post is 0 at first, so the first two spells fill the row.
    EXPECT_EQ(shownSkills(), (std::vector<uint32_t>{8001, 8002}));
    Hero::Instance().m_gang->m_selfGangTitle = 1;
    siege.RefreshJobSkill();  // the post's skills changed
    // Proves that the manager's own list did change to the spell of post 1; without this check, an
    // unchanged row below could simply mean that there was nothing new to show.
    ASSERT_EQ(siege.jobSkillList, std::vector<uint32_t>{9000});
    SiegeBattleInfo(600);
    EXPECT_EQ(shownSkills(), (std::vector<uint32_t>{8001, 8002})) << "the fifth info leaves the row";
}

// The occupation bar follows the manager's time and closes at 0; the switch notice names the
// side and closes after three seconds.
TEST_F(SiegePanelTest, TheOccupationBarAndTheSwitchNotice) {
    Open();
    SiegeWarMgr& siege = SiegeWarMgr::Instance();
    siege.Reset();
    siege.occupyTime = 120;
    // 30 of the 120 s are left, so the bar is filled to 30 / 120 = 0.25.
    siege.OccupyPro(30);
    const std::string occupied = dumpreader::Window(dumpreader::RunScript("wait 0.03\ndump\n"), "SiegeWarOccupyView");
    EXPECT_NE(dumpreader::Tag(occupied, "bar").find(" fill=0.25"), std::string::npos) << occupied;
    EXPECT_TRUE(dumpreader::Listed(occupied, "root"));
    siege.OccupyPro(0);
    // An empty block means that the window is no longer in the dump.
    EXPECT_EQ(dumpreader::Window(dumpreader::RunScript("wait 0.07\ndump\n"), "SiegeWarOccupyView"), "") << "closed at 0";

    // The argument is the side: 1 gives the attacker's notice and 0, further down, the defender's.
    // It is passed as int32_t because the form reads it back from a std::any.
    ASSERT_NE(Push("SiegeWarSwitchView", std::make_shared<CodeShare::FormParamter>(int32_t{1})), nullptr);
    // At 2.8 s the notice must still be there; the further 0.4 s makes 3.2 s, past its three
    // seconds.
    const std::string notice = dumpreader::Window(dumpreader::RunScript("wait 2.8\ndump\n"), "SiegeWarSwitchView");
    EXPECT_EQ(dumpreader::LabelText(notice, "hint"), "you attack") << notice;
    EXPECT_EQ(dumpreader::Window(dumpreader::RunScript("wait 0.4\ndump\n"), "SiegeWarSwitchView"), "") << "closed after 3 s";
    ASSERT_NE(Push("SiegeWarSwitchView", std::make_shared<CodeShare::FormParamter>(int32_t{0})), nullptr);
    EXPECT_EQ(dumpreader::LabelText(dumpreader::Window(dumpreader::RunScript("wait 0.03\ndump\n"), "SiegeWarSwitchView"), "hint"),
              "you defend");
}

TEST_F(MainWindowTest, PartyListPutsTheLeaderFirst) {
    Team team;
    for (const auto& [id, name] : std::vector<std::pair<uint64_t, const char*>>{{1, "Ann"}, {2, "Lead"}, {3, "Cid"}}) {
        auto member = std::make_shared<wupa_TeamMemberData>();
        member->objGUID = ObjGUID(id);
        member->name = name;
        team.m_newMembers[member->objGUID] = member;
    }
    // A member without data must neither crash the list nor take a number, so three rows are
    // expected from four entries.
    team.m_newMembers[ObjGUID(4)] = nullptr;
    team.m_leaderGuid = ObjGUID(2);
    // The team is set before the window opens, so the list is filled by the opening itself and
    // needs no team event.
    Hero::Instance().m_Team = &team;
    MainWindow* w = Open();
    std::vector<std::string> rows;
    for (const auto& record : w->m_MyTeamMemberDataList) {
        auto item = std::dynamic_pointer_cast<TeamItemData>(record);
        rows.push_back(std::to_string(item->num) + " " + item->memberData->name);
    }
    // The leader moves from second place to the front, the others keep their order, and the
    // numbers are given after the sorting.
    EXPECT_EQ(rows, (std::vector<std::string>{"1 Lead", "2 Ann", "3 Cid"}));
    // Team is a local object, so the hero must let go of it before the test ends. The event that
    // follows checks that a hero without a team empties the list.
    Hero::Instance().m_Team = nullptr;
    w->OnMPEventHandler(MPEventArgs(MPETypes::TEAM_UPDATE));
    EXPECT_TRUE(w->m_MyTeamMemberDataList.empty());
}

TEST_F(MainWindowTest, FriendsButtonInARedFortressCopyWaitsForReady) {
    MainWindow* w = Open();
    MapInfo fortress;
    fortress.type = 5;
    GameState::Instance().MapInfo = &fortress;
    // The event's value is the copy's phase: at 0 the friends window is refused with a prompt, and
    // at 1 the limit is lifted. The limit also needs the current map to be of type 5, which is why
    // the map is set first.
    w->OnMPEventHandler(MPEventArgs(MPETypes::GAME_COPY_PHASE_REFRESH, 0, {std::any(int32_t{0})}));
    w->OnClickOpenFriendWindow();
    EXPECT_TRUE(log.Contains("prompt: no friends in a copy"));
    w->OnMPEventHandler(MPEventArgs(MPETypes::GAME_COPY_PHASE_REFRESH, 0, {std::any(int32_t{1})}));
    EXPECT_FALSE(w->ShowFriendFormLimit());
    GameState::Instance().MapInfo = nullptr;

    // The mount button without a mount shown refuses and sends nothing.
    Hero::Instance().SetS32Value(static_cast<uint32_t>(PP::PLAYER_FIELD_DISP_MOUNT), 0);
    w->OnClickMount();
    EXPECT_TRUE(log.Contains("prompt: no mount"));
    // The refusal must not start the cool-down, so the time of the last ride request stays 0.
    EXPECT_EQ(w->m_lastChangeMountRideTime, 0);
}

TEST_F(MainWindowTest, HideOtherPlayersAlwaysHidesFirstAfterAnOpen) {
    MainWindow* w = Open();
    w->OnClickHideOtherPlayer();
    // After an opening, the flag and the two buttons are set so that the first click takes the
    // hiding path; it leaves the flag false and swaps hiddenBtn for hiddenBtnT, and the second
    // click swaps them back.
    EXPECT_FALSE(w->IsHideOtherPlayer);
    EXPECT_FALSE(Shown(w->hiddenBtn));
    EXPECT_TRUE(Shown(w->hiddenBtnT));
    w->OnClickHideOtherPlayer();
    EXPECT_TRUE(Shown(w->hiddenBtn));
    EXPECT_FALSE(Shown(w->hiddenBtnT));
}

} // namespace

namespace {

// The target frame rides in the main window's template, both blocks hidden until a target.
TEST_F(MainWindowTest, TheTemplateCarriesTheTargetFrame) {
    MainWindow* window = Open();
    ASSERT_NE(window, nullptr);
    SecondHeadForm* frame = SecondHeadForm::Instance();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetGameObject()->Parent(), window->GetGameObject());
    ASSERT_TRUE(frame->mBoss.Get() && frame->mOther.Get());
    ASSERT_TRUE(frame->playerDebuffGrid.Get() && frame->bossDebuffGrid.Get());
    // The two blocks share one type and differ in the widgets that the template binds: the
    // creature block has the element mark, the player block the realm mark, so code that uses
    // either must allow for a null reference.
    EXPECT_NE(frame->mBoss->ElementIcon.Get(), nullptr) << "the creature block has the element mark";
    EXPECT_EQ(frame->mOther->ElementIcon.Get(), nullptr);
    EXPECT_NE(frame->mOther->Class.Get(), nullptr) << "the player block the realm mark";
    EXPECT_TRUE(frame->mBoss->m_bIsBoss);
    EXPECT_FALSE(frame->mBoss->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(frame->mOther->GetGameObject()->ActiveSelf());
    EXPECT_EQ(frame->GetLocatableController(), nullptr);
}

TEST_F(MainWindowTest, TheTemplateCarriesTheSkillBarRefilledByTheSpellEvents) {
    MainWindow* window = Open();
    ASSERT_NE(window, nullptr);
    SkillGroupCtrl* bar = window->mSkillGroupCtrl.Get();
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->mGrid.Get(), nullptr);
    for (MPETypes event : {MPETypes::SKILL_UPGRADE_, MPETypes::EVENT_EQUIP_UPDATE, MPETypes::SKILL_UPGRADE}) {
        // Each event gets a spell id of its own, so a bar that missed one event would still show
        // the id of the event before and fail.
        const uint32_t spell = 4000 + static_cast<uint32_t>(event);
        Hero::Instance().mSpellPCSlot[3] = spell;
        window->OnMPEventHandler(MPEventArgs(event));
        ASSERT_EQ(bar->Records().size(), 10u);
        // Slot 3 of the hero lands in record 2: the hero's slots are one ahead of the bar's
        // records, and cell 2 of the grid shows the same record.
        EXPECT_EQ(std::dynamic_pointer_cast<SkillGroupSlotData>(bar->Records()[2])->spellId, spell);
        auto* cell = dynamic_cast<SkillGroupSlot*>(bar->mGrid->GetUIItemSlot(2));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->mSpellId, spell);
        EXPECT_TRUE(cell->GetGameObject()->ActiveSelf());
        EXPECT_NE(cell->mIcon.Get(), nullptr) << "the template binds the cell's widgets";
        EXPECT_NE(cell->equip.Get(), nullptr);
    }
    // The template binds the touch: a press blocks the hero's moves until its release.
    plaf::GameObject* cell = bar->mGrid->GetUIItemSlot(2)->GetGameObject();
    // Press and release are sent separately because the state between them matters: the move block
    // must hold while the finger is down and end with the release.
    plaf::UiInput::BeginPress(cell);
    EXPECT_TRUE(Hero::Instance().IsOutOfMove());
    plaf::UiInput::EndPress(cell, 0.1f);
    EXPECT_FALSE(Hero::Instance().IsOutOfMove());
}

// A side of the quick-potion view without a potion in the bag opens the store of its potions
// instead of an empty list: "qir_StoreView" asked for the key and value of the side's global
// list as its cell indices and for the list's type ids.
// The chat button slides the chat panel in every time, also after the panel's own close
// button has hidden it.
TEST_F(MainWindowTest, TheChatButtonOpensThePanelAgainAfterItsCloseButton) {
    ASSERT_NE(Open(), nullptr);
    auto panelShown = [] {
        plaf::GameObject* panel = CodeShare::UiScript::Resolve("MainWindow/chatPanel");
        // Checks the parents as well, so a panel whose own flag is on inside a hidden window does
        // not count as shown.
        return panel && panel->ActiveInHierarchy();
    };
    // One round would pass even if the button merely toggled a remembered state; the second shows
    // that the panel's own close button does not leave the chat button out of step.
    for (int round = 0; round < 2; ++round) {
        CodeShare::UiScript script(CodeShare::UiScript::SteppedClock());
        ASSERT_TRUE(script.RunText("click MainWindow/actions/chatPanel\nwait 0.3\n")) << script.Error();
        EXPECT_TRUE(panelShown()) << "round " << round;
        ASSERT_TRUE(script.RunText("click MainWindow/chatPanel/close\nwait 0.3\n")) << script.Error();
        EXPECT_FALSE(panelShown()) << "round " << round;
    }
}

TEST_F(MainWindowTest, AnEmptyQuickPotionSideOpensTheStoreOfItsPotions) {
    StoreForms::Register();  // the store's buy view
    wupa_FactionStoreTitleSlot::Register(plaf::ComponentFactory::Instance());  // its store-type cell
    ASSERT_NE(Open(), nullptr);
    struct Case {
        const char* button;
        uint32_t key, value;
        std::vector<uint32_t> types;
    };
    // The expected numbers come from the fixture's global values: row 67 has key 4, value 12 and
    // the types 2000 and 2001, row 68 has key 5, value 13 and the type 2002.
    for (const Case& c : {Case{"MainWindow/potions/hp/open", 4, 12, {2000, 2001}}, Case{"MainWindow/potions/mp/open", 5, 13, {2002}}}) {
        CodeShare::UiScript script(CodeShare::UiScript::SteppedClock());
        ASSERT_TRUE(script.RunText("click " + std::string(c.button) + "\nwait-window qir_StoreView 1\n")) << script.Error();
        wupa_BuyView* store = nullptr;
        // Walks the open forms and skips empty and closed entries, so the store of the round
        // before cannot be taken for the new one.
        for (CodeShare::Form* form : Main().Entries())
            if (form && !form->IsClosed() && form->GetGameObject()->Name() == "qir_StoreView")
                store = dynamic_cast<wupa_BuyView*>(form);
        ASSERT_NE(store, nullptr) << c.button;
        EXPECT_EQ(store->mSelectSellType, c.key) << c.button;
        EXPECT_EQ(store->mSelectSubType, c.value) << c.button;
        EXPECT_EQ(store->mSelectItemId, 0u) << c.button;
        EXPECT_EQ(store->m_mSelectItemIdList, c.types) << c.button;
        // The store is closed and a frame is run before the next case, so that the mana side has
        // to open a store of its own.
        store->SafeClose();
        Step();
    }
}

} // namespace

} // namespace mainwindowtest
