// The world, item, attribute, spell and quest row classes against the generator's layouts:
// default sizes, generator-written records and a generated worlddb.bin through the loader.
#include <gtest/gtest.h>

#include <set>

#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DBTableNames.h"
#include "data/Fixtures.h"
#include "data/MoreRowChecks.h"
#include "data/RegistryScope.h"
#include "data/WorldFixtures.h"
#include "data/rows/AttributeRows.h"
#include "data/rows/CreatureRows.h"
#include "data/rows/ItemKindRows.h"
#include "data/rows/ItemRows.h"
#include "data/rows/ItemSideRows.h"
#include "data/rows/MapRows.h"
#include "data/rows/QuestRows.h"
#include "data/rows/SpellRows.h"

namespace worldrowstest {

using namespace worldfixtures;

namespace {

// Counts how often VisitAll calls back for one default-built row; the callback ignores the field's
// name and value.
template <class Row> size_t FieldCount() {
    size_t n = 0;
    Row row;
    Row::VisitAll([&](const char*, auto&) { ++n; }, row);
    return n;
}

} // namespace

TEST(WorldRows, FreshRowsWriteTheGeneratorsDefaultSizeAndReadBackEqual) {
    RegistryScope registry;
    for (const WorldGroup& group : WorldGroups()) group.checkDefaultSizes();
    // A few sizes worked out by hand from the field lists.
    EXPECT_EQ(Save(SObjPrototype{}).size(), 96u);
    EXPECT_EQ(Save(MapInfo{}).size(), 89u);
    EXPECT_EQ(Save(MapSpecial{}).size(), 65u);
}

TEST(WorldRows, GeneratorRecordsOfEveryClassDecodeAndReencodeByteIdentical) {
    RegistryScope registry;
    for (const WorldGroup& group : WorldGroups()) group.checkRecords();
}

// Pins the number of visited fields, so a field added to or dropped from a class fails here even
// when its records still round-trip.
TEST(WorldRows, CentralClassesHaveTheirFieldCounts) {
    EXPECT_EQ(FieldCount<CharPrototype>(), 57u);
    EXPECT_EQ(FieldCount<CharPrototype::Flags>(), 24u);
    EXPECT_EQ(FieldCount<SObjPrototype>(), 30u);
    EXPECT_EQ(FieldCount<MapInfo>(), 27u);
    EXPECT_EQ(FieldCount<MapSpecial>(), 41u);
    EXPECT_EQ(FieldCount<ItemPrototype>(), 55u);
    EXPECT_EQ(FieldCount<ItemPrototype::Flags>(), 16u);
    EXPECT_EQ(FieldCount<ItemEquipPrototype>(), 58u);
    EXPECT_EQ(FieldCount<AttrConversion>(), 43u);
    EXPECT_EQ(FieldCount<SpellInfo>(), 23u);
    EXPECT_EQ(FieldCount<SpellInfo::Flags>(), 28u);
    EXPECT_EQ(FieldCount<SpellLevelInfo>(), 25u);
    EXPECT_EQ(FieldCount<Spell_Cast>(), 27u);
    EXPECT_EQ(FieldCount<QuestPrototype>(), 35u);
    EXPECT_EQ(FieldCount<QuestPrototype::Flags>(), 21u);
}

// The steps depend on each other: the table names decide the generator's arguments, the generator
// writes the files, and only then can the load and the lookups by key run.
TEST(WorldRows, GeneratedDatabaseFillsTheLoadedTablesFoundByKeyOrPosition) {
    RegistryScope registry;
    DataManager data;
    std::string dir = fixtures::TempDir();
    DBMgr db;
    // Every loaded class of these layouts: the table caches of DBMgr whose name a layout has.
    std::set<std::string> loadedNames;
    for (const WorldGroup& group : WorldGroups()) group.addTableNames(loadedNames);
    std::string args = "db --out " + dir + "/w.bin --expected " + dir + "/w.txt";
    auto fields = DBTableFieldNames();
    size_t listed = 0;
    // Index i stands for the same table in both lists. The match goes by table name, while the
    // generator is asked by row class.
    for (size_t i = 0; i < fields.size(); ++i)
        if (loadedNames.count(db.Tables()[i]->TableName())) {
            // The suffix asks for three rows, the number that the load check, the row counts and
            // the expected keys below all rely on.
            args += std::string(" --table ") + fields[i].rowClass + ":3";
            ++listed;
        }
    Generate(args);

    std::vector<std::string> order = morerows::CheckGeneratedLoad(db, dir, 3);
    std::set<std::string> generated(order.begin(), order.end());
    for (ITableCache* table : db.Tables()) {
        // Tables that were not generated are passed over, so nothing is claimed about their row
        // count.
        if (generated.count(table->TableName())) {
            EXPECT_EQ(table->RowCount(), 3u) << table->TableName();
        }
    }
    // A fixed total: it has to change whenever a loaded table joins or leaves these layouts.
    EXPECT_EQ(order.size(), 73u);

    size_t checked = 0;
    for (const WorldGroup& group : WorldGroups()) checked += group.checkKeys(db, loadedNames);
    // A requested table whose row class no group handles would leave checked below listed, so its
    // keys cannot go unchecked unnoticed.
    EXPECT_EQ(checked, listed);
    // The two loaded tables keyed by 64 bits keep the upper bits.
    EXPECT_NE(db.tblItemAmuletSuit->GetEntry((1ull << 33) + 1000), nullptr);
    // With three rows, 2^33 + 3000 is the key of row 0 and 2^33 + 1000 that of row 2, so the two
    // lookups cover a first and a last row.
    EXPECT_NE(db.tblItemUseInfo->GetEntry((1ull << 33) + 3000), nullptr);
}

} // namespace worldrowstest
