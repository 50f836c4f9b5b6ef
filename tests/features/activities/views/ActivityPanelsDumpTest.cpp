// The timed events' windows and side panels read from the window dump a UI script writes on
// the stepped clock, fed by the scripted game server on 127.0.0.1 through the client's own
// handlers: the maze task panel's countdown and the task messages it ignores, the maze result
// window, the layer select window with its confirmation, the Refine Tower task panel, finish
// window and damage box, the tower join form opened by a tower NPC's click with its checks,
// its effect and its delayed join, the Wolf Soul side panel with its altars and boss panel,
// and the Wolf Soul settlement. The side panels are MainWindow.json's own branches.
#include "TimedEventsFixture.h"

#include <memory>

#include "app/CoroutineMgr.h"
#include "data/Fixtures.h"
#include "data/ports/PromptPort.h"
#include "data/rows/NpcFunctionRows.h"
#include "features/activities/views/MazeWindows.h"
#include "features/activities/views/RefineTowerWindows.h"
#include "features/activities/views/WolfSoulBattleView.h"
#include "features/items/Item.h"
#include "features/items/records/inst_item_prop.h"
#include "features/quests/RoleTaskWindow.h"
#include "handlers/GameSessionHandler.h"
#include "platform/BundleAssets.h"
#include "platform/Time.h"
#include "presentation/EffectPoolSupport.h"
#include "presentation/effects/EffectProxy.h"
#include "platform/BundleTree.h"
#include "platform/JsonParse.h"
#include "platform/ui/ScrollView.h"
#include "ui/DumpReader.h"
#include "ui/MessageBox.h"
#include "world/Creature.h"
#include "world/CreatureController.h"
#include "world/NpcClickHooks.h"
#include "data/TextKey.h"
#include <algorithm>

namespace timedeventtest {
namespace {

using Status = RefineTowerMgr::ActvtStatus;
using TowerStage = RefineTowerMgr::RefineTowerStage;

// This id ties three rows together: prototype 5001 names it as iconId, ResourceTexture maps it to
// Icon/boss_wolf, and the fortress test looks for "boss_wolf" in the dumped icon.
constexpr uint32_t kBossIcon = 6100;
// The tower tests spawn their NPC from this prototype, and the Wolf Soul signing test reuses it
// for the altar, where the uid of the spawned creature is what counts.
constexpr uint32_t kTowerNpc = 9200;

// Returns the first match as a copy, so SidePanel can edit what it gets without touching the
// parsed tree. An empty object means that no child has the name.
json ChildNamed(const json& node, const std::string& name) {
    for (const auto& c : node["children"])
        if (c["name"] == name) return c;
    return json::object();
}

// One script step in which the server pushes a message. The fields go out in the order given, so
// each list has to follow the order in which the client's handler reads that opcode.
json Send(int opcode, std::vector<json> fields) {
    return {{"step", "send"}, {"opcode", opcode}, {"fields", json(std::move(fields))}};
}
// The keep-alive (1) is passed over too: the frames that wait for the server run the clock,
// and a slow server lets its interval pass.
json Expect(int opcode, bool rpc = false) {
    // The list {9, 1} stays an array because its first element is no string, while the outer pairs
    // all start with one and so become an object.
    json step = {{"step", "expect"}, {"ignore", {9, 1}}, {"opcode", opcode}};
    // Marks the request as one that waits for an answer. Each Expect with this flag is followed by
    // a Reply step, and a request without it gets none.
    if (rpc) step["rpc"] = true;
    return step;
}
json Reply(std::vector<json> fields) { return {{"step", "reply_rpc"}, {"fields", json(std::move(fields))}}; }
// A field is a type name and a value, in that order: F("u32", 7) gives ["u32", 7].
json F(const char* type, json value) { return json::array({type, std::move(value)}); }

// The label `name` of `text` shows exactly `shown` (which may run over several lines).
::testing::AssertionResult Shows(const std::string& text, const std::string& name, const std::string& shown) {
    // The closing quote and bracket belong to the searched text, so a label that merely begins
    // with `shown` does not match: "EXP:50" is not found in a label showing "EXP:500".
    if (text.find(name + " [Label \"" + shown + "\"]") != std::string::npos) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << name << " does not show \"" << shown << "\" in\n" << text;
}

// Common ground of the window tests: it adds the rows they share, registers the packet handlers,
// builds one side panel from the real template, and runs the scripted server. A test usually makes
// its panel first, then calls Serve, then waits for a state the messages bring about before it
// reads a dump.
class PanelScene : public TimedEvents {
protected:
    // The base fixture fills its layouts, tables and texts first, and the rows here are added to
    // them.
    void AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables, json& texts) override {
        TimedEvents::AddTables(layouts, tables, texts);
        // The base may already have listed the layout, so it is pushed only when absent and
        // appears once.
        if (std::find(layouts.begin(), layouts.end(), "creatures.layout") == layouts.end()) layouts.push_back("creatures.layout");
        if (std::find(layouts.begin(), layouts.end(), "resources.layout") == layouts.end()) layouts.push_back("resources.layout");
        // The fortress boss of global value 93 (key 5001): its icon and name.
        AddRows(tables, "CharPrototype",
                json::array({creaturetest::Proto(5001, 1, 0, {{"iconId", kBossIcon}}), creaturetest::Proto(kTowerNpc, 0, 0)}));
        AddRows(tables, "ResourceTexture", json::array({{{"Id", kBossIcon}, {"strFile", "Icon/boss_wolf"}}}));
        // The boss panel's "name" label reads this text, found by the same key 5001 as the
        // prototype.
        texts.push_back(Text(textkey::Make(STRING_TEXT_TYPE::CHAR_NAME, 5001), "Wolf King"));
    }
    // The handler table is filled once the base scene stands and before any test calls Serve, so
    // the first message from the server already finds its handler.
    void SetUp() override {
        TimedEvents::SetUp();
        handlers.InitPacketHandlerTable();
    }
    // The objects a test made go first, while the scene of the base fixture still exists. The NPC
    // function hook is then cleared because it sits in a shared object and would otherwise answer
    // clicks in the next test.
    void TearDown() override {
        for (plaf::GameObject* made : roots) plaf::GameObject::DestroyImmediate(made);
        NpcClickHooks::Get().NpcFunctions = nullptr;
        TimedEvents::TearDown();
    }

