// The loading and dump members of CTableCache and the cache factory: included by the
// files that compile the table caches (src/data/tables/) and by tests that build caches
// of their own row classes, not by the readers of the tables.
#pragma once

#include <algorithm>
#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/BinaryHelper.h"
#include "data/BlockStream.h"
#include "data/CTableCache.h"
#include "data/RowArena.h"
#include "data/RowOrder.h"
#include "data/TableBlock.h"
#include "data/TableRef.h"
#include "data/rows/RowDump.h"

template <class T>
bool CTableCache<T>::LoadData(const DBTableIndexMap& tblIdxs, std::span<const uint8_t> data, uint64_t offset) {
    try {
        auto deflated = TableBlock::Find(tblIdxs, T::GetTableName(), data, offset);
        if (!deflated) return false;
        BlockStream block(*deflated, TableBlock::MaxInflatedBytes);
        try {
            FillRows(block);
        } catch (...) {
            // A block that does not inflate fails as a whole, as if it were inflated before
            // its rows were read: its inflate error is the one reported, and no row is kept.
            try {
                block.Finish();
            } catch (...) {
                mRows = Rows();
                mArena.Release();
                throw;
            }
            throw;
        }
        return true;
    } catch (const std::exception& e) {
        TableBlock::ReportLoadFailure(T::GetTableName(), e);
        return false;
    }
}

template <class T> void CTableCache<T>::FillRows(BlockStream& block) {
    // The rows' short lists are kept in the table's arena.
    RowArena::Scope arena(mArena);
    uint32_t hint = block.Next([](NetBuffer& buffer) { return BinaryHelper::Read7BitEncodedInt(buffer); });
    // Every row takes at least one byte: never presize beyond the rows the inflated bytes at
    // hand can hold (the whole block when it fits the window).
    mRows.reserve(std::min<size_t>(hint, static_cast<size_t>(block.ReadableSize())));
    auto next = [this](NetBuffer& buffer) -> T& { return LoadInPlace(buffer); };

    if constexpr (Driver == TableDriverType::Sort) {
        // Rows in any order, sorted once at the end. A row that fails to read ends the
        // rows as a repeated key does; whichever comes first in the file is reported.
        std::exception_ptr readError;
        try {
            while (!block.AtEnd()) {
                T& row = block.Next(next);
                mRows.Keep(row.GetTableKeyValue());
            }
        } catch (...) {
            readError = std::current_exception();
        }
        if (auto repeated = mRows.SortByKey()) TableBlock::ThrowRepeatedKey(*repeated);
        if (readError) std::rethrow_exception(readError);
    } else if constexpr (Driver == TableDriverType::Plain) {
        while (!block.AtEnd()) block.Next(next);
    } else {
        while (!block.AtEnd()) {
            const uint64_t key = block.Next(next).GetTableKeyValue();
            if (!mRows.Keep(key)) TableBlock::ThrowRepeatedKey(key);
        }
    }
}

template <class T> T& CTableCache<T>::LoadInPlace(NetBuffer& buffer) {
    // The row is read where it is kept; one that fails to read is taken out again.
    constexpr bool kPlain = Driver == TableDriverType::Plain;
    T* row;
    if constexpr (kPlain) row = &mRows.emplace_back();
    else row = &mRows.Emplace();
    try {
        row->LoadFromBuffer(buffer);
    } catch (...) {
        if constexpr (kPlain) mRows.pop_back();
        else mRows.Drop();
        throw;
    }
    return *row;
}

template <class T> std::string CTableCache<T>::DumpRows() const {
    std::string out;
    size_t i = 0;
    auto dump = [&](const T& row) { out += DumpRow(row, rowdump::RowPrefix(i++)); };
    const Rows& rows = Published();
    if constexpr (Driver == TableDriverType::Hash) {
        std::vector<uint64_t> keys;
        keys.reserve(rows.size());
        for (const auto& entry : rows) keys.push_back(entry.first);
        for (size_t position : OrderRowsByKey(keys).positions) dump(rows.RowAt(position));
    } else if constexpr (Driver == TableDriverType::Sort) {
        for (const auto& entry : rows) dump(entry.second);
    } else {
        for (const T& row : rows) dump(row);
    }
    return out;
}

template <class Row> std::unique_ptr<ITableCache> NewTableCache() { return std::make_unique<CTableCache<Row>>(); }
