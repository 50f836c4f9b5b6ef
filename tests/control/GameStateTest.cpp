// The in-world state's map part on a generated worlddb.bin: map specials, zones, drop zones,
// the quick-use bar and the derived instance numbers.
#include <gtest/gtest.h>

#include <memory>

#include "app/AppGame.h"
#include "app/MPEventManager.h"
#include "control/GameStateFixture.h"
#include "data/rows/MapRows.h"
#include "platform/FrameDriver.h"
#include "platform/GameObject.h"
#include "world/LocatableController.h"
#include "world/Unit.h"

namespace controltest {
namespace {

// The database is small but overlapping: several zones share the same square and differ just in
// map id or map type, and the map specials leave gaps that force each fallback. A lookup that
// ignores one of its keys therefore gives a wrong answer in at least one case.
class GameStateTest : public ::testing::Test {
protected:
    GameStateTest()
        : tables({{"MapInfo",
                   {{{"Id", 5}, {"type", 1}, {"pop_map_type", 0}, {"strName", "Five"}},
                    {{"Id", 6}, {"type", 1}, {"pop_map_type", 5}, {"strName", "Six"}},
                    {{"Id", 8}, {"type", 3}, {"strName", "Eight"}},
                    {{"Id", 9}, {"type", 3}, {"strName", "Nine"}}}},
                  {"MapSpecial",
                   {{{"id", 1000000}}, {{"id", 1100000}}, {{"id", 1200000}}, {{"id", 1000007}, {"allow_revive_type", {2}}},
                    {{"id", 2000000}}}},
                  {"MapZone",
                   {// a square on map 8 (type 3), a triangle from 7 values, a zone of map 8 with type 1
                    {{"Id", 1}, {"map_id", 8}, {"map_type", 3}, {"poly_verts", {0, 0, 10, 0, 10, 10, 0, 10}}},
                    {{"Id", 2}, {"map_id", 8}, {"map_type", 3}, {"poly_verts", {0, 0, 10, 0, 0, 10, 99}}},
                    {{"Id", 3}, {"map_id", 8}, {"map_type", 1}, {"poly_verts", {0, 0, 10, 0, 10, 10, 0, 10}}},
                    {{"Id", 4}, {"map_id", 5}, {"map_type", 1}, {"poly_verts", {0, 0, 10, 0, 10, 10, 0, 10}}},
                    // the drop zones of map 9: two squares side by side
                    {{"Id", 5}, {"map_id", 9}, {"map_type", 3}, {"poly_verts", {20, 0, 30, 0, 30, 10, 20, 10}}},
                    {{"Id", 6}, {"map_id", 9}, {"map_type", 3}, {"poly_verts", {30, 0, 40, 0, 40, 10, 30, 10}}}}},
                  // drop zones of map 9: a zone of map 8 first, then the two of map 9
                  {"GlobalValue", {{{"Id", 161}, {"key", 9}, {"u32Vals", {1, 5, 6}}}, {{"Id", 294}, {"u32Vals", {8}}}}}}) {}

    // A missing row becomes 0, an id that no row here has, so the table of cases can expect
    // "nothing" as a plain number.
    uint64_t SpecialId(uint32_t type, uint32_t map) {
        const MapSpecial* row = GameState::GetMapSpecial(type, map);
        return row ? row->id : 0;
    }