    // MainWindow.json's side panel `name` ("side/smallTable/<name>") alone under a root named
    // "MainWindow", shown as the main screen shows it on its map.
    void SidePanel(const std::string& name) {
        // Read from the source tree, so the tests follow the template that the client ships and a
        // renamed node shows up here.
        const json main = plaf::ParseJson(fixtures::ReadText(std::string(CLIENT_SOURCE_DIR) + "/src/ui/builtin/Game/MainWindow.json"));
        json side = ChildNamed(main, "side"), small = ChildNamed(side, "smallTable"), panel = ChildNamed(small, name);
        // A fatal assertion leaves only this helper, which is why it returns void. The calling
        // test goes on to its next line.
        ASSERT_FALSE(panel.empty()) << name;
        // The panel is switched on in the template itself, so it is shown from its creation
        // whatever the file says.
        panel["active"] = true;
        // json holds values, not references, so the tree is rebuilt from the inside out: `small`
        // must have its final children before it is copied into `side`, and `side` before it is
        // copied into `branch`. Swapping the steps would leave the older copies in the result.
        small["children"] = json::array({panel});
        // Without its components the parent only carries the path and lays nothing out. The same
        // is done to `side` below.
        small.erase("components");
        side["children"] = json::array({small});
        side.erase("components");
        // The root keeps the main window's name and nesting, so a script can click a path such as
        // MainWindow/side/smallTable/WolfSoulBattleView as in the full window.
        const json branch = {{"name", "MainWindow"}, {"layer", 8}, {"components", json::array({{{"class", "Panel"}}})},
                             {"children", json::array({side})}};
        plaf::Prefab prefab("MainWindow", plaf::ParseTemplateTree(branch, "MainWindow.json"));
        roots.push_back(prefab.Instantiate({}, {}, nullptr));
        Step(0);
    }
    // The login, then the steps; the server closes after them. Once a test.
    void Serve(json steps) {
        // Opcode 9 is the login request that Connect brings about, so each script has to begin by
        // reading it. The test's own steps follow in their order.
        steps.insert(steps.begin(), json{{"step", "expect"}, {"opcode", 9}});
        steps.push_back({{"step", "close"}});
        // Kept in a member because the server has to outlive this call: the tests wait on it,
        // print its output on failure and end with Finish.
        peer = std::make_unique<nettest::ScriptedPeer>(json{{"steps", steps}}.dump());
        Connect(*peer);
    }
    // Client frames until `done` holds, failing with the server's output.
    template <class F> ::testing::AssertionResult Until(F done) {
        // Pump runs whole scene frames and so moves the clock. Tests that need an exact time wait
        // with client.PumpUntil instead, or set the clock again with At afterwards.
        if (Pump(done)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << (peer ? peer->Output() : std::string());
    }
    // The dump after the script; the block of the object or window `name` in it.
    static std::string Panel(const std::string& name, const std::string& script = "dump\n") {
        // Each call plays the script anew, clicks included. A test that reads several labels from
        // one moment therefore keeps the returned text.
        return dumpreader::Block(dumpreader::RunScript(script), name);
    }
    // An empty string stands for a window that is not in the dump, which is how the tests check
    // that one has closed or never opened.
    static std::string WindowShown(const std::string& name, const std::string& script = "dump\n") {
        return dumpreader::Window(dumpreader::RunScript(script), name);
    }

    MazeManager& maze = MazeManager::Instance();
    RefineTowerMgr& tower = RefineTowerMgr::Instance();
    GameSessionHandler handlers;
    // Objects created outside the fixture's own scene, destroyed in TearDown.
    std::vector<plaf::GameObject*> roots;
    std::unique_ptr<nettest::ScriptedPeer> peer;
};

// --- the maze ---

class MazeWindows : public PanelScene {};

TEST_F(MazeWindows, TheMazeTaskPanelCountsAThirtySecondTimeTaskDownAndStopsAtZero) {
    SidePanel("mazeTaskWindow");
    // The same second that message 763 carries as the task's start, so the full 30 s are left: 30
    // - (5000 - 5000).
    At(5000);
    Serve(json::array({Send(760, {F("u32", kMazeLayout)}), Send(762, {F("i8", kTimeTask)}), Send(763, {F("u64", 5000)})}));
    // The messages are waited for on a stopped clock: the scene's frames would run it (and the
    // cell's countdown) for as long as the server takes.
    ASSERT_TRUE(client.PumpUntil([&] { return maze.m_curQuestData && maze.m_curQuestData->m_leftSeconds() == 30; }))
        << peer->Output();
    // The time is set again after the wait, so the readings below do not depend on how long the
    // server took.
    At(5000);
    EXPECT_EQ(dumpreader::LabelText(Panel("mazeTaskWindow"), "hint"), "survive");
    EXPECT_EQ(dumpreader::LabelText(Panel("mazeTaskWindow", "wait 0.1\ndump\n"), "num"), "done") << "full while all 30 s remain";
    // One second after the start 29 of the 30 s are left, and the cell changes from "done" to the
    // figures. The wait in the script gives the cell frames in which to redraw.
    At(5001);
    const std::string running = Panel("mazeTaskWindow", "wait 0.1\ndump\n");
    EXPECT_EQ(dumpreader::LabelText(running, "num"), "29/30") << running;
    EXPECT_FALSE(dumpreader::Listed(running, "special")) << "a Time task has no second line";
    // 5030 - 5000 uses up the whole 30 s.
    At(5030);
    EXPECT_EQ(dumpreader::LabelText(Panel("mazeTaskWindow", "wait 0.1\ndump\n"), "num"), "done");
    // Going back to 5010 would show 20/30 if the cell still computed its time. It keeps "done", so
    // the countdown ended for good at 0.
    At(5010);
    EXPECT_EQ(dumpreader::LabelText(Panel("mazeTaskWindow", "wait 0.1\ndump\n"), "num"), "done") << "the cell stopped at 0";
    EXPECT_TRUE(peer->Finish()) << peer->Output();
}

TEST_F(MazeWindows, TheMazeResultOpensOnlyWithEveryValueAndShowsTheLayersFigures) {
    // Set by hand since none of the scripted messages is checked for it. The result window's title
    // must then name layer 2.
    maze.curLayer = 2;
    Serve(json::array({Send(760, {F("u32", kMazeLayout)}), Send(759, {F("u64", 1700000000), F("u32", 0), F("u32", 500)}),
                       Send(761, {F("u32", 7)}), Expect(323), Send(759, {F("u64", 1700000000), F("u32", 12), F("u32", 500)})}));
    // Messages arrive in the order sent, so once 761 has moved the hero to room 3 the earlier 759
    // without kills has been handled too. Only then does the absence of a window mean anything.
    ASSERT_TRUE(Until([&] { return maze.m_curInMaze && maze.m_curInMaze->m_mazeID == 103; })) << "761 of 7 names room 3";
    EXPECT_TRUE(maze.Room(0)->m_isPlayerPassed && !maze.Room(0)->m_isPlayerIn) << "the start room left, passed";
    EXPECT_TRUE(maze.Room(3)->m_isPlayerPassed && maze.Room(3)->m_isPlayerIn);
    EXPECT_EQ(WindowShown("MazeOverPanel"), "") << "no kills: nothing opens";
    // The incomplete result leaves the maze running with its 20 rooms. The complete one below
    // empties this list, and that serves as the sign that it was handled.
    EXPECT_EQ(maze.m_mazeDataList.size(), 20u) << "the rooms stay";

    client.session->SendGetHeroAttributes();  // the server sends the full result once it reads this
    ASSERT_TRUE(Until([&] { return maze.m_mazeDataList.empty(); }));
    const std::string over = WindowShown("MazeOverPanel", "wait 0.1\ndump\n");
    ASSERT_FALSE(over.empty());
    EXPECT_EQ(dumpreader::LabelText(over, "title"), "layer 2 over");
    EXPECT_TRUE(Shows(over, "exp", "[FFBA00]exp\n\n[FFFFFF]500"));
    EXPECT_TRUE(Shows(over, "kills", "[FFBA00]kills\n\n[FFFFFF]12"));
    // Only this stretch of the text is checked: the points, and the colour tag that opens the next
    // line.
    EXPECT_NE(over.find("[FFFFFF]20points\n[FFFFFF]"), std::string::npos) << over;
    // The close button is pressed through the script, and the same dump shows that the window is
    // gone.
    EXPECT_EQ(WindowShown("MazeOverPanel", "click MazeOverPanel/body/close\nwait 0.1\ndump\n"), "");
    EXPECT_TRUE(peer->Finish()) << peer->Output();
}

TEST_F(MazeWindows, ATaskMessageOfZeroOrOfATaskWithoutItsRowChangesNothing) {
    SidePanel("mazeTaskWindow");
    At(5000);
    // 761 after them shows that both arrived.
    Serve(json::array({Send(760, {F("u32", kMazeLayout)}), Send(762, {F("i8", kTimeTask)}), Send(763, {F("u64", 5000)}), Expect(323),
                       Send(762, {F("i8", 0)}), Send(762, {F("i8", 9)}), Send(761, {F("u32", 7)})}));
    ASSERT_TRUE(client.PumpUntil([&] { return maze.m_curQuestData && maze.m_curQuestData->m_leftSeconds() == 30; }))
        << "on a stopped clock, as above\n" << peer->Output();
    // Kept to compare by identity: a new task with the same row and start time would look alike on
    // the panel but fail the check below.
    const auto task = maze.m_curQuestData;
    const size_t kept = maze.endPointQuestList.size();
    At(5001);
    // The whole block is kept, not one label, so any other change the two ignored messages made to
    // the panel would show.
    const std::string before = Panel("mazeTaskWindow", "wait 0.1\ndump\n");
    ASSERT_EQ(dumpreader::LabelText(before, "num"), "29/30") << before;

    client.session->SendGetHeroAttributes();  // the server sends the two tasks once it reads this
    ASSERT_TRUE(Until([&] { return maze.m_curInMaze && maze.m_curInMaze->m_mazeID == 103; }));
    EXPECT_EQ(maze.m_curQuestData, task) << "the live task stays";
    EXPECT_EQ(maze.endPointQuestList.size(), kept);
    // Back to the second at which `before` was taken. Without this the countdown alone would make
    // the two texts differ.
    At(5001);
    EXPECT_EQ(Panel("mazeTaskWindow", "wait 0.1\ndump\n"), before);
    // The two values are refused at different points: 9 is looked up, not found and logged once,
    // while 0 is dropped without a lookup warning.
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Warning, "maze: no task row 9"), 1u);
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Warning, "maze: no task row 0"), 0u) << "0 is no task at all";
    EXPECT_TRUE(peer->Finish()) << peer->Output();
}

