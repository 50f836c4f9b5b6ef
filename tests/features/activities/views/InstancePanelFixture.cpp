// The instance panels' scene (InstancePanelFixture.h): its tables, the UI root with the
// activity views' module, the panel as the HUD builds it, the peer connection.
#include "InstancePanelFixture.h"
#include "features/activities/views/ActivityViewsModule.h"
#include "features/commerce/operating/OperatingClasses.h"
#include "app/TextHooks.h"
#include "data/TextKey.h"
#include "platform/Audio.h"
#include "platform/BuiltInArchive.h"
#include "platform/Layers.h"
#include "platform/ui/Panel.h"
#include "ui/UiClasses.h"
#include "ui/UiModule.h"
#include "ui/UiRootSetUp.h"
#include "ui/ports/HeroControllerPort.h"
#include "world/HeroHooks.h"
#include "data/DataManager.h"
#include "features/items/ItemTestTables.h"

namespace instancepaneltest {

// Builds the scene that the instance panel tests share: generated tables and texts, the UI root
// with the views' classes, the panel's object tree, and a hero on a map. AddTables supplies the
// data, SetUp brings up the UI on top of the base fixture and calls MakePanel last, and TearDown
// takes it down again. Tests then move the clock with Countdown, shape the hero with HeroAt, or
// reach a scripted server with Connect. Much of the state sits in process-wide singletons and
// hooks, so what SetUp or HeroAt installs there must be undone in TearDown or it reaches the next
// test.
void InstancePanel::AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables, json& texts) {
    layouts.push_back("maps.layout");
    layouts.push_back("activity_hall.layout");
    // Zuvuz Uvavor: three bands per career from 1, 50 and 100; 10 points a kill; reward
    // ranks up to 5.
    tables.push_back({"GlobalValue", json::array({{{"Id", 5}, {"value", 3}, {"u32Vals", json::array()}},
                                                 {{"Id", 6}, {"value", 0}, {"u32Vals", {1, 50, 100, 1, 60, 120}}},
                                                 {{"Id", 156}, {"value", 10}, {"u32Vals", json::array()}},
                                                 {{"Id", 157}, {"value", 5}, {"u32Vals", json::array()}},
                                                 {{"Id", 111}, {"value", 500}, {"u32Vals", json::array()}},
                                                 {{"Id", 25}, {"value", 3}, {"u32Vals", json::array()}},
                                                 // Phantom Temple: bands from 1, 50 and 100; two battle skills.
                                                 {{"Id", 70}, {"value", 0}, {"u32Vals", {1, 50, 100}}},
                                                 {{"Id", 75}, {"value", 0}, {"u32Vals", {kBattleSkill, kUnknownSkill}}}})});
    // In each row the items and their amounts are two lists of equal length, matched by position:
    // row 10201 pairs item 11 with 500 and item 1 with 2000.
    tables.push_back({"activity_award_special",
                      json::array({{{"id", 10201}, {"AWARD_ITEM", {11, 1}}, {"AWARD_ITEM_num", {500, 2000}}},
                                   {{"id", 10210}, {"AWARD_ITEM", {1}}, {"AWARD_ITEM_num", {100}}},
                                   // Phantom Temple band 1 (key 50101), with an item of no prototype.
                                   {{"id", 50101}, {"AWARD_ITEM", {7001, 6999}}, {"AWARD_ITEM_num", {3, 1}}},
                                   {{"id", 50201}, {"AWARD_ITEM", {7002}}, {"AWARD_ITEM_num", {1}}}})});
    // Red Fortress band costs: the first currency of the row counts.
    tables.push_back({"activity_consume", json::array({{{"ID", 3001}, {"itemIds", {40001, 5}}, {"itemNums", {1, 200}}},
                                                      {{"ID", 3002}, {"itemIds", {40001}}, {"itemNums", {1}}},
                                                      {{"ID", 3004}, {"itemIds", {5}}, {"itemNums", {9}}}})});
    layouts.push_back("items.layout");
    // Only 7001 and 7002 get a prototype. Item 6999 in award row 50101 must stay without one,
    // since that row covers the case of an item that cannot be looked up.
    tables.push_back({"ItemPrototype", json::array({itemtest::Proto(7001, 4, 1, 1, 0), itemtest::Proto(7002, 4, 1, 1, 0)})});
    layouts.push_back("spells.layout");
    tables.push_back({"SpellInfo", json::array({{{"spellID", kBattleSkill}, {"spellIconId", 0}}})});
    // Level 2 stands before level 1, so code that takes the first row for the skill would read a
    // cost of 45 where level 1 costs 30. kUnknownSkill has no row in either spell table.
    tables.push_back({"SpellLevelInfo", json::array({{{"spellLevelID", 2}, {"spellID", kBattleSkill}, {"spellCostBattlePoint", 45}},
                                                     {{"spellLevelID", 1}, {"spellID", kBattleSkill}, {"spellCostBattlePoint", 30}}})});
    // SetUp enters kRedFortressMap, so its row is needed by every test using this fixture.
    tables.push_back({"MapInfo", json::array({{{"Id", kRedFortressMap}, {"type", 5}, {"subType", 1}},
                                              {{"Id", kBloodyCastleMap}, {"type", 4}, {"subType", 0}}})});
    // Red Fortress's sub-type 1 row has a silent waiting cue; Dazade Vidavi has no row.
    tables.push_back({"MapSpecial", json::array({{{"id", 5100000}, {"Audio", {11, 0, 13, 14}}}})});
    // The ids are the non-zero cues of the MapSpecial row above. Its second cue is 0 and has no
    // sound row.
    tables.push_back({"ResourceSound", json::array({{{"Id", 11}, {"strFile", "Sound/prepare"}},
                                                    {{"Id", 13}, {"strFile", "Sound/play"}},
                                                    {{"Id", 14}, {"strFile", "Sound/end"}}})});
    // The short texts are what tests compare against. The {0} and {1} marks are filled in by the
    // panels, so a changed text or placeholder here changes the expected strings in the tests.
    for (const auto& [id, text] : std::vector<std::pair<uint64_t, std::string>>{
             {15302, "prepare {0} {1}"}, {15309, "RF"}, {10619, "DV"}, {10477, "wait"}, {15312, "waiting"},
             {7531, "play"}, {18209, "leave"}, {10476, "left {0}/{1}"}, {10443, "monsters {0}/{1}"},
             {13509, "gate {0}/{1}"}, {13510, "coffin {0}/{1}"}, {13511, "equip {0}/{1}"}, {13512, "done"},
             {13513, "none"}, {10478, "Red Fortress over"}, {10441, "money {0}"}, {10442, "exp {0}"},
             {16505, "monsters {0}"}, {16504, "players {0}"}, {10802, "Dazade Vidavi over"}, {10805, "score {0}"},
             {15500, "day {0} stage {1}"}, {15501, "preparing"}, {15502, "kill {0}"}, {15503, "over"}, {15504, "time"},
             {17800, "battlefield"}, {17101, "stage 1: {0}/{1}"}, {17103, "stage 3: {0}/{1}"}, {17104, "hatched"},
             {17105, "ended"}, {4307, "left "}, {15303, "{0} s to {1}"}, {10618, "ZU"}, {13516, "rank {0}"},
             {13517, "none"}, {10439, "Zuvuz Uvavor over"}, {7629, "ready"}, {15310, "PT"}, {13508, "first"},
             {7563, "kills"}, {10500, "points"}, {14400, "red won"}, {14401, "blue won"}, {14402, "lost"},
             {15311, "SS"}, {2165, "respawn"}, {13519, "stage {0} over"}, {504, "all over"}, {303, "exp+{0}"},
             {6260, "answers {0}"}, {6261, "no box"}, {13810, "count "}, {13811, "exp "}, {14000, "gained {0}"}})
        texts.push_back(Text(id, text));
    // Unlike the plain ids in the loop, this text is stored under a key made from a text type and
    // a number.
    texts.push_back(Text(textkey::Make(STRING_TEXT_TYPE::CLIENT_TEXT, 325), "{0}:{1}:{2}"));
}

