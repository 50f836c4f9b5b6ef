// All rows of one table of worlddb.bin, for the row class T. T supplies
// GetTableDriverType(), GetTableName(), GetTableKeyValue() and LoadFromBuffer.
// The cache holds the one container of its driver: Hash (file order, found by key), Sort
// (ascending key, by position) or Plain (file order). Look-ups hand out the cache's own rows, or
// nullptr. The loading and dump members are in TableCacheLoad.h, compiled once per table
// in src/data/tables/ (and by tests that load tables of their own rows).
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "data/HashRows.h"
#include "data/ITableCache.h"
#include "data/RowArena.h"
#include "data/SortedRows.h"

class BlockStream;
class NetBuffer;

template <class T> class CTableCache final : public ITableCache {
public:
    static constexpr TableDriverType Driver = T::GetTableDriverType();
    using HashTable = HashRows<T>;
    using SortTable = SortedRows<T>;
    using PlainTable = std::vector<T>;
    using Rows = std::conditional_t<Driver == TableDriverType::Hash, HashTable,
                                    std::conditional_t<Driver == TableDriverType::Sort, SortTable, PlainTable>>;

    const char* TableName() const override { return T::GetTableName(); }
    TableDriverType DriverType() const override { return Driver; }

    // Reads the table's block: false when the table is not in the index (nothing logged)
    // or when the block fails, which reports "load db error ! table name: <name>" with the
    // error. A row that fails to read keeps the rows before it; a block that fails to
    // inflate keeps none.
    bool LoadData(const DBTableIndexMap& tblIdxs, std::span<const uint8_t> data, uint64_t offset) override;
    std::string DumpRows() const override;

    void Publish() override { mPublished.store(true, std::memory_order_release); }
    bool IsPublished() const override { return mPublished.load(std::memory_order_acquire); }
    size_t RowCount() const override { return Published().size(); }

    // Hash and Sort: the row of that key. Plain: the row at that position.
    const T* GetEntry(uint64_t key) const {
        const Rows& rows = Published();
        if constexpr (Driver == TableDriverType::Hash) {
            return rows.Find(key);
        } else if constexpr (Driver == TableDriverType::Sort) {
            size_t pos = rows.LowerBound(key);
            return pos < rows.size() && rows.KeyAt(pos) == key ? &rows.At(pos) : nullptr;
        } else {
            return key < rows.size() ? &rows[static_cast<size_t>(key)] : nullptr;
        }
    }
    bool GetEntry(uint64_t key, const T*& value) const { return (value = GetEntry(key)) != nullptr; }

    // Sort tables: the row with the smallest key not less than `key`; none for the others.
    const T* GetLowerBoundEntry(uint64_t key) const {
        if constexpr (Driver != TableDriverType::Sort) {
            (void)key;
            return nullptr;
        } else {
            const Rows& rows = Published();
            size_t pos = rows.LowerBound(key);
            return pos < rows.size() ? &rows.At(pos) : nullptr;
        }
    }
    bool GetLowerBoundEntry(uint64_t key, const T*& value) const { return (value = GetLowerBoundEntry(key)) != nullptr; }

    // Sort tables: the row with the greatest key not greater than `key`; none for the others.
    const T* GetReverseLowerBoundEntry(uint64_t key) const {
        if constexpr (Driver != TableDriverType::Sort) {
            (void)key;
            return nullptr;
        } else {
            const Rows& rows = Published();
            size_t pos = rows.LowerBound(key);
            if (pos < rows.size() && rows.KeyAt(pos) == key) return &rows.At(pos);
            return pos == 0 ? nullptr : &rows.At(pos - 1);
        }
    }
    bool GetReverseLowerBoundEntry(uint64_t key, const T*& value) const {
        return (value = GetReverseLowerBoundEntry(key)) != nullptr;
    }

    // The whole container of the table's driver (a Hash table's in file order); empty
    // before the rows are published.
    const HashTable& GetHashTable() const requires(Driver == TableDriverType::Hash) { return Published(); }
    const SortTable& GetSortTable() const requires(Driver == TableDriverType::Sort) { return Published(); }
    const PlainTable& GetPlainTable() const requires(Driver == TableDriverType::Plain) { return Published(); }

private:
    void FillRows(BlockStream& block);
    // Reads the next row into a new last row of the container (not yet kept under its key).
    T& LoadInPlace(NetBuffer& buffer);

    // The rows once published; until then an empty container. It is never destroyed, so a
    // file that only looks rows up does not compile the row class's destructor and, with its
    // vtable, the row's whole load and save code.
    const Rows& Published() const {
        static const Rows& kNone = *new Rows();
        return IsPublished() ? mRows : kNone;
    }

    std::atomic<bool> mPublished{false};
    RowArena mArena;  // the rows' short lists; declared first, so it goes after them
    Rows mRows;
};