// The select window asks the server about each layer when it opens, so every opening in a test
// that runs a server needs one set of Flags in the script, followed by the Join that the press is
// to send.
class MazeSelectWindows : public PanelScene {
protected:
    // The over flags of the five layers as the server answers each redraw's 758.
    static void Flags(json& steps, bool firstTwoOver) {
        // Requests and replies alternate from layer 1 to 5, so the client must ask in that order.
        // With `firstTwoOver` layers 1 and 2 answer true and 3 to 5 false; otherwise all five
        // answer false.
        for (int layer = 1; layer <= 5; ++layer) {
            json expect = Expect(758, true);
            expect["layout"] = json::array({json::array({"layer", "u32"})});
            // The script fails if the request names another layer than the one whose turn it is.
            expect["checks"] = {{"layer", layer}};
            steps.push_back(expect);
            steps.push_back(Reply({F("i32", 0), F("bool", firstTwoOver && layer <= 2)}));
        }
    }
    // The join has no reply step: the script reads the request, checks its layer and goes on.
    static json Join(uint32_t layer) {
        json expect = Expect(757);
        expect["layout"] = json::array({json::array({"layer", "u32"})});
        expect["checks"] = {{"layer", layer}};
        return expect;
    }
    MazeSelectView* OpenSelect() {
        auto* view = dynamic_cast<MazeSelectView*>(Open("MazeSelectView", nullptr));
        // The result of the wait is not returned. The caller checks the number of flags itself, so
        // that its failure message can carry the server's output.
        if (view) Pump([&] { return view->playerOverLayer.size() == 5; });
        return view;
    }
    // Turns the scroll position into a count of lines from the top: m_startY gives 0, and m_startY
    // plus three line heights gives 3. The layer at that place is one more, here layer 4.
    static float Lines(MazeSelectView* view) {
        return (view->m_scroll->GetGameObject()->GetTransform().LocalPosition().y - view->m_startY) / view->LineHeight();
    }
};

