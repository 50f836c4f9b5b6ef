#include <gtest/gtest.h>

#include "data/Fixtures.h"
#include "data/MapSpecialLookup.h"
#include "data/RegistryScope.h"
#include "data/WorldFixtures.h"

namespace {

// A MapSpecial table holding exactly the rows `keys`, from a generated worlddb.bin.
void LoadRows(CTableCache<MapSpecial>& table, const std::string& keys) {
    std::string dir = fixtures::TempDir();
    size_t rows = std::count(keys.begin(), keys.end(), ',') + 1;
    worldfixtures::Generate("db --out " + dir + "/w.bin --expected " + dir + "/w.txt --table MapSpecial:" +
                            std::to_string(rows) + " --keys MapSpecial:" + keys);
    ASSERT_TRUE(fixtures::LoadOne(table, fixtures::ReadFile(dir + "/w.bin")));
    ASSERT_EQ(table.RowCount(), rows);
}

struct Case {
    const char* keys;
    uint32_t mapType, mapId, infoType, popMapType;
    uint64_t expected;  // 0: none
};

} // namespace

TEST(MapSpecialLookup, FindsTheFirstRowThatExistsInOrder) {
    RegistryScope registry;
    DataManager data;
    const Case cases[] = {
        // The type-1 fallback row follows pop_map_type; there is no row 1200000.
        {"1000000,1100000", 1, 5, 1, 0, 1100000},
        {"1000000,1100000", 1, 5, 1, 3, 1000000},
        // The map's own row wins.
        {"1000000,1100000,1000005", 1, 5, 1, 0, 1000005},
        // Map id 0 never stands for the map row (1000000 + 0 would be the type row).
        {"1000000,1100000", 1, 0, 1, 0, 1100000},
        // Only maps whose MapInfo type is also 1 take the fallback rows.
        {"1000000,1100000", 1, 5, 4, 0, 1000000},
        {"1000000,1100000,2000000", 2, 5, 1, 0, 2000000},
        // No row of the map or its type: none.
        {"1000000,1100000", 3, 5, 3, 0, 0},
        // 5000 x 1000000 does not wrap around onto the 32-bit key 705032704.
        {"705032704,1000000", 5000, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.keys) + " type " + std::to_string(c.mapType) + " map " + std::to_string(c.mapId));
        CTableCache<MapSpecial> table;
        LoadRows(table, c.keys);
        const MapSpecial* row = MapSpecialLookup::Find(table, c.mapType, c.mapId, c.infoType, c.popMapType);
        if (c.expected == 0) {
            EXPECT_EQ(row, nullptr);
        } else {
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(row->id, c.expected);
        }
    }
}

TEST(MapSpecialLookup, GroupKeyCombinesTypeAndSubType) {
    EXPECT_EQ(MapSpecialLookup::GroupKey(7, 3), 7300000u);
    EXPECT_EQ(MapSpecialLookup::GroupKey(5000, 1), 5000100000ull);
}