    GameStateTables tables;
    GameState& state = GameState::Instance();
};

// The ids show which step answered: 1000007 is the row for type 1 and map 7, 1100000 and 1200000
// are the group rows chosen through MapInfo, and 1000000 is the default of type 1. The map's own
// row comes first, then the group, then the default, and null if the type has none.
TEST_F(GameStateTest, MapSpecialFallsBackByMapTypeAndPopMapType) {
    struct Case {
        uint32_t type, map;
        uint64_t expected;
    } cases[] = {
        {1, 7, 1000007},  // the map's own row
        {1, 0, 1000000},  // map id 0: the type's default
        {1, 5, 1100000},  // MapInfo type 1, pop_map_type 0
        {1, 6, 1200000},  // pop_map_type 5
        {1, 8, 1000000},  // MapInfo type 3: no group row
        {1, 99, 1000000}, // no MapInfo row: the type's default
        {2, 3, 2000000},
        {4, 1, 0},        // nothing for the type
    };
    for (const Case& c : cases) EXPECT_EQ(SpecialId(c.type, c.map), c.expected) << c.type << "/" << c.map;
}

TEST_F(GameStateTest, LoadMapSetsTheInstanceAndItsSpecialAndTheNullInstanceIsZero) {
    EXPECT_EQ(state.UID(), 0u);
    EXPECT_EQ(state.MAPID(), 0u);
    EXPECT_EQ(state.TID(), 0u);
    EXPECT_FALSE(state.IsMapAllowShowRevive());
    // The three numbers come back as TID 1, MAPID 7 and UID 3. Type and map together select
    // special 1000007, whose allow_revive_type list turns the revive answer from false to true.
    state.OnLoadMap(ObjGUID(42), InstGUID::MakeInstGuid(1, 7, 3), plaf::Vector4{1, 2, 3, 4});
    EXPECT_EQ(state.TID(), 1u);
    EXPECT_EQ(state.MAPID(), 7u);
    EXPECT_EQ(state.UID(), 3u);
    EXPECT_EQ(state.HeroGuid, ObjGUID(42));
    ASSERT_NE(state.mapSpecial, nullptr);
    EXPECT_EQ(state.mapSpecial->id, 1000007u);
    EXPECT_TRUE(state.IsMapAllowShowRevive());
    state.ClearMapInstance();
    EXPECT_EQ(state.MAPID(), 0u);
}

TEST_F(GameStateTest, SetMapInfoNamesTheMapAndItsMusicRule) {
    // Map 8 has type 3 and its music plays once; map 5 has type 1 and its music does not.
    state.SetMapInfo(DBMgr::Instance().tblMapInfo->GetEntry(8), false);
    EXPECT_EQ(state.MapName, std::optional<std::string>("Eight"));
    EXPECT_TRUE(state.m_isMusicPlayOnce);
    state.SetMapInfo(DBMgr::Instance().tblMapInfo->GetEntry(5), false);
    EXPECT_FALSE(state.m_isMusicPlayOnce);
    state.SetMapInfo(nullptr, false);
    // Without a map the name is absent, which is different from an empty name.
    EXPECT_FALSE(state.MapName.has_value());
    EXPECT_EQ(state.MapInfo, nullptr);
}

// The vertices are x and z pairs. Zone 2 has seven values, so its corners are (0, 0), (10, 0) and
// (0, 10) and the odd 99 is left out. The point (2, 2) lies inside, as 2 + 2 is less than 10; (8,
// 8) lies beyond the slanted side.
TEST_F(GameStateTest, ZonesBelongToTheCurrentMapIdAndTypeAndIgnoreHeight) {
    EXPECT_FALSE(state.IsInMapZone(1, {5, 0, 5})) << "no current map";
    state.SetMapInfo(DBMgr::Instance().tblMapInfo->GetEntry(8), false);
    struct Case {
        uint32_t zone;
        plaf::Vector3 pos;
        bool inside;
    } cases[] = {
        {1, {5, 100, 5}, true},   // height ignored
        {1, {15, 0, 5}, false},
        {2, {2, 0, 2}, true},     // the triangle of the first six values
        {2, {8, 0, 8}, false},
        {3, {5, 0, 5}, false},    // same map id, another map type
        {4, {5, 0, 5}, false},    // another map
        {77, {5, 0, 5}, false},   // no row
    };
    for (const Case& c : cases) EXPECT_EQ(state.IsInMapZone(c.zone, c.pos), c.inside) << c.zone;
}

TEST_F(GameStateTest, DropZonesNeedTheMapOfGlobalValue161AndAController) {
    Unit unit(ObjectDef::OBJECT_TYPE::TYPE_CREATURE);
    // The start value of 7 is no possible answer, so reading -1 afterwards proves that a refusal
    // writes the index too.
    int32_t index = 7;
    state.OnLoadMap(ObjGUID(1), InstGUID::MakeInstGuid(3, 8, 1), {});
    EXPECT_FALSE(state.IsUnitInDropZone(unit, index)) << "GlobalValue 161 names map 9";
    EXPECT_EQ(index, -1);
    // The map is now the right one, which leaves the missing controller as the reason for the
    // refusal.
    state.OnLoadMap(ObjGUID(1), InstGUID::MakeInstGuid(3, 9, 1), {});
    index = 7;
    EXPECT_FALSE(state.IsUnitInDropZone(unit, index)) << "a unit without a controller stands nowhere";
    EXPECT_EQ(index, -1);
}

TEST_F(GameStateTest, AUnitStandingInADropZoneGivesThatZonesPlaceInTheList) {
    // The bus and the frame driver come first, as the game object and its components are created
    // on top of them.
    MPEventManager bus;
    auto driver = std::make_unique<plaf::FrameDriver>();
    AppGame* game = plaf::GameObject::Create("AppRoot")->AddComponent<AppGame>();
    Unit unit(ObjectDef::OBJECT_TYPE::TYPE_CREATURE);
    unit.SetGuid(ObjGUID::MakeGuid(1, 9, 31));
    auto* controller = plaf::GameObject::Create("unit")->AddComponent<LocatableController>();
    // The unit is registered under its own guid, the link by which the state gets from a Unit to
    // the controller that knows the position.
    game->AddGameObject(unit.Guid(), controller, controller->GetGameObject());
    state.OnLoadMap(ObjGUID(1), InstGUID::MakeInstGuid(3, 9, 1), {});
    // Loading the instance sets the map numbers; the zone test also needs the current map row,
    // which is set here.
    state.SetMapInfo(DBMgr::Instance().tblMapInfo->GetEntry(9), false);
    // The index is the place in the list 1, 5, 6 of GlobalValue 161, counted from 0 and including
    // the zone of the other map. At x 35 the unit is in zone 6, at index 2; at x 25 it is in zone
    // 5, at index 1.
    struct Case {
        plaf::Vector3 pos;
        bool inside;
        int32_t index;
    } cases[] = {
        {{35, 50, 5}, true, 2},  // the second zone of map 9, height ignored
        {{25, 0, 5}, true, 1},
        {{5, 0, 5}, false, -1},  // inside zone 1's square, but zone 1 is a zone of map 8
        {{45, 0, 5}, false, -1},
    };
    for (const Case& c : cases) {
        controller->SetPositionReal(c.pos);
        int32_t index = 7;
        EXPECT_EQ(state.IsUnitInDropZone(unit, index), c.inside) << c.pos.x;
        EXPECT_EQ(index, c.index) << c.pos.x;
    }
    // The driver is ended by hand while the unit still exists; left to the scope, it would go
    // after the unit, which is declared later.
    driver.reset();
}

TEST_F(GameStateTest, QuickUseBarKeepsFourteenSlotsAndRestoresFromItsText) {
    // This refers to the state's own bar, so each update below is visible through it without
    // asking again.
    auto& bar = state.UseItemDatas();
    for (int32_t v : bar) EXPECT_EQ(v, -1);
    state.UpdateUseItemList(13, 4);
    // Valid slots are 0 to 13. Both 14 and -1 fall outside and change nothing.
    state.UpdateUseItemList(14, 9);
    state.UpdateUseItemList(-1, 9);
    EXPECT_EQ(bar[13], 4);
    // A text fills slots from the front and leaves the rest alone: two numbers set slots 0 and 1,
    // while slot 13 keeps its 4. The comma at the end adds no third number.
    state.UpdateUseItemList(std::string("5,6,"));
    EXPECT_EQ(bar[0], 5);
    EXPECT_EQ(bar[1], 6);
    EXPECT_EQ(bar[2], -1);
    EXPECT_EQ(bar[13], 4);
    // An empty text is no reset; the bar stays as it was.
    state.UpdateUseItemList(std::string());
    EXPECT_EQ(bar[0], 5);
    std::string sixteen;
    for (int i = 0; i < 16; ++i) sixteen += std::to_string(i) + ",";
    // The text holds 0 to 15, two more than the bar has slots. Slot 13 changes from 4 to 13, and
    // 14 and 15 have nowhere to go.
    state.UpdateUseItemList(sixteen);
    EXPECT_EQ(bar[13], 13) << "numbers past the 14th are dropped";
}

TEST_F(GameStateTest, NewInstanceStartsFromTheDefaults) {
    state.IsInWorld = true;
    state.UpdateUseItemList(0, 3);
    // The fixture's state reference belongs to the instance being replaced, so the checks below
    // fetch the new one through Instance().
    GameState::NewInstance();
    EXPECT_FALSE(GameState::Instance().IsInWorld);
    EXPECT_EQ(GameState::Instance().UseItemDatas()[0], -1);
}

} // namespace
} // namespace controltest