TEST_F(MazeSelectWindows, EnterOnAnOverLayerAsksFirstAndEachConfirmationPressJoinsOnce) {
    // There is exactly one Join(1) for each of the first two openings. If one press sent two
    // joins, the second would arrive where the script expects the next opening's 758 and the test
    // would fail.
    json steps = json::array();
    Flags(steps, true);
    steps.push_back(Join(1));
    Flags(steps, true);
    steps.push_back(Join(1));
    Flags(steps, false);
    steps.push_back(Join(4));
    Serve(steps);

    // The second round repeats the first with the same windows, to catch a press handler that was
    // added again at the second opening and would join twice.
    for (int opening = 0; opening < 2; ++opening) {
        MazeSelectView* view = OpenSelect();
        ASSERT_NE(view, nullptr);
        // All five answers must be in before the press, because a layer without its answer is
        // joined without asking.
        ASSERT_EQ(view->playerOverLayer.size(), 5u) << peer->Output();
        EXPECT_TRUE(dumpreader::Listed(WindowShown("MazeSelectView"), "over")) << "layer 1 is over";
        const std::string tips = WindowShown("MazeTips", "click MazeSelectView/body/enter\nwait 0.1\ndump\n");
        ASSERT_FALSE(tips.empty()) << opening;
        EXPECT_EQ(dumpreader::LabelText(tips, "title"), "confirm");
        EXPECT_EQ(dumpreader::LabelText(tips, "layer"), "layer 1");
        EXPECT_EQ(dumpreader::LabelText(tips, "hint"), "over");
        EXPECT_EQ(dumpreader::LabelText(dumpreader::Block(tips, "enter"), "text"), "enter");
        EXPECT_EQ(dumpreader::LabelText(dumpreader::Block(tips, "close"), "text"), "close");
        // Enter joins and closes the select window; the confirmation stays until closed.
        EXPECT_EQ(WindowShown("MazeSelectView", "click MazeTips/body/enter\nwait 0.1\ndump\n"), "");
        EXPECT_EQ(WindowShown("MazeTips", "click MazeTips/body/close\nwait 0.1\ndump\n"), "");
    }

    // Opened again, enter on layer 4 before its flag has come joins at once.
    auto* view = dynamic_cast<MazeSelectView*>(Open("MazeSelectView", nullptr));
    // OpenSelect is not used for this opening, since it would wait for the flags that must still
    // be absent here.
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(dumpreader::Listed(WindowShown("MazeSelectView"), "over")) << "no flag yet: the last opening's mark is gone";
    plaf::Transform& scroll = view->m_scroll->GetGameObject()->GetTransform();
    // Three lines below the start puts layer 4 in place, which is the layer the last Join checks.
    scroll.SetLocalPosition({scroll.LocalPosition().x, view->m_startY + 3 * view->LineHeight(), scroll.LocalPosition().z});
    // No wait has run since the opening, so no answer has been handled yet. Were one in, the press
    // would test another case.
    ASSERT_TRUE(view->playerOverLayer.empty());
    EXPECT_EQ(WindowShown("MazeTips", "click MazeSelectView/body/enter\ndump\n"), "") << "not answered: joined at once";
    EXPECT_TRUE(peer->Finish()) << peer->Output();
}

TEST_F(MazeSelectWindows, TheBottomButtonAtLevelOneMovesThreeLinesAndDownAtTheLastLayerNothing) {
    MazeSelectView* view = dynamic_cast<MazeSelectView*>(Open("MazeSelectView", nullptr));
    ASSERT_NE(view, nullptr);
    // Five rows mean scroll positions 0 to 4, so position 4 is the end that the buttons must not
    // pass.
    ASSERT_EQ(view->difficultyList.size(), 5u);
    const std::string layers = dumpreader::Block(WindowShown("MazeSelectView"), "grid");
    EXPECT_EQ(dumpreader::LabelTexts(layers, "text"), (std::vector<std::string>{"1", "2", "3", "4", "5"})) << layers;
    plaf::Transform& scroll = view->m_scroll->GetGameObject()->GetTransform();
    // Starts one line down, at position 1. The levels in the messages below count from 0 in the
    // same way: 1 + 3 = 4 is the fifth and last layer.
    scroll.SetLocalPosition({scroll.LocalPosition().x, view->m_startY + view->LineHeight(), scroll.LocalPosition().z});
    dumpreader::RunScript("click MazeSelectView/body/bottom\n");
    EXPECT_FLOAT_EQ(Lines(view), 4) << "from level 1, three lines";
    dumpreader::RunScript("click MazeSelectView/body/down\n");
    EXPECT_FLOAT_EQ(Lines(view), 4) << "level 4 is the last";
    dumpreader::RunScript("click MazeSelectView/body/top\n");
    EXPECT_FLOAT_EQ(Lines(view), 0);
}

// --- the Refine Tower ---

class TowerWindows : public PanelScene {
protected:
    // The reply to request 775, which the join form and the task panel draw from. `pass` stays 0
    // unless the state needs a time, as Failed does.
    static json Info(uint32_t players, Status status, TowerStage stage, uint64_t pass = 0) {
        return Reply({F("u32", players), F("u32", static_cast<uint32_t>(status)), F("u32", static_cast<uint32_t>(stage)), F("u64", pass)});
    }
    static std::shared_ptr<Item> Worn(uint32_t type) {
        auto prop = std::make_shared<inst_item_prop>();
        prop->itemTypeID = type;
        prop->itemCount = 1;
        prop->itemMountLevel = type == kForbiddenMount ? 3 : 1;
        return Item::FakeFromItemProp(prop);
    }
    // The join form as a tower NPC's click opens it.
    RefineTowerJoinForm* ClickTowerNpc(ObjGUID npc) {
        // Static because the hook hands out a pointer to it and outlives this call; it also lets
        // the lambda use it without a capture. Inside this function the name hides the fixture's
        // `tower`.
        static npc_function tower;
        tower.Id = 1;
        tower.funcType = static_cast<uint32_t>(CharFuncType::RefineTower);
        // Answers the same single function for any NPC id, so whichever creature is clicked acts
        // as the tower NPC.
        NpcClickHooks::Get().NpcFunctions = [](uint32_t) { return std::vector<const npc_function*>{&tower}; };
        CreatureController* creature = creaturetest::SpawnCreature(*app, npc, kTowerNpc, {5, 0, 5});
        if (!creature || !creature->m_Creature) return nullptr;
        creature->m_Creature->SetS32Value(static_cast<uint32_t>(ObjectDef::CREATURE_PROPERTIES::CREATURE_FIELD_RACE_TYPE),
                                          static_cast<int32_t>(CharRaceType::Neutral));
        creature->OnClickFunction();
        Step(0);
        // Null when the creature could not be made or when another form, or none, is on top.
        // Callers assert on it before they use the form.
        return dynamic_cast<RefineTowerJoinForm*>(CodeShare::UIMainLayer::Instance()->TopForm());
    }
};

