// The in-world state's map part on a generated worlddb.bin: map specials, zones, drop zones,
// the quick-use bar and the derived instance numbers.
#include <gtest/gtest.h>

#include "control/GameStateFixture.h"
#include "data/rows/MapRows.h"
#include "world/Unit.h"

namespace controltest {
namespace {

class GameStateTest : public ::testing::Test {
protected:
    GameStateTest()
        : tables({{"MapInfo",
                   {{{"Id", 5}, {"type", 1}, {"pop_map_type", 0}, {"strName", "Five"}},
                    {{"Id", 6}, {"type", 1}, {"pop_map_type", 5}, {"strName", "Six"}},
                    {{"Id", 8}, {"type", 3}, {"strName", "Eight"}}}},
                  {"MapSpecial",
                   {{{"id", 1000000}}, {{"id", 1100000}}, {{"id", 1200000}}, {{"id", 1000007}, {"allow_revive_type", {2}}},
                    {{"id", 2000000}}}},
                  {"MapZone",
                   {// a square on map 8 (type 3), a triangle from 7 values, a zone of map 8 with type 1
                    {{"Id", 1}, {"map_id", 8}, {"map_type", 3}, {"poly_verts", {0, 0, 10, 0, 10, 10, 0, 10}}},
                    {{"Id", 2}, {"map_id", 8}, {"map_type", 3}, {"poly_verts", {0, 0, 10, 0, 0, 10, 99}}},
                    {{"Id", 3}, {"map_id", 8}, {"map_type", 1}, {"poly_verts", {0, 0, 10, 0, 10, 10, 0, 10}}},
                    {{"Id", 4}, {"map_id", 5}, {"map_type", 1}, {"poly_verts", {0, 0, 10, 0, 10, 10, 0, 10}}}}},
                  {"GlobalValue", {{{"Id", 161}, {"key", 9}, {"u32Vals", {1, 2}}}, {{"Id", 294}, {"u32Vals", {8}}}}}}) {}

    uint64_t SpecialId(uint32_t type, uint32_t map) {
        const MapSpecial* row = GameState::GetMapSpecial(type, map);
        return row ? row->id : 0;
    }

    GameStateTables tables;
    GameState& state = GameState::Instance();
};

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
    state.SetMapInfo(DBMgr::Instance().tblMapInfo->GetEntry(8), false);
    EXPECT_EQ(state.MapName, std::optional<std::string>("Eight"));
    EXPECT_TRUE(state.m_isMusicPlayOnce);
    state.SetMapInfo(DBMgr::Instance().tblMapInfo->GetEntry(5), false);
    EXPECT_FALSE(state.m_isMusicPlayOnce);
    state.SetMapInfo(nullptr, false);
    EXPECT_FALSE(state.MapName.has_value());
    EXPECT_EQ(state.MapInfo, nullptr);
}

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
    int32_t index = 7;
    state.OnLoadMap(ObjGUID(1), InstGUID::MakeInstGuid(3, 8, 1), {});
    EXPECT_FALSE(state.IsUnitInDropZone(unit, index)) << "GlobalValue 161 names map 9";
    EXPECT_EQ(index, -1);
    state.OnLoadMap(ObjGUID(1), InstGUID::MakeInstGuid(3, 9, 1), {});
    index = 7;
    EXPECT_FALSE(state.IsUnitInDropZone(unit, index)) << "a unit without a controller stands nowhere";
    EXPECT_EQ(index, -1);
}

TEST_F(GameStateTest, QuickUseBarKeepsFourteenSlotsAndRestoresFromItsText) {
    auto& bar = state.UseItemDatas();
    for (int32_t v : bar) EXPECT_EQ(v, -1);
    state.UpdateUseItemList(13, 4);
    state.UpdateUseItemList(14, 9);
    state.UpdateUseItemList(-1, 9);
    EXPECT_EQ(bar[13], 4);
    state.UpdateUseItemList(std::string("5,6,"));
    EXPECT_EQ(bar[0], 5);
    EXPECT_EQ(bar[1], 6);
    EXPECT_EQ(bar[2], -1);
    EXPECT_EQ(bar[13], 4);
    state.UpdateUseItemList(std::string());
    EXPECT_EQ(bar[0], 5);
    std::string sixteen;
    for (int i = 0; i < 16; ++i) sixteen += std::to_string(i) + ",";
    state.UpdateUseItemList(sixteen);
    EXPECT_EQ(bar[13], 13) << "numbers past the 14th are dropped";
}

TEST_F(GameStateTest, NewInstanceStartsFromTheDefaults) {
    state.IsInWorld = true;
    state.UpdateUseItemList(0, 3);
    GameState::NewInstance();
    EXPECT_FALSE(GameState::Instance().IsInWorld);
    EXPECT_EQ(GameState::Instance().UseItemDatas()[0], -1);
}

} // namespace
} // namespace controltest
