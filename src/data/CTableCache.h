// All rows of one table of worlddb.bin, for the row class T. T supplies
// GetTableDriverType(), GetTableName(), GetTableKeyValue() and LoadFromBuffer.
// The container follows the driver: Hash (key to row), Sort (ascending key, by
// position) or Plain (file order). Look-ups hand out the cache's own rows, or nullptr.
#pragma once

#include <algorithm>
#include <atomic>
#include <exception>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/BinaryHelper.h"
#include "data/DataErrors.h"
#include "data/DataManager.h"
#include "data/ITableCache.h"
#include "data/SortedRows.h"
#include "data/TableBlock.h"
#include "data/rows/RowDump.h"

template <class T> class CTableCache final : public ITableCache {
public:
    static constexpr TableDriverType Driver = T::GetTableDriverType();
    using HashTable = std::unordered_map<uint64_t, T>;
    using SortTable = SortedRows<T>;
    using PlainTable = std::vector<T>;

    const char* TableName() const override { return T::GetTableName(); }
    TableDriverType DriverType() const override { return Driver; }

    // Reads the table's block: false when the table is not in the index (nothing logged)
    // or when the block fails, which keeps the rows read before the failure and reports
    // "load db error ! table name: <name>" with the error.
    bool LoadData(const DBTableIndexMap& tblIdxs, std::span<const uint8_t> data, uint64_t offset) override {
        try {
            auto rows = TableBlock::Read(tblIdxs, T::GetTableName(), data, offset);
            if (!rows) return false;
            FillRows(std::move(*rows));
            return true;
        } catch (const std::exception& e) {
            DataManager::Instance().OnLoadFailed(std::string("load db error ! table name: ") + T::GetTableName(), e);
            return false;
        }
    }

    void Publish() override { mPublished.store(true, std::memory_order_release); }
    bool IsPublished() const override { return mPublished.load(std::memory_order_acquire); }

    size_t RowCount() const override {
        if (!IsPublished()) return 0;
        if constexpr (Driver == TableDriverType::Hash) return mHash.size();
        else if constexpr (Driver == TableDriverType::Sort) return mSort.size();
        else return mPlain.size();
    }

    // Hash and Sort: the row of that key. Plain: the row at that position.
    const T* GetEntry(uint64_t key) const {
        if (!IsPublished()) return nullptr;
        if constexpr (Driver == TableDriverType::Hash) {
            auto it = mHash.find(key);
            return it == mHash.end() ? nullptr : &it->second;
        } else if constexpr (Driver == TableDriverType::Sort) {
            size_t pos = mSort.LowerBound(key);
            return pos < mSort.size() && mSort.KeyAt(pos) == key ? &mSort.At(pos) : nullptr;
        } else {
            return key < mPlain.size() ? &mPlain[static_cast<size_t>(key)] : nullptr;
        }
    }
    bool GetEntry(uint64_t key, const T*& value) const { return (value = GetEntry(key)) != nullptr; }

    // Sort tables: the row with the smallest key not less than `key`.
    const T* GetLowerBoundEntry(uint64_t key) const {
        if constexpr (Driver != TableDriverType::Sort) {
            return nullptr;
        } else {
            if (!IsPublished()) return nullptr;
            size_t pos = mSort.LowerBound(key);
            return pos < mSort.size() ? &mSort.At(pos) : nullptr;
        }
    }
    bool GetLowerBoundEntry(uint64_t key, const T*& value) const { return (value = GetLowerBoundEntry(key)) != nullptr; }

    // Sort tables: the row with the greatest key not greater than `key`.
    const T* GetReverseLowerBoundEntry(uint64_t key) const {
        if constexpr (Driver != TableDriverType::Sort) {
            return nullptr;
        } else {
            if (!IsPublished() || mSort.empty()) return nullptr;
            size_t pos = mSort.LowerBound(key);
            if (pos < mSort.size() && mSort.KeyAt(pos) == key) return &mSort.At(pos);
            return pos == 0 ? nullptr : &mSort.At(pos - 1);
        }
    }
    bool GetReverseLowerBoundEntry(uint64_t key, const T*& value) const {
        return (value = GetReverseLowerBoundEntry(key)) != nullptr;
    }

    // The whole container of the table's own driver; empty for the other drivers and
    // before the rows are published.
    const HashTable& GetHashTable() const { return IsPublished() ? mHash : kEmptyHash; }
    const SortTable& GetSortTable() const { return IsPublished() ? mSort : kEmptySort; }
    const PlainTable& GetPlainTable() const { return IsPublished() ? mPlain : kEmptyPlain; }
    // Hash tables: the keys of the rows in file order, for the few readers whose order is
    // the file's; empty for the other drivers and before the rows are published.
    const std::vector<uint64_t>& GetHashKeysInFileOrder() const { return IsPublished() ? mHashKeys : kEmptyKeys; }

    std::string DumpRows() const override {
        std::string out;
        size_t i = 0;
        auto dump = [&](const T& row) { out += DumpRow(row, "[" + std::to_string(i++) + "]."); };
        if constexpr (Driver == TableDriverType::Hash) {
            std::vector<std::pair<uint64_t, const T*>> sorted;
            for (const auto& [key, row] : GetHashTable()) sorted.emplace_back(key, &row);
            std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
            for (const auto& entry : sorted) dump(*entry.second);
        } else if constexpr (Driver == TableDriverType::Sort) {
            for (const auto& entry : GetSortTable()) dump(entry.second);
        } else {
            for (const T& row : GetPlainTable()) dump(row);
        }
        return out;
    }

private:
    void FillRows(std::vector<uint8_t> rowData) {
        int size = static_cast<int>(rowData.size());
        NetBuffer buffer(std::move(rowData), 0, size);
        uint32_t hint = BinaryHelper::Read7BitEncodedInt(buffer);
        // Every row takes at least one byte: never presize beyond what the data can hold.
        size_t capacity = std::min<size_t>(hint, static_cast<size_t>(buffer.ReadableSize()));
        if constexpr (Driver == TableDriverType::Hash) mHash.reserve(capacity);
        else if constexpr (Driver == TableDriverType::Sort) mSort.reserve(capacity);
        else mPlain.reserve(capacity);

        while (!buffer.IsReadableEmpty()) {
            T row;
            row.LoadFromBuffer(buffer);
            if constexpr (Driver == TableDriverType::Plain) {
                mPlain.push_back(std::move(row));
            } else {
                uint64_t key = row.GetTableKeyValue();
                bool added;
                if constexpr (Driver == TableDriverType::Hash) added = mHash.try_emplace(key, std::move(row)).second;
                else added = mSort.Insert(key, std::move(row));
                if (!added) throw TableDataError("repeated key " + std::to_string(key));
                if constexpr (Driver == TableDriverType::Hash) mHashKeys.push_back(key);
            }
        }
    }

    std::atomic<bool> mPublished{false};
    HashTable mHash;
    SortTable mSort;
    PlainTable mPlain;
    std::vector<uint64_t> mHashKeys;  // Hash: the keys in file order

    static inline const HashTable kEmptyHash{};
    static inline const SortTable kEmptySort{};
    static inline const PlainTable kEmptyPlain{};
    static inline const std::vector<uint64_t> kEmptyKeys{};
};