TEST_F(TowerWindows, KillsPastTheMonstersShowZeroAndTheVictoryOpensItsFormAndTheTracker) {
    SidePanel("refineTowerTaskWindow");
    plaf::GameObject* trackerObject = plaf::GameObject::Create("taskWindow");
    roots.push_back(trackerObject);
    trackerObject->AddComponent<RoleTaskWindow>();
    // Hidden before the tower starts, so that finding it active at the end can only come from what
    // the messages did.
    trackerObject->SetActive(false);
    At(1000);
    Serve(json::array({Send(779, {F("u32", 3), F("u64", 1000), F("u32", 10), F("u32", 300)}), Expect(775, true),
                             Info(6, Status::Playing, TowerStage::SubHand), Send(782, {F("u32", 12)}), Expect(323),
                             Send(780, {})}));
    ASSERT_TRUE(Until([&] { return dumpreader::LabelText(Panel("refineTowerTaskWindow"), "mCountLab") == "0"; }))
        << "12 kills of 10 monsters show 0";
    const std::string panel = Panel("refineTowerTaskWindow", "wait 0.1\ndump\n");
    // 10 - 12 would fall below zero, and the label has to stop at 0. The 6 players below come from
    // the answer to 775, not from the stage push.
    EXPECT_EQ(dumpreader::LabelText(panel, "mCountLab"), "0") << "12 kills of 10 monsters\n" << panel;
    EXPECT_EQ(dumpreader::LabelText(panel, "pCountLab"), "6");

    client.session->SendGetHeroAttributes();  // the server ends the tower once it reads this
    // The finish view on top is the sign that 780 was handled. The request just sent releases it,
    // so the running panel could be read before.
    ASSERT_TRUE(Pump([&] { return dynamic_cast<RefineTowerFinishView*>(CodeShare::UIMainLayer::Instance()->TopForm()) != nullptr; }))
        << peer->Output();
    const std::string finish = WindowShown("RefineTowerFinishView", "wait 0.1\ndump\n");
    EXPECT_TRUE(dumpreader::Listed(finish, "victory")) << finish;
    EXPECT_FALSE(dumpreader::Listed(finish, "failure"));
    EXPECT_EQ(Panel("refineTowerTaskWindow"), "") << "the task panel is hidden";
    EXPECT_TRUE(trackerObject->ActiveSelf()) << "the quest tracker is shown again";
    EXPECT_TRUE(peer->Finish()) << peer->Output();
}

TEST_F(TowerWindows, TheJoinFormFromTheNpcShowsTheStateTable) {
    Serve(json::array({Expect(775, true), Info(6, Status::Initing, TowerStage::SubHand), Expect(775, true),
                             Info(6, Status::Failed, TowerStage::Prepare, 10 * 3600)}));
    ASSERT_NE(ClickTowerNpc(Id(9, 1)), nullptr) << "the tower NPC's click opens the join form";
    ASSERT_TRUE(Pump([&] { return tower.m_curPlayerCount == 6; })) << peer->Output();
    std::string form = WindowShown("RefineTowerJoinForm", "wait 0.1\ndump\n");
    EXPECT_EQ(dumpreader::LabelText(form, "open"), "[00FF00]stage sub hand players 6") << form;
    // The tower holds 15 players, so 6 inside leave 9 places. A later test fills all 15 and is
    // refused as full.
    EXPECT_EQ(dumpreader::LabelText(form, "now"), "[FFFFFF]free 9");
    EXPECT_FALSE(dumpreader::Listed(form, "req"));

    // Failed at 10:00:00 (server time zone), seen at 10:05:00.
    EXPECT_EQ(WindowShown("RefineTowerJoinForm", "click RefineTowerJoinForm/body/close\nwait 0.1\ndump\n"), "");
    // The failure came at 36000 and it is now 36300. With 10 minutes still to go the tower reopens
    // at 36900, 15 minutes after the failure. The parts of the time are not padded, hence 0:10:0.
    At(10 * 3600 + 5 * 60);
    ASSERT_NE(ClickTowerNpc(Id(9, 2)), nullptr);
    ASSERT_TRUE(Pump([&] { return tower.m_actvtStatus == Status::Failed; })) << peer->Output();
    // The wait for the reply ran frames and may have moved the clock, so the exact second is set
    // once more before the text is read.
    At(10 * 3600 + 5 * 60);
    form = WindowShown("RefineTowerJoinForm", "wait 0.1\ndump\n");
    EXPECT_EQ(dumpreader::LabelText(form, "open"), "[00FF00]reopens 0:10:0") << form;
    EXPECT_EQ(dumpreader::LabelText(form, "req"), "closed");
    EXPECT_TRUE(peer->Finish()) << peer->Output();
}

