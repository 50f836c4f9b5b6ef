// The maze over generated layout, task and layer rows: the rooms of a layout with its start
// and end, the moves, the tasks kept at the end room, the timers and progress texts, the
// task ends, the result window; the layer select window's centring and moves, its enter with
// the confirmation against the scripted server; the task cell's countdown.
#include "TimedEventsFixture.h"

#include "features/activities/views/InstanceCells.h"
#include "features/activities/views/MazeTaskWindow.h"
#include "features/activities/views/MazeWindows.h"
#include "platform/ui/ScrollView.h"
#include "ui/UIItemGrid.h"

namespace timedeventtest {
namespace {

// Fixture around the shared maze manager. Room(i) dereferences what the manager returns, so the
// index must lie inside the current layout. The tests therefore assert the room count before they
// read single rooms.
class Maze : public TimedEvents {
protected:
    MazeManager& maze = MazeManager::Instance();
    MazeData& Room(size_t i) { return *maze.Room(i); }
    // Takes a pointer to one of the bool members and returns, in ascending order, the index of
    // each room where it is set. Comparing the whole list also shows a mark left behind on another
    // room, which a check of one room would miss.
    std::vector<size_t> Rooms(bool MazeData::*flag) {
        std::vector<size_t> marked;
        for (size_t i = 0; i < maze.m_mazeDataList.size(); ++i)
            if (Room(i).*flag) marked.push_back(i);
        return marked;
    }
};

TEST_F(Maze, ALayoutBuildsItsRoomsAndPlacesThePlayerAfterTheEnterEvent) {
    std::vector<int> order;
    // The address of the vector is the owner key of both handlers, so a single removal at the end
    // of the test takes them off. They capture the vector by reference and must be gone before it
    // is destroyed.
    client.bus->AddEventHandlerOfObj(&order, MPETypes::OnMazePlayerEnter, [&](const MPEventArgs&) { order.push_back(66); });
    client.bus->AddEventHandlerOfObj(&order, MPETypes::OnMazePlayerMoved, [&](const MPEventArgs&) { order.push_back(67); });
    maze.EnterMazeMap(kMazeLayout);
    client.bus->Update();
    ASSERT_EQ(maze.m_mazeDataList.size(), 20u);
    EXPECT_EQ(Room(5).m_mazeID, 105u);
    // The value 5 opens Top and Down but leaves Right shut, so one number holds a set of
    // directions and not a single one.
    EXPECT_EQ(Room(5).m_wayCfg, 5u);
    EXPECT_TRUE(Room(5).IsWayOpen(MazeData::MazeDirection::Top));
    EXPECT_FALSE(Room(5).IsWayOpen(MazeData::MazeDirection::Right));
    EXPECT_TRUE(Room(5).IsWayOpen(MazeData::MazeDirection::Down));
    EXPECT_EQ(Rooms(&MazeData::m_isEndPoint), std::vector<size_t>{12}) << "row 2, column 3";
    EXPECT_EQ(Rooms(&MazeData::m_isPlayerIn), std::vector<size_t>{0});
    EXPECT_EQ(order, (std::vector<int>{66, 67}));

    // 761 with 7 names room 3; the room left keeps its passed mark.
    ASSERT_EQ(maze.m_curInMaze.get(), &Room(0));
    // The shift drops the lowest bit: 7 is 111 in binary and becomes 11, which is 3. A 6 would
    // name the same room.
    maze.UpdatePlayerPosition(7 >> 1);
    EXPECT_EQ(Rooms(&MazeData::m_isPlayerIn), std::vector<size_t>{3});
    // The two marks behave differently: the player is in one room at a time, while the passed
    // marks add up and include the room just entered.
    EXPECT_EQ(Rooms(&MazeData::m_isPlayerPassed), (std::vector<size_t>{0, 3}));

    // Data errors change nothing.
    maze.UpdatePlayerPosition(20);
    // The 20 rooms have indexes 0 to 19, so position 20 is the first one past the end. The refused
    // layout must not empty the room list first, since the rooms and the player's place are
    // compared afterwards. Each of the two calls logs one warning.
    maze.EnterMazeMap(99);
    EXPECT_EQ(Rooms(&MazeData::m_isPlayerIn), std::vector<size_t>{3});
    EXPECT_EQ(maze.m_mazeDataList.size(), 20u);
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Warning, "maze:"), 2u);
    client.bus->RemoveAllMPEventHandlerOfObj(&order);
}

