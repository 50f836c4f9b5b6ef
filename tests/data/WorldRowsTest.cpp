// The world, item, attribute, spell and quest row classes against the generator's layouts:
// default sizes, generator-written records and a generated worlddb.bin through the loader.
#include <gtest/gtest.h>

#include <set>

#include "data/DBMgr.h"
#include "data/Fixtures.h"
#include "data/MoreRowChecks.h"
#include "data/RegistryScope.h"
#include "data/WorldFixtures.h"

using namespace worldfixtures;

namespace {

// Decodes the generator's records back to back, field for field, and writes them again.
template <class Row> void CheckRecordFile(const char* name) {
    SCOPED_TRACE(name);
    RecordFile file = Records(name, 4);
    morerows::CheckRecords<Row>(file.bytes, file.expected);
}

template <class Row> size_t FieldCount() {
    size_t n = 0;
    Row row;
    Row::VisitAll([&](const char*, auto&) { ++n; }, row);
    return n;
}

// The generator's keys: 1000 + 17 r for 32-bit keys, 2^33 + 1000 (rows - r) for 64-bit ones.
std::set<uint64_t> GeneratedKeys(bool wide) {
    if (wide) return {(1ull << 33) + 1000, (1ull << 33) + 2000, (1ull << 33) + 3000};
    return {1000, 1017, 1034};
}

template <class Row> void CheckKeys(const CTableCache<Row>& table) {
    SCOPED_TRACE(Row::GetTableName());
    if constexpr (Row::GetTableDriverType() == TableDriverType::Plain) {
        for (uint64_t i = 0; i < 3; ++i) EXPECT_EQ(table.GetEntry(i), &table.GetPlainTable()[i]);
        EXPECT_EQ(table.GetEntry(3), nullptr);
    } else {
        std::set<uint64_t> keys;
        auto check = [&](const Row& row) {
            keys.insert(row.GetTableKeyValue());
            EXPECT_EQ(table.GetEntry(row.GetTableKeyValue()), &row);
        };
        if constexpr (Row::GetTableDriverType() == TableDriverType::Hash)
            for (const auto& entry : table.GetHashTable()) check(entry.second);
        else
            for (const auto& entry : table.GetSortTable()) check(entry.second);
        EXPECT_TRUE(keys == GeneratedKeys(false) || keys == GeneratedKeys(true));
    }
}

} // namespace

TEST(WorldRows, FreshRowsWriteTheGeneratorsDefaultSizeAndReadBackEqual) {
    RegistryScope registry;
#define CHECK_SIZE_(Class) morerows::CheckDefaultSize<Class>(DefaultSizes(), #Class);
    WORLD_TABLE_CLASSES(CHECK_SIZE_)
    WORLD_RECORD_CLASSES(CHECK_SIZE_)
#undef CHECK_SIZE_
    // A few sizes worked out by hand from the field lists.
    EXPECT_EQ(Save(SObjPrototype{}).size(), 96u);
    EXPECT_EQ(Save(MapInfo{}).size(), 89u);
    EXPECT_EQ(Save(MapSpecial{}).size(), 65u);
}

TEST(WorldRows, GeneratorRecordsOfEveryClassDecodeAndReencodeByteIdentical) {
    RegistryScope registry;
#define CHECK_RECORDS_(Class) CheckRecordFile<Class>(#Class);
    WORLD_TABLE_CLASSES(CHECK_RECORDS_)
    WORLD_RECORD_CLASSES(CHECK_RECORDS_)
#undef CHECK_RECORDS_
}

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

TEST(WorldRows, GeneratedDatabaseFillsTheLoadedTablesFoundByKeyOrPosition) {
    RegistryScope registry;
    DataManager data;
    std::string dir = fixtures::TempDir();
    DBMgr db;
    // Every loaded class of these layouts: the table caches of DBMgr whose name a layout has.
    std::set<std::string> loadedNames;
    std::string args = "db --out " + dir + "/w.bin --expected " + dir + "/w.txt";
#define ADD_TABLE_(Class) \
    if (std::string(#Class) != "jumpsourceitem") loadedNames.insert(Class::GetTableName());
    WORLD_TABLE_CLASSES(ADD_TABLE_)
#undef ADD_TABLE_
#define ADD_LOADED_(Suffix, Row) \
    if (loadedNames.count(Row::GetTableName())) args += " --table " #Row ":3";
    DB_TABLE_LIST(ADD_LOADED_)
#undef ADD_LOADED_
    Generate(args);

    std::vector<std::string> order = morerows::CheckGeneratedLoad(db, dir, 3);
    std::set<std::string> generated(order.begin(), order.end());
    for (ITableCache* table : db.Tables()) {
        if (generated.count(table->TableName())) {
            EXPECT_EQ(table->RowCount(), 3u) << table->TableName();
        }
    }
    EXPECT_EQ(order.size(), 73u);

#define CHECK_KEYS_(Suffix, Row) \
    if (loadedNames.count(Row::GetTableName())) CheckKeys(db.tbl##Suffix);
    DB_TABLE_LIST(CHECK_KEYS_)
#undef CHECK_KEYS_
    // The two loaded tables keyed by 64 bits keep the upper bits.
    EXPECT_NE(db.tblItemAmuletSuit.GetEntry((1ull << 33) + 1000), nullptr);
    EXPECT_NE(db.tblItemUseInfo.GetEntry((1ull << 33) + 3000), nullptr);
}