TEST_F(TowerWindows, TheJoinChecksRefuseInTheirOrderOnTheFormAndInBoxes) {
    RefineTowerJoinForm* form = ClickTowerNpc(Id(9, 1));
    ASSERT_NE(form, nullptr);
    // No server runs in this test: the manager's state is written directly, and each press is
    // refused by the client.
    tower.m_actvtStatus = Status::Playing;
    tower.m_curStage = TowerStage::LeftHand;
    const std::string playing = dumpreader::RunScript("click RefineTowerJoinForm/body/join\nwait 0.1\ndump\n");
    EXPECT_EQ(dumpreader::LabelText(dumpreader::Window(playing, "RefineTowerJoinForm"), "req"), "refused playing") << playing;
    // Nothing has been put in playerEquips yet, so an equipment check would complain about the
    // missing tower item. Its silence shows that the tower's state is checked first.
    EXPECT_EQ(playing.find("no tower item"), std::string::npos) << "before any equipment check";

    // The state now lets a join through, so each case below gets as far as the check it is meant
    // for.
    tower.m_actvtStatus = Status::Initing;
    struct Case {
        const char* name;
        std::vector<uint32_t> worn;
        uint32_t players;
        std::string box, requirement;
    };
    // Each case passes the checks before its own: the second wears the tower item and the wing and
    // fails on the mount alone, and the third wears what is needed and fails only because 15
    // players are inside.
    for (const Case& c : {Case{"no tower item", {kWingItem}, 0, "no tower item", ""},
                          Case{"forbidden mount with a wing", {kTowerItem, kWingItem, kForbiddenMount}, 0,
                               "no mount " + Worn(kForbiddenMount)->GetName(), ""},
                          Case{"full", {kTowerItem, kWingItem}, 15, "", "full"}}) {
        // The same form serves all cases, so what the last one wore must be taken off first.
        form->playerEquips.clear();
        for (uint32_t type : c.worn) form->playerEquips.emplace(type, Worn(type));
        tower.m_curPlayerCount = c.players;
        const std::string dump = dumpreader::RunScript("click RefineTowerJoinForm/body/join\nwait 0.1\ndump\n");
        const std::string shown = dumpreader::Window(dump, "RefineTowerJoinForm");
        ASSERT_FALSE(shown.empty()) << c.name << "\n" << dump;
        if (!c.requirement.empty()) {
            EXPECT_EQ(dumpreader::LabelText(shown, "req"), c.requirement) << c.name;
        }
        if (c.box.empty()) {
            // Both equipment messages start with "no ", so this one search rules out either box
            // when the tower is merely full.
            EXPECT_EQ(dump.find("[Label \"no "), std::string::npos) << c.name << "\n" << dump;
        } else {
            EXPECT_NE(dump.find("[Label \"" + c.box + "\"]"), std::string::npos) << c.name << "\n" << dump;
            EXPECT_NE(dump.find("[Label \"ok\"]"), std::string::npos) << "the box's button: " << c.name;
        }
        while (CodeShare::UIMainLayer::Instance()->TopForm() != form) CodeShare::UIMainLayer::Instance()->PopForm();
        // With its box popped the form is on top again, and the next case's click reaches it.
        Step(0);
    }
}

TEST_F(TowerWindows, TheDamageOfAnotherItemShowsNothingAndOfTheTowerItemItsBox) {
    // The stage push after the first damage shows that it arrived.
    Serve(json::array({Send(778, {F("u32", kTowerItem + 1)}), Send(779, {F("u32", 5), F("u64", 1000), F("u32", 10), F("u32", 300)}),
                       Expect(323), Send(778, {F("u32", kTowerItem)})}));
    // Stage 5 of the push is Pass. It was sent after the first damage, so by now that message has
    // been handled and a missing box is a real result.
    ASSERT_TRUE(Until([&] { return tower.m_curStage == TowerStage::Pass; }));
    const std::string quiet = dumpreader::RunScript("wait 0.1\ndump\n");
    EXPECT_EQ(dumpreader::Window(quiet, "MessageBox"), "") << "another item shows nothing\n" << quiet;

    client.session->SendGetHeroAttributes();  // the server sends the tower item's damage once it reads this
    ASSERT_TRUE(Until([&] { return dynamic_cast<MessageBox*>(CodeShare::UIMainLayer::Instance()->TopForm()) != nullptr; }));
    const std::string box = WindowShown("MessageBox", "wait 0.1\ndump\n");
    EXPECT_NE(box.find("[Label \"damaged\"]"), std::string::npos) << box;
    EXPECT_NE(box.find("[Label \"confirm\"]"), std::string::npos) << "the box's button\n" << box;
    EXPECT_TRUE(peer->Finish()) << peer->Output();
}

// Two joins from the tower NPC's click with the tower item and a wing: each plays the join
// effect over the NPC and puts it in the chat state; the first sends 774 after global value
// 135's 1.5 s, the second sends nothing, its NPC having left during the wait.
TEST_F(TowerWindows, AJoinFromTheNpcPlaysTheEffectAndSendsAfterTheDelayOnlyWhileTheNpcStays) {
    effecttest::AddEffectPool(*restest::ResourceTest::root);
    effecttest::WriteEffects({"sfx_ktlyz_04"});
    // 14 of 15 places are taken, so the last free one still allows the join.
    const json info = Info(14, Status::Initing, TowerStage::LeftHand);
    json join = Expect(774);
    join["layout"] = json::array({json::array({"npc", "u64"})});
    // The request must carry the id of the NPC that was clicked in the first round.
    join["checks"] = {{"npc", Id(9, 1).value}};
    // The stage push after 774 shows that the server read it; 323 after the second wait
    // fails the script if a 774 came before it.
    Serve(json::array({Expect(775, true), info, Expect(775, true), info, join,
                       Send(779, {F("u32", 5), F("u64", 1000), F("u32", 10), F("u32", 300)}),
                       Expect(775, true), info, Expect(775, true), info, Expect(323)}));
    // Each round uses up two answers to 775, the first for the opening of the form and the second
    // before the join can go out. A change in how often the client asks has to be matched in the
    // script.
    for (uint32_t round = 1; round <= 2; ++round) {
        const ObjGUID npc = Id(9, round);
        RefineTowerJoinForm* form = ClickTowerNpc(npc);
        ASSERT_NE(form, nullptr) << "the tower NPC's click opens the join form";
        ASSERT_TRUE(Until([&] { return tower.m_curPlayerCount == 14; }));
        form->playerEquips.emplace(kTowerItem, Worn(kTowerItem));
        form->playerEquips.emplace(kWingItem, Worn(kWingItem));
        // Emptied so that the chat state found below comes from this round's NPC and not from the
        // one before.
        moves.clear();
        // Taken before the press, so the measured delay includes the press itself and cannot come
        // out shorter than the true one.
        const double joined = plaf::Time::RealtimeSinceStartup();
        EXPECT_EQ(WindowShown("RefineTowerJoinForm", "click RefineTowerJoinForm/body/join\nwait 0.1\ndump\n"), "") << "the join closes it";
        // The effect of round 1 is still alive in round 2, so the count goes from 1 to 2.
        ASSERT_TRUE(Until([&] { return effecttest::LiveCount("sfx_ktlyz_04") == round; }));
        // The effect stands at the NPC's place moved by (-1.5, 2.5, 0): (5, 0, 5) becomes (3.5,
        // 2.5, 5).
        const plaf::Vector3 at = effecttest::LastLive("sfx_ktlyz_04")->GetTransform().Position();
        EXPECT_EQ(at, (plaf::Vector3{3.5f, 2.5f, 5.0f})) << "over the NPC at (5, 0, 5)";
        EXPECT_NE(std::find(moves.begin(), moves.end(), "state 12"), moves.end()) << "the NPC chats";
        if (round == 1) {
            // The delay is read on the frame clock when the join goes out; the server's answer
            // to it, however slow, is waited for with that clock stopped.
            ASSERT_TRUE(Until([&] { return !CoroutineMgr::IsInvoking(app, "RefineTowerJoin"); }));
            // The delayed call is no longer pending, so the time since the press is the delay: at
            // least the configured 1.5 s, with up to half a second left for the frames around it.
            const double delay = plaf::Time::RealtimeSinceStartup() - joined;
            EXPECT_GE(delay, 1.5) << "not before the delay";
            EXPECT_LT(delay, 2.0);
            ASSERT_TRUE(client.PumpUntil([&] { return tower.m_curStage == TowerStage::Pass; })) << peer->Output();
        } else {
            app->RemoveGameObject(npc);  // the NPC leaves during the delay
            // Half a second past the configured delay, so a join that was still going to be sent
            // would have gone out before the request below.
            const double until = joined + 2.0;
            Pump([&] { return plaf::Time::RealtimeSinceStartup() > until; });
            client.session->SendGetHeroAttributes();
        }
        tower.m_curPlayerCount = 0;  // the next opening waits for its own reply
    }
    EXPECT_TRUE(peer->Finish()) << "no join request for the NPC that left\n" << peer->Output();
}