TEST_F(Maze, TasksStartedInTheEndRoomKeepTheLiveOneOnceTheFirstHasBeenSeen) {
    maze.EnterMazeMap(kMazeLayout);
    maze.OnExcuteTask(0);
    EXPECT_EQ(maze.m_curQuestData, nullptr) << "task 0 is nothing";
    maze.OnExcuteTask(9);
    EXPECT_EQ(maze.m_curQuestData, nullptr) << "a task without a row is refused";
    // Room 12 is the end room of this layout. The same OnExcuteTask call acts differently there,
    // so the move has to come before the task starts.
    maze.MoveToMaze(12);
    maze.OnExcuteTask(kTimeTask);
    EXPECT_TRUE(maze.endPointQuestList.empty()) << "the first end room task sets the flag only";
    // The second start in the end room puts the task that was current until now, the timed one, on
    // the list as the live one. The newly started kill task becomes current and is marked fake.
    maze.OnExcuteTask(kKillTask);
    ASSERT_EQ(maze.endPointQuestList.size(), 1u);
    EXPECT_EQ(maze.endPointQuestList[0]->questID, kTimeTask);
    EXPECT_FALSE(maze.endPointQuestList[0]->isFake);
    EXPECT_TRUE(maze.m_curQuestData->isFake);
    EXPECT_EQ(maze.m_curQuestData->questID, kKillTask);
    maze.MoveToMaze(3);
    // A task started in any other room empties the list again, here from room 3.
    maze.OnExcuteTask(kTimeTask);
    EXPECT_TRUE(maze.endPointQuestList.empty());
    maze.ClearMazeData();
    // The flag outlives the clearing of the maze data, so a later run on the same manager begins
    // with it already set.
    EXPECT_TRUE(maze.firstEndPoint) << "never cleared";
}

TEST_F(Maze, TimersProgressAndTaskEnds) {
    At(10000);
    MazeQuestData timed(kTimeTask, true);
    // The task lasts 30 seconds. A start 40 seconds ago would leave -10, which has to be held at 0
    // because an unsigned result would wrap to a huge number. A start 10 seconds ago leaves 20.
    timed.SetQuestStartTime(10000 - 40);
    EXPECT_EQ(timed.m_leftSeconds(), 0u) << "never below 0";
    timed.SetQuestStartTime(10000 - 10);
    EXPECT_EQ(timed.m_leftSeconds(), 20u);
    MazeQuestData kills(kKillInTimeTask, true);
    // The goal is 20 kills, so 5 kills give the text 5/20 and the fraction 0.25.
    kills.OnProgressChanged(5);
    EXPECT_EQ(kills.ConcatCurQuestProgressWithStr(), "5/20");
    EXPECT_FLOAT_EQ(kills.GetCurProgress(), 0.25f);
    // A task without a time limit also reports 0 seconds left, so 0 alone does not mean that the
    // time has run out.
    EXPECT_EQ(MazeQuestData(kKillTask, true).m_leftSeconds(), 0u);
    EXPECT_EQ(MazeQuestData(55, true).ConcatCurQuestProgressWithStr(), "");

    // Count hands back a reference, so this variable follows the events as they arrive and can be
    // read again after each update of the bus.
    int& finished = Count(MPETypes::OnMazeQuestFinished);
    maze.OnMazeQuestFinished(kKillTask, true);
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, "Error! Current quest is not exist!"), 1u);
    maze.OnExcuteTask(kKillInTimeTask);
    maze.OnKillNumChanged(7);
    EXPECT_EQ(maze.m_curQuestData->m_curProgress, 7u);
    // The finished task must be the current one. The current task is kKillInTimeTask, so this id
    // only logs an error, and the counter is still 0 after the bus has run.
    maze.OnMazeQuestFinished(kKillTask, true);
    client.bus->Update();
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, "Error! Current quest is not Correct!"), 1u);
    EXPECT_EQ(finished, 0);
    std::vector<std::any> params;
    client.bus->AddEventHandlerOfObj(&params, MPETypes::OnMazeQuestFinished, [&](const MPEventArgs& e) { params = e.m_Params; });
    maze.OnMazeQuestFinished(kKillInTimeTask, false);
    client.bus->Update();
    EXPECT_EQ(finished, 1);
    ASSERT_EQ(params.size(), 2u);
    // any_cast throws unless the stored type matches exactly, so these lines fix the event's
    // contract: first the task id as uint32_t, then the success flag as bool.
    EXPECT_EQ(std::any_cast<uint32_t>(params[0]), kKillInTimeTask);
    EXPECT_FALSE(std::any_cast<bool>(params[1]));
    client.bus->RemoveAllMPEventHandlerOfObj(&params);
}

