// The checks of one group of world classes, for the files that compile them
// (WorldRows<Group>.cpp): WORLD_GROUP(Name, LIST) defines worldfixtures::Name##Group() over
// the classes of LIST, whose row header the file includes first.
#pragma once

#include <set>
#include <string>

#include <gtest/gtest.h>

#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DBTableNames.h"
#include "data/WorldFixtures.h"

namespace worldfixtures {

// Decodes the generator's records back to back, field for field, and writes them again.
template <class Row> void CheckRecordFile(const char* name) {
    // One test runs this for many classes in a row, so the trace tells which class a failure
    // belongs to.
    SCOPED_TRACE(name);
    RecordFile file = Records(name, 4);
    morerows::CheckRecords<Row>(file.bytes, file.expected);
}

// True when GetTableName() can be called on the class itself; the helpers below use it to leave
// out their table code for records that have no table.
template <class Row> constexpr bool kIsTable = requires { Row::GetTableName(); };

// The comparison is case sensitive: JumpSourceItem still adds its table name, jumpsourceitem does
// not.
template <class Row> void AddTableName(const char* name, std::set<std::string>& names) {
    if constexpr (kIsTable<Row>)
        if (std::string(name) != "jumpsourceitem") names.insert(Row::GetTableName());
}

// The generator's keys: 1000 + 17 r for 32-bit keys, 2^33 + 1000 (rows - r) for 64-bit ones.
inline std::set<uint64_t> GeneratedKeys(bool wide) {
    // Cut to 32 bits these keys would become 1000, 2000 and 3000, which match neither set.
    if (wide) return {(1ull << 33) + 1000, (1ull << 33) + 2000, (1ull << 33) + 3000};
    return {1000, 1017, 1034};
}

// Expects a table generated with three rows. Lookups are compared by address, so GetEntry must
// return the stored row itself and not an equal copy.
template <class Row> void CheckKeys(const CTableCache<Row>& table) {
    SCOPED_TRACE(Row::GetTableName());
    if constexpr (Row::GetTableDriverType() == TableDriverType::Plain) {
        // Plain tables are looked up by position: 0 to 2 are rows, and 3, one past the end, gives
        // null.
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
        // Comparing whole sets also catches a missing or repeated row, since a repeated key leaves
        // fewer than three entries.
        EXPECT_TRUE(keys == GeneratedKeys(false) || keys == GeneratedKeys(true));
    }
}

// CheckKeys over the cache of `db` whose row class is `name`, when its table is loaded.
template <class Row> size_t CheckKeysIfLoaded(const DBMgr& db, const std::set<std::string>& loaded, const char* name) {
    if constexpr (kIsTable<Row>) {
        if (!loaded.count(Row::GetTableName())) return 0;
        auto names = DBTableFieldNames();
        for (size_t i = 0; i < names.size(); ++i)
            if (std::string(names[i].rowClass) == name) {
                // The cast relies on names[i] and Tables()[i] describing the same table; the match
                // on the row class name is what ties the cache to Row.
                CheckKeys(static_cast<const CTableCache<Row>&>(*db.Tables()[i]));
                return 1;
            }
    }
    return 0;
}

} // namespace worldfixtures

// The class is passed on as written in the list, so a nested one is looked up under a name such as
// CharPrototype::Flags. The last two macros use names, checked, db and loaded from the lambda they
// expand in.
#define WORLD_CHECK_SIZE_(Class) morerows::CheckDefaultSize<Class>(DefaultSizes(), #Class);
#define WORLD_CHECK_RECORDS_(Class) CheckRecordFile<Class>(#Class);
#define WORLD_ADD_TABLE_NAME_(Class) AddTableName<Class>(#Class, names);
#define WORLD_CHECK_KEYS_(Class) checked += CheckKeysIfLoaded<Class>(db, loaded, #Class);

// LIST applies the given macro to each of its classes, so a class added to a list gets all four
// steps at once. The lambdas capture nothing, which lets them convert to the plain function
// pointers of WorldGroup.
#define WORLD_GROUP(Name, LIST)                                                                        \
    worldfixtures::WorldGroup worldfixtures::Name##Group() {                                           \
        WorldGroup group;                                                                              \
        group.checkDefaultSizes = [] { LIST(WORLD_CHECK_SIZE_) };                                      \
        group.checkRecords = [] { LIST(WORLD_CHECK_RECORDS_) };                                        \
        group.addTableNames = [](std::set<std::string>& names) { LIST(WORLD_ADD_TABLE_NAME_) };        \
        group.checkKeys = [](const DBMgr& db, const std::set<std::string>& loaded) {                   \
            size_t checked = 0;                                                                        \
            LIST(WORLD_CHECK_KEYS_)                                                                    \
            return checked;                                                                            \
        };                                                                                             \
        return group;                                                                                  \
    }