// --- Wolf Soul ---

class FortressWindows : public PanelScene {
protected:
    // 730: the battle's end and preparation, wave, monsters, the boss's health and maximum,
    // then the altars (id, count left, signer, health, maximum).
    static json Info(uint32_t wave, std::vector<std::array<uint32_t, 3>> altars, uint32_t bossHp = 0, uint32_t bossMax = 0) {
        // Wave and boss figures vary by call, while the monster counts are fixed at 4 and 9, which
        // the panel shows as "monsters 4/9".
        json fields = json::array({F("i64", 0), F("u64", 2000), F("u64", 3000), F("u32", wave), F("u32", 4), F("u32", 9), F("u64", 0),
                                   F("u32", bossHp), F("u32", bossMax)});
        for (const auto& [id, hp, max] : altars) {
            // The altars follow one another with no count in front. {2, 30, 100} adds the fields
            // 2, 1, 0, 30, 100: one sign left and no signer.
            for (json field : {F("u32", id), F("u32", 1), F("u64", 0), F("u32", hp), F("u32", max)}) fields.push_back(field);
        }
        return Send(730, fields.get<std::vector<json>>());
    }
    static std::string Battle(const std::string& script = "wait 0.1\ndump\n") { return Panel("WolfSoulBattleView", script); }
};

TEST_F(FortressWindows, ThePanelShowsWavesAltarsTheBarAndTheBossFromTheServer) {
    SidePanel("WolfSoulBattleView");
    // The lines below go through this pointer without a check, so the test stops here if the
    // template did not create the view.
    ASSERT_NE(WolfSoulBattleView::Instance(), nullptr);
    Serve(json::array({Info(0, {{1, 50, 100}, {2, 30, 100}}), Expect(323), Info(3, {{1, 50, 100}, {2, 10, 100}}, 300, 1000),
                             Expect(323), Info(3, {{1, 0, 0}, {2, 0, 0}})}));
    ASSERT_TRUE(Pump([&] { return WolfSoulBattleView::Instance()->altarDic.size() == 2; })) << peer->Output();
    std::string panel = Battle();
    EXPECT_EQ(dumpreader::LabelText(panel, "wave"), "begin") << panel;
    EXPECT_FALSE(dumpreader::Listed(panel, "monsters")) << "wave 0 has no monster count";
    // The bar draws no value of its own in the dump: its value is read.
    EXPECT_FLOAT_EQ(WolfSoulBattleView::Instance()->m_totalHp->Value(), 0.4f) << "80 of 200";
    EXPECT_FALSE(dumpreader::Listed(dumpreader::Block(panel, "altars"), "sfx")) << "no altar attacked yet";
    EXPECT_FALSE(dumpreader::Listed(dumpreader::Block(panel, "boss"), "body")) << "no boss yet";

    client.session->SendGetHeroAttributes();
    // Altar 2 falls from 30 to 10 while altar 1 stays at 50. That loss between two messages is
    // what turns on the attack effect checked below.
    ASSERT_TRUE(Pump([&] { return WolfSoulBattleView::Instance()->altarDic.at(2)->m_altarCurHp == 10; })) << peer->Output();
    panel = Battle();
    EXPECT_EQ(dumpreader::LabelText(panel, "wave"), "wave 3");
    EXPECT_EQ(dumpreader::LabelText(panel, "monsters"), "monsters 4/9");
    EXPECT_TRUE(dumpreader::Listed(dumpreader::Block(panel, "altars"), "sfx")) << "the attacked altar's effect\n" << panel;
    const std::string boss = dumpreader::Block(panel, "boss");
    EXPECT_EQ(dumpreader::LabelText(boss, "hpText"), "300/1000") << boss;
    // 300 of 1000 gives a slider value of 0.30.
    EXPECT_NE(dumpreader::Block(boss, "hp").find("[Slider 0.30]"), std::string::npos) << boss;
    EXPECT_EQ(dumpreader::LabelText(boss, "name"), "Wolf King");
    EXPECT_NE(dumpreader::Tag(boss, "icon").find("boss_wolf"), std::string::npos) << boss;

    client.session->SendGetHeroAttributes();
    // With both maxima at 0 there is nothing to divide by, and the bar must read full. The same
    // message has no boss maximum, so the boss panel goes away.
    ASSERT_TRUE(Pump([&] { return WolfSoulBattleView::Instance()->altarDic.at(2)->m_altarMaxHp == 0; })) << peer->Output();
    panel = Battle();
    EXPECT_FLOAT_EQ(WolfSoulBattleView::Instance()->m_totalHp->Value(), 1.0f) << "no maximum: a full bar";
    EXPECT_FALSE(dumpreader::Listed(dumpreader::Block(panel, "boss"), "body")) << "the boss gone";
    EXPECT_TRUE(peer->Finish()) << peer->Output();
}

