// Rows kept in ascending unsigned key order, with access by position: the container of
// a Sort table. The loader appends the rows in file order and sorts them once at the end.
// The key of a row is the row's own (see KeyedRows.h).
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "data/KeyedRows.h"
#include "data/RowOrder.h"

template <class T> class SortedRows {
public:
    using iterator = KeyedRowIterator<T>;

    void reserve(size_t n) { mRows.reserve(n); }
    size_t size() const { return mRows.size(); }
    bool empty() const { return mRows.empty(); }
    // The (key, row) pairs in key order.
    iterator begin() const { return iterator(mRows.data()); }
    iterator end() const { return iterator(mRows.data() + mRows.size()); }
    uint64_t KeyAt(size_t position) const { return TableKeyOf(mRows[position]); }
    const T& At(size_t position) const { return mRows[position]; }

    // The position of `key`, else of the first greater key, else size().
    size_t LowerBound(uint64_t key) const {
        auto it = std::lower_bound(mRows.begin(), mRows.end(), key,
                                   [](const T& row, uint64_t k) { return TableKeyOf(row) < k; });
        return static_cast<size_t>(it - mRows.begin());
    }

    // Loading: adds a row in file order; SortByKey puts the rows in key order.
    void Append(T&& row) {
        const uint64_t key = TableKeyOf(row);
        mRows.push_back(std::move(row));
        Keep(key);
    }
    // Loading in place: a new row at the end that the caller fills, then keeps under its key
    // `key` or drops.
    T& Emplace() { return mRows.emplace_back(); }
    void Keep(uint64_t key) {
        const size_t n = mRows.size();
        mInOrder = mInOrder && (n == 1 || KeyAt(n - 2) < key);
    }
    void Drop() { mRows.pop_back(); }

    // Sorts the appended rows by key (stable: rows of one key stay in file order), in
    // n log n time whatever the file order. A key may appear once: when one repeats, the
    // rows from its first repetition in file order on are dropped, as if the file had
    // ended there, and that key is returned.
    std::optional<uint64_t> SortByKey() {
        if (mInOrder) return std::nullopt;
        std::vector<uint64_t> keys;
        keys.reserve(mRows.size());
        for (const T& row : mRows) keys.push_back(TableKeyOf(row));
        RowOrder order = OrderRowsByKey(keys);
        std::vector<T> sorted;
        sorted.reserve(order.positions.size());
        for (size_t p : order.positions) sorted.push_back(std::move(mRows[p]));
        mRows = std::move(sorted);
        mInOrder = true;
        return order.repeated;
    }

private:
    std::vector<T> mRows;
    bool mInOrder = true;  // every appended key is greater than the one before
};