TEST_F(Maze, TheRunsEndOpensTheResultWindowOnlyWithEveryValue) {
    maze.curLayer = 2;
    maze.EnterMazeMap(kMazeLayout);
    // A kill count of 0 counts as a missing value: no window opens and the rooms are kept. The
    // second call differs only in its 12 kills, and it both opens the window and empties the room
    // list.
    maze.MazeFinish(1700000000, 0, 500);
    Step(0);
    EXPECT_EQ(CodeShare::UIMainLayer::Instance()->GetFormStackNum(), 0u);
    EXPECT_EQ(maze.m_mazeDataList.size(), 20u) << "the rooms stay";
    maze.MazeFinish(1700000000, 12, 500);
    Step(0);
    auto* over = dynamic_cast<MazeOverPanel*>(CodeShare::UIMainLayer::Instance()->TopForm());
    ASSERT_NE(over, nullptr);
    EXPECT_TRUE(maze.m_mazeDataList.empty());
    EXPECT_EQ(over->title->Text(), "layer 2 over");
    EXPECT_EQ(over->expLab->Text(), "[FFBA00]exp\n\n[FFFFFF]500");
    EXPECT_EQ(over->killNumLab->Text(), "[FFBA00]kills\n\n[FFFFFF]12");
    EXPECT_NE(over->RewardLab->Text().find("[FFFFFF]20points\n[FFFFFF]"), std::string::npos) << over->RewardLab->Text();
}

// Works on the scroll position in units of one line, measured from the view's own start position,
// so the cases do not depend on the pixel height of a layer.
class MazeSelect : public Maze {
protected:
    MazeSelectView* view = nullptr;
    float h = 0;
    // Can be called again within a test, and then replaces both the view and the line height. The
    // height must be above 0 because SetY multiplies by it: with 0, each case would put the list
    // back at its start.
    void OpenSelect() {
        view = dynamic_cast<MazeSelectView*>(Open("MazeSelectView", nullptr));
        ASSERT_NE(view, nullptr);
        Step(0);
        h = view->LineHeight();
        ASSERT_GT(h, 0);
    }
    float Y() const { return view->m_scroll->GetGameObject()->GetTransform().LocalPosition().y - view->m_startY; }
    void SetY(float lines) {
        plaf::Transform& t = view->m_scroll->GetGameObject()->GetTransform();
        plaf::Vector3 p = t.LocalPosition();
        p.y = view->m_startY + lines * h;
        t.SetLocalPosition(p);
    }
};

TEST_F(MazeSelect, TheCentredLayerRoundsHalvesToEvenAndTheButtonsMoveByLines) {
    OpenSelect();
    ASSERT_EQ(view->difficultyList.size(), 5u);
    EXPECT_EQ(view->reqList.size(), 1u);
    ASSERT_EQ(view->rewardList.size(), 1u);
    EXPECT_EQ(std::static_pointer_cast<MazeSelectViewItemSlot>(view->rewardList[0])->itemTypeId, 7001u);
    struct Case {
        float lines;
        uint32_t level;
    };
    // The level is an index from 0. Halves go to the even neighbour, so 1.5 and 2.5 both give 2,
    // where rounding halves up would give 3 for the second.
    for (const Case& c : {Case{0, 0}, Case{1.5f, 2}, Case{2.5f, 2}, Case{0.4f, 0}, Case{3.6f, 4}}) {
        SetY(c.lines);
        EXPECT_EQ(view->m_curLevel(), c.level) << c.lines;
    }
    SetY(1);
    view->OnBottomLayer();
    EXPECT_FLOAT_EQ(Y(), 4 * h) << "three lines down";
    view->OnMoveDownLayer();
    EXPECT_FLOAT_EQ(Y(), 4 * h) << "the last layer";
    view->OnMoveUpLayer();
    EXPECT_FLOAT_EQ(Y(), 3 * h);
    view->OnTopLayer();
    EXPECT_FLOAT_EQ(Y(), 0);
    view->OnMoveUpLayer();
    EXPECT_FLOAT_EQ(Y(), 0);
}