TEST_F(FortressWindows, SigningAnAltarBelowTheLevelPromptsAndSendsNothingAndAtTheLevelSends) {
    std::vector<std::string> prompts;
    // Collects the prompts in the order shown: the refused attempt must add exactly one text and
    // the accepted one none.
    PromptPort::Get().PopPromptBubblingBox = [&](const std::string& text, bool) { prompts.push_back(text); };
    SidePanel("WolfSoulBattleView");
    // The altar of spawn id 701 (the NPC of uid 1) with one sign left; nothing may come
    // between the hero-attribute request and the sign request.
    json sign = Expect(726);
    sign["layout"] = json::array({json::array({"npc", "u64"})});
    sign["checks"] = {{"npc", Id(9, 1).value}};
    // The refused attempt comes before the attribute request. Had it sent a 726, the script would
    // have met it while expecting 323.
    Serve(json::array({Info(1, {{701, 50, 100}}), Expect(323), sign}));
    ASSERT_TRUE(Until([&] { return WolfSoulBattleView::Instance()->altarDic.count(701) == 1; }));
    CreatureController* altar = creaturetest::SpawnCreature(*app, Id(9, 1), kTowerNpc, {5, 0, 5});
    ASSERT_NE(altar, nullptr);

    HeroAt(29);  // global value 93 asks level 30
    altar->OnClickStateReply(0);
    Step(0);
    ASSERT_NE(WindowShown("MessageBox"), "") << "the altar's confirmation";
    // The confirmation opens even below the level, and the refusal comes only after the press. A
    // check moved to the click on the altar would fail the assertion above.
    dumpreader::RunScript("click MessageBox/ButtonPanel/btn_confirm\nwait 0.1\n");
    EXPECT_EQ(prompts, std::vector<std::string>{"level 30"});
    client.session->SendGetHeroAttributes();

    HeroAt(30);
    altar->OnClickStateReply(0);
    Step(0);
    dumpreader::RunScript("click MessageBox/ButtonPanel/btn_confirm\nwait 0.1\n");
    // Still the one prompt from level 29: at exactly 30 the level is enough.
    EXPECT_EQ(prompts.size(), 1u);
    EXPECT_TRUE(peer->Finish()) << "the sign request after the attribute request only";
    PromptPort::Get().PopPromptBubblingBox = nullptr;
}

// The panel's reward button as the main window's template binds it: it asks the hero's points
// (732) and shows the reward bands with the met one marked; the panel's close hides them.
TEST_F(FortressWindows, TheRewardButtonAsksThePointsAndTheCloseButtonHidesTheBands) {
    SidePanel("WolfSoulBattleView");
    // 150 points lie in the band 100~199, which has to be the one marked with the colour.
    Serve(json::array({Expect(732, true), Reply({F("u32", 150)})}));
    // The path works because SidePanel keeps the main window's names above the panel.
    const std::string task = "MainWindow/side/smallTable/WolfSoulBattleView/TopLeft/";
    dumpreader::RunScript("click " + task + "task/showReward\n");
    ASSERT_TRUE(Until([&] { return dumpreader::Listed(Battle(), "reward"); })) << "the bands are shown";
    const std::string bands = dumpreader::Block(Battle(), "reward");
    EXPECT_EQ(dumpreader::LabelText(bands, "points"), "points: 150") << bands;
    EXPECT_NE(bands.find("[00c64f]100~199"), std::string::npos) << "the met band\n" << bands;
    dumpreader::RunScript("click " + task + "reward/close\n");
    EXPECT_FALSE(dumpreader::Listed(Battle(), "reward"));
    EXPECT_TRUE(peer->Finish()) << peer->Output();
}

TEST_F(FortressWindows, TheSettlementShowsTheRankAndItsExperienceAndANullHeroOpensNothing) {
    struct Case {
        uint32_t rank;
        std::string rankText, expText;
    };
    // Rank 7 has neither a letter nor experience. The window still opens, with an empty rank and
    // 0.
    const std::vector<Case> cases = {{5, "RANK S", "EXP:500"}, {1, "RANK D", "EXP:100"}, {7, "RANK ", "EXP:0"}};
    // The first settlement goes out at once and meets the missing hero. The others each wait for
    // an attribute request, so the test takes them one at a time.
    json steps = json::array({Send(731, {F("bool", true), F("u32", 5)})});
    for (const Case& c : cases) {
        steps.push_back(Expect(323));
        steps.push_back(Send(731, {F("bool", true), F("u32", c.rank)}));
    }
    // An empty guid is how the client sees that there is no hero.
    Hero::Instance().SetGuid(ObjGUID());
    std::vector<uint32_t> refreshed;  // the panels of 61
    // No window opens without a hero, so the refresh event serves as the sign that the first
    // settlement was handled. The address of the local list is the key under which the handler is
    // removed again.
    client.bus->AddEventHandlerOfObj(&refreshed, MPETypes::MainWindowRefreshTask,
                                     [&](const MPEventArgs& args) { refreshed.push_back(args.Param<uint32_t>(0)); });
    Serve(steps);
    ASSERT_TRUE(Until([&] { return refreshed.size() == 1; }));
    EXPECT_EQ(refreshed, std::vector<uint32_t>{0}) << "the map's own panel";
    // Removed before the next settlements arrive, so the list stays as it was checked.
    client.bus->RemoveAllMPEventHandlerOfObj(&refreshed);
    EXPECT_EQ(WindowShown("WolfSoulFinishView", "wait 0.1\ndump\n"), "") << "no hero: nothing opens";

    Hero::Instance().SetGuid(Id(4, 1));
    for (const Case& c : cases) {
        client.session->SendGetHeroAttributes();  // the server sends the next settlement once it reads this
        ASSERT_TRUE(Until([&] { return dynamic_cast<WolfSoulFinishForm*>(CodeShare::UIMainLayer::Instance()->TopForm()) != nullptr; }));
        const std::string finish = WindowShown("WolfSoulFinishView", "wait 0.1\ndump\n");
        EXPECT_EQ(dumpreader::LabelText(finish, "rank"), c.rankText) << finish;
        EXPECT_EQ(dumpreader::LabelText(finish, "exp"), c.expText);
        EXPECT_TRUE(dumpreader::Listed(finish, "victory"));
        EXPECT_FALSE(dumpreader::Listed(finish, "failure"));
        // Closing it matters for the next case too: a window left on top would satisfy its wait at
        // once and the old rank would be read.
        EXPECT_EQ(WindowShown("WolfSoulFinishView", "click WolfSoulFinishView/body/close\nwait 0.1\ndump\n"), "");
    }
    EXPECT_TRUE(peer->Finish()) << peer->Output();
}

} // namespace
} // namespace timedeventtest