void InstancePanel::SetUp() {
    // The base comes first because the lines below already use what it provides, such as the
    // client and its bus.
    CreatureFixture::SetUp();
    TextHooks::Get().uiText = [](uint32_t id) { return DataManager::GetText4UI(id); };
    CodeShare::RegisterUiClasses();
    // Clears any module registration still in place before the activity views' module is
    // installed.
    UiModule::Uninstall();
    ActivityViewsModule::Install();
    OperatingClasses::Register();  // the main view's operating cells
    // The walk request is only recorded by creature type, so a test can check where the hero was
    // sent. The lambda holds this, and TearDown has to reset the hook before the fixture is gone.
    HeroControllerPort::Get().RunMoveToCreature = [this](uint32_t type) { walks.push_back(type); };
    plaf::BuiltInArchive::SetArchivePath(UI_BUILTIN_ARCHIVE);
    uitest::UseBuiltInTemplates();
    uitest::MakeUiRoot();
    // The address of phases serves as the owner key, and TearDown removes the handler by the same
    // address.
    client.bus->AddEventHandlerOfObj(&phases, MPETypes::GAME_COPY_PHASE_REFRESH,
                                     [this](const MPEventArgs& args) { phases.push_back(args.Param<int32_t>(0)); });
    // Plays are cleared before the map is entered, so Sounds also lists whatever entering it and
    // showing the panel start.
    plaf::Audio::Instance().ClearPlays();
    Hero::Instance().SetGuid(Id(4, 1));
    // The map is entered before the panel is built, so the panel first becomes active with a
    // current map already set.
    EnterMap(kRedFortressMap);
    MakePanel();
}

