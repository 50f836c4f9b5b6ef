// The timed events' test scene (TimedEventsFixture.h): the maze, refine tower and Wolf Spirit
// Fortress tables and texts, and the modules' state reset around each test.
#include "TimedEventsFixture.h"
#include "data/TextKey.h"
#include "features/items/ItemTestTables.h"

namespace timedeventtest {

// A row built without `vals` carries an empty array, since the header's default is json::array(),
// so `u32Vals` is present and a list in such rows too.
json Global(uint32_t id, uint32_t key, uint32_t value, json vals) {
    return {{"Id", id}, {"key", key}, {"value", value}, {"u32Vals", std::move(vals)}};
}

// The base scene's tables go in first. GlobalValue and ItemPrototype are then extended through
// AddRows, which appends to a table of that name or makes it; the other tables here are pushed as
// new entries.
void TimedEvents::AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables, json& texts) {
    InstancePanel::AddTables(layouts, tables, texts);
    layouts.push_back("dungeons.layout");
    layouts.push_back("tasks.layout");
    layouts.push_back("boss_fortress.layout");
    layouts.push_back("mounts.layout");
    // A maze of two rows of ten rooms: room i has the doors i % 16 and the id 100 + i;
    // start (1, 1), end (2, 3).
    json rooms = json::array();
    // The rooms lie flat, two numbers a room: room i has its doors at index 2i and its id at 2i +
    // 1. Room 17, for example, puts 1 (17 % 16) at index 34 and 117 at index 35.
    for (uint32_t i = 0; i < 20; ++i) {
        rooms.push_back(i % 16);
        rooms.push_back(100 + i);
    }
    // Both layouts share the same rooms and differ in ID, start and end, so a result that depends
    // on the layout must come from those.
    tables.push_back({"MazeMapData", json::array({{{"ID", kMazeLayout}, {"startPoint", {1, 1}}, {"endPoint", {2, 3}}, {"mazeMapData", rooms}},
                                                  {{"ID", 4}, {"startPoint", {3, 1}}, {"endPoint", {1, 1}}, {"mazeMapData", rooms}}})});
    // ID and type are different numbers: task 2 has type 4 and is the one with two Args.
    tables.push_back({"MazeTask", json::array({{{"ID", kTimeTask}, {"Args", {30}}, {"type", 1}},
                                               {{"ID", kKillInTimeTask}, {"Args", {60, 20}}, {"type", 4}},
                                               {{"ID", kKillTask}, {"Args", {10}}, {"type", 3}}})});
    json layers = json::array();
    // Layer 3, for example, gives integral 30 and reward box 7003. The empty lists are spelled
    // json::array() because bare braces do not make an empty JSON array.
    for (uint32_t layer = 1; layer <= 5; ++layer)
        layers.push_back({{"layers", layer}, {"integral", layer * 10}, {"rewardBox", {7000 + layer}}, {"rewardBoxRad", json::array()},
                          {"monsterLevel", 1}, {"tasks", json::array()}, {"weights", json::array()}});
    tables.push_back({"MazeReward", layers});
    // There is no row with id 2, and row 1 is the one with two monster numbers.
    tables.push_back({"RefineTower", json::array({{{"id", 1}, {"monsterId", json::array()}, {"monsterNumber", {4, 6}}},
                                                  {{"id", 3}, {"monsterId", json::array()}, {"monsterNumber", {10}}},
                                                  {{"id", 4}, {"monsterId", json::array()}, {"monsterNumber", {1}}}})});
    // The bands leave a hole from 200 to 299, and scores 3 and 4 have no row. WolfSoulTest relies
    // on the hole when it asks for 250 points.
    tables.push_back({"WolfFortressExp", json::array({{{"Score", 1}, {"KillPoint", {0, 99}}, {"ExpValue", 100}},
                                                      {{"Score", 2}, {"KillPoint", {100, 199}}, {"ExpValue", 200}},
                                                      {{"Score", 5}, {"KillPoint", {300, 400}}, {"ExpValue", 500}}})});
    tables.push_back({"MountPrototype", json::array({{{"Id", 41003}, {"mountId", 41}, {"level", 3}},
                                                     {{"Id", 42001}, {"mountId", 42}, {"level", 1}}})});
    // Mount 41 in row 297 is the one kForbiddenMount names in its itemParams below, while
    // kMountItem names 42; change these together.
    AddRows(tables, "GlobalValue",
            json::array({Global(122, 0, 7001), Global(93, 5001, 0, {0, 30}), Global(129, 0, kTowerItem),
                         Global(135, kStatueProto, kStatueProto, {1500, 50, 2000}), Global(297, 0, 0, {41}),
                         Global(199, 0, kDragonKind), Global(205, 1000, 100, {1, 101, 2, 102, 9, 109}),
                         Global(206, 1000, 100, {15, 10})}));
    AddRows(tables, "ItemPrototype",
            json::array({itemtest::Proto(kTowerItem, 1, 1, 1, 0), itemtest::Proto(kWingItem, 7, 1, 1, 0),
                         itemtest::Proto(kMountItem, 5, 1, 1, 0, {{"itemParams", {42}}}),
                         itemtest::Proto(kForbiddenMount, 5, 1, 1, 0, {{"itemParams", {41}}})}));
    // These ids are used as text keys unchanged, while the next loop builds its keys with
    // textkey::Make, so a text moved between the two loops gets a different key.
    for (const auto& [id, text] : std::vector<std::pair<uint64_t, std::string>>{
             {14617, "survive"}, {14616, "damage"}, {14618, "kill"}, {14619, "kill in time"}, {8022, "done"},
             {14600, "confirm"}, {14607, "layer {0}"}, {14608, "over"}, {14609, "enter"}, {14504, "close"},
             {14610, "layer {0} over"}, {14611, "exp"}, {14612, "kills"}, {17404, "points"},
             {15402, "no tower item"}, {15403, "no wing"}, {15404, "bad item"}, {15405, "full"}, {15406, "reopens {0}"},
             {15407, "failed"}, {15408, "playing {0}"}, {15409, "now {0} {1}"}, {15410, "preparing"}, {15411, "wait"},
             {15412, "stage {0} players {1}"}, {15413, "free {0}"}, {15414, "passed {0}"}, {15415, "left hand"},
             {15416, "right hand"}, {15417, "sub hand"}, {15418, "final"}, {15420, "damaged"}, {15421, "refused failed"},
             {15422, "refused playing"}, {15423, "prepare"}, {15424, "players"}, {15425, "monsters"}, {15426, "boss"},
             {15427, "until start"}, {15428, "until end"}, {15430, "boss dead"}, {15431, "closed"}, {15432, "no mount {0}"}})
        texts.push_back(Text(id, text));
    // Tests compare these texts literally, down to the trailing space of "points: ", which is
    // expected as "points: 300".
    for (const auto& [id, text] : std::vector<std::pair<uint32_t, std::string>>{
             {13400, "wave {0}"}, {13401, "monsters {0}/{1}"}, {13402, "left"}, {13403, "prepare"}, {13808, "begin"},
             {13809, "points: "}, {13413, "level {0}"}, {6086, "ok"}, {802, "confirm"}})
        texts.push_back(Text(textkey::Make(STRING_TEXT_TYPE::CLIENT_TEXT, id), text));
}

// Assigning an empty value resets the maze and tower singletons in place, so references to the
// instances stay valid while state from an earlier test is dropped.
void TimedEvents::SetUp() {
    InstancePanel::SetUp();
    MazeManager::Instance() = {};
    RefineTowerMgr::Instance() = {};
    FireDragonWarMgr::Reset();
}

void TimedEvents::TearDown() {
    // Handlers are registered under the addresses of the entries in `counts` and write to them, so
    // they come off the bus before the base scene is torn down and before the map goes away with
    // the fixture.
    DropCounts();
    FireDragonWarMgr::Reset();
    InstancePanel::TearDown();
}

} // namespace timedeventtest