TEST_F(MazeSelect, EnterOnAnOverLayerAsksFirstAndEachConfirmationPressJoinsOnce) {
    // The over flags of the five layers (layers 1 and 2 over), asked at each redraw.
    auto flags = [](bool anyOver) {
        std::string steps;
        for (int layer = 1; layer <= 5; ++layer)
            steps += R"({"step": "expect", "ignore": [9], "opcode": 758, "rpc": true, "layout": [["layer", "u32"]], "checks": {"layer": )" +
                     std::to_string(layer) + R"(}}, {"step": "reply_rpc", "fields": [["i32", 0], ["bool", )" +
                     (anyOver && layer <= 2 ? "true" : "false") + "]]},";
        return steps;
    };
    // The script fixes the whole order: five flag queries, two joins of layer 1, five more queries
    // with no layer over, then one join of layer 4. A join sent twice by one press would break the
    // sequence.
    nettest::ScriptedPeer peer(R"({"steps": [)" + flags(true) + R"(
        {"step": "expect", "ignore": [9], "opcode": 757, "layout": [["layer", "u32"]], "checks": {"layer": 1}},
        {"step": "expect", "ignore": [9], "opcode": 757, "layout": [["layer", "u32"]], "checks": {"layer": 1}},)" + flags(false) + R"(
        {"step": "expect", "ignore": [9], "opcode": 757, "layout": [["layer", "u32"]], "checks": {"layer": 4}},
        {"step": "close"}]})");
    Connect(peer);
    OpenSelect();
    ASSERT_TRUE(Pump([&] { return view->playerOverLayer.size() == 5; })) << peer.Output();
    EXPECT_TRUE(view->OverLab->ActiveSelf()) << "layer 1 is over";

    // Two rounds are needed to see a handler added twice: if each opening of the window added one,
    // the second round would find two and send two joins.
    for (int press = 0; press < 2; ++press) {
        view->OnClickEnter();
        Step(0);
        auto* tips = dynamic_cast<MazeTips*>(CodeShare::UIMainLayer::Instance()->TopForm());
        ASSERT_NE(tips, nullptr) << press;
        EXPECT_EQ(tips->layerLab->Text(), "layer 1");
        ASSERT_EQ(tips->enterBtn->onClick.size(), 1u) << "bound once however often the window is set up";
        tips->enterBtn->onClick[0]();
        tips->CloseSelf(false);
        Step(0);
    }
    EXPECT_EQ(maze.curLayer, 1u);
    OpenSelect();
    ASSERT_TRUE(Pump([&] { return view->playerOverLayer.size() == 5; }));
    SetY(3);
    view->OnClickEnter();
    EXPECT_EQ(maze.curLayer, 4u) << "not over: joined at once";
    EXPECT_TRUE(peer.Finish()) << peer.Output();
}

TEST_F(Maze, ATimedTaskCellCountsDownAndStopsAtZero) {
    At(5000);
    plaf::GameObject* object = plaf::GameObject::Create("cell");
    auto* cell = object->AddComponent<MazeTaskItemSlot>();
    cell->nIndex = 0;  // a cell of a list
    auto label = [object](const char* name) {
        return plaf::Ref<plaf::Label>(plaf::GameObject::Create(name, object)->AddComponent<plaf::Label>());
    };
    cell->taskHintLab = label("hint");
    cell->taskNumLab = label("num");
    cell->specialLab = label("special");
    cell->taskProgress = plaf::Ref<plaf::ProgressBar>(plaf::GameObject::Create("bar", object)->AddComponent<plaf::ProgressBar>());
    auto task = std::make_shared<MazeQuestData>(kTimeTask, true);
    task->SetQuestStartTime(5000);
    cell->SetItemData(task);
    cell->Dirty(true);
    EXPECT_EQ(cell->taskHintLab->Text(), "survive");
    EXPECT_EQ(cell->taskNumLab->Text(), "30/30");
    EXPECT_FALSE(cell->specialLab->GetGameObject()->ActiveSelf());
    // Progress here is time left over the limit, so 30/30 is a full bar and reads as done. The
    // cell still holds its task, which is why the next second shows 29/30.
    Step(0);
    EXPECT_EQ(cell->taskNumLab->Text(), "done") << "the bar is full while all 30 s remain";
    At(5001);
    Step(0);
    EXPECT_EQ(cell->taskNumLab->Text(), "29/30");
    At(5030);
    Step(0);
    EXPECT_EQ(cell->taskNumLab->Text(), "done");
    EXPECT_EQ(cell->data, nullptr) << "the cell stops";

    // A record built with false reads as done with a full bar at once, although no kill was ever
    // reported to it.
    auto kept = std::make_shared<MazeQuestData>(kKillTask, false);
    cell->SetItemData(kept);
    cell->Dirty(true);
    EXPECT_EQ(cell->taskNumLab->Text(), "done");
    EXPECT_FLOAT_EQ(cell->taskProgress->Value(), 1.0f);
    plaf::GameObject::DestroyImmediate(object);
}

} // namespace
} // namespace timedeventtest