void InstancePanel::TearDown() {
    client.bus->RemoveAllMPEventHandlerOfObj(&phases);
    // Hero and GameState outlive the fixture, so a team, controller or map row set by one test is
    // taken out here.
    Hero::Instance().m_Team = nullptr;
    Hero::Instance().Controller(nullptr);
    GameState::Instance().MapInfo = nullptr;
    // The layer may be absent, and the loop pops until the stack is empty, so a test may leave its
    // forms open.
    if (CodeShare::UIMainLayer* layer = CodeShare::UIMainLayer::Instance())
        while (layer->GetFormStackNum() > 0) layer->PopForm();
    // One more frame runs after the forms are popped, while the modules and hooks they may use are
    // still installed.
    Step(0);
    ActivityViewsModule::Uninstall();
    CodeShare::FormManager::SetTemplateSource(nullptr);
    UiModule::Uninstall();
    HeroControllerPort::Get().RunMoveToCreature = nullptr;
    HeroHooks::Get().Clear();
    TextHooks::Get().uiText = nullptr;
    // The base goes last, mirroring SetUp, because the steps above still use its client and its
    // clock.
    CreatureFixture::TearDown();
}

void InstancePanel::MakePanel() {
    root = plaf::GameObject::Create("gameCopyInfoView");
    // The root stays inactive until every reference below is set; activating it earlier would run
    // the panel with empty fields.
    root->SetActive(false);
    panel = root->AddComponent<GameCopyInfoView>();
    plaf::GameObject* task = plaf::GameObject::Create("task", root);
    plaf::GameObject* team = plaf::GameObject::Create("team", root);
    // The team page starts hidden and the task page shown.
    team->SetActive(false);
    panel->task = plaf::Ref<plaf::GameObject>(task);
    panel->team = plaf::Ref<plaf::GameObject>(team);
    auto label = [task](const char* name) {
        return plaf::Ref<plaf::Label>(plaf::GameObject::Create(name, task)->AddComponent<plaf::Label>());
    };
    panel->infoLbl = label("info");
    panel->timeLbl = label("title");
    // The field names and object names do not match one to one: timeLbl is the object "title",
    // while lastTime is the object "time" and holds the text that Countdown returns.
    panel->lastTime = label("time");
    panel->jindutiao = plaf::Ref<plaf::Sprite>(plaf::GameObject::Create("bar", task)->AddComponent<plaf::Sprite>());
    panel->m_toggle = plaf::Ref<plaf::Toggle>(plaf::GameObject::Create("taskTab", root)->AddComponent<plaf::Toggle>());
    panel->m_teamToggle = plaf::Ref<plaf::Toggle>(plaf::GameObject::Create("teamTab", root)->AddComponent<plaf::Toggle>());
    root->SetActive(true);
}

// The order matters: the clock is set first, a frame of zero length then lets the panel redraw for
// that time, and the bus is updated last. The phases list is therefore current when the call
// returns, and a test can check it next to the text.
std::string InstancePanel::Countdown(int64_t now) {
    At(now);
    Step(0);
    client.bus->Update();  // delivers the phase events of the frame
    return panel->lastTime.Get()->Text();
}

void InstancePanel::HeroAt(int32_t level, int32_t career) {
    // Static, because the hero keeps this address after the call returns. It serves only as a
    // non-null controller and must never be read through as a HeroController.
    static int controllerStand = 0;
    ::Hero& hero = ::Hero::Instance();
    hero.Controller(reinterpret_cast<HeroController*>(&controllerStand));
    // The hook ignores the controller it is given and answers with the hero itself, so looking up
    // the controller's unit works without a real one. TearDown clears it.
    HeroHooks::Get().ControllerUnit = [](const HeroController&) -> const Unit* { return &::Hero::Instance(); };
    // Level and career are written as raw unit fields, so no level-up or career-change path is
    // run.
    hero.SetS32Value(static_cast<uint32_t>(ObjectDef::UNIT_PROPERTIES::UNIT_FIELD_LEVEL), level);
    hero.SetS32Value(static_cast<uint32_t>(ObjectDef::PLAYER_PROPERTIES::PLAYER_FIELD_CAREER), career);
}

void InstancePanel::Connect(nettest::ScriptedPeer& peer) {
    client.session->ConnectServer("127.0.0.1", peer.Port());
    // Up to 2000 rounds with a 2 ms pause each, so it waits at least 4 seconds before giving up,
    // and it stops as soon as a connect is counted.
    for (int i = 0; i < 2000 && client.connects == 0; ++i) {
        client.Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // A failed ASSERT leaves only this function, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop the test as well. More than one connect fails here too.
    ASSERT_EQ(client.connects, 1) << peer.Output();
}

// Returns names in the order the audio log holds them, with repeats kept, from the clearing in
// SetUp onwards.
std::vector<std::string> InstancePanel::Sounds() {
    std::vector<std::string> names;
    for (const plaf::AudioPlay& play : plaf::Audio::Instance().Plays()) names.push_back(play.name);
    return names;
}

} // namespace instancepaneltest
