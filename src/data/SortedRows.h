// Rows kept in ascending unsigned key order, with access by position: the container of
// a Sort table. The loader appends the rows in file order and sorts them once at the end.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "data/RowOrder.h"

template <class T> class SortedRows {
public:
    using Entry = std::pair<uint64_t, T>;

    void reserve(size_t n) { mEntries.reserve(n); }
    size_t size() const { return mEntries.size(); }
    bool empty() const { return mEntries.empty(); }
    auto begin() const { return mEntries.begin(); }
    auto end() const { return mEntries.end(); }
    uint64_t KeyAt(size_t position) const { return mEntries[position].first; }
    const T& At(size_t position) const { return mEntries[position].second; }

    // The position of `key`, else of the first greater key, else size().
    size_t LowerBound(uint64_t key) const {
        auto it = std::lower_bound(mEntries.begin(), mEntries.end(), key,
                                   [](const Entry& e, uint64_t k) { return e.first < k; });
        return static_cast<size_t>(it - mEntries.begin());
    }

    // Loading: adds a row in file order; SortByKey puts the rows in key order.
    void Append(uint64_t key, T&& row) {
        mEntries.emplace_back(key, std::move(row));
        Keep(key);
    }
    // Loading in place: a new row at the end that the caller fills, then keeps under its key
    // or drops.
    T& Emplace() { return mEntries.emplace_back().second; }
    void Keep(uint64_t key) {
        const size_t n = mEntries.size();
        mInOrder = mInOrder && (n == 1 || mEntries[n - 2].first < key);
        mEntries.back().first = key;
    }
    void Drop() { mEntries.pop_back(); }

    // Sorts the appended rows by key (stable: rows of one key stay in file order), in
    // n log n time whatever the file order. A key may appear once: when one repeats, the
    // rows from its first repetition in file order on are dropped, as if the file had
    // ended there, and that key is returned.
    std::optional<uint64_t> SortByKey() {
        if (mInOrder) return std::nullopt;
        std::vector<uint64_t> keys;
        keys.reserve(mEntries.size());
        for (const Entry& e : mEntries) keys.push_back(e.first);
        RowOrder order = OrderRowsByKey(keys);
        std::vector<Entry> sorted;
        sorted.reserve(order.positions.size());
        for (size_t p : order.positions) sorted.push_back(std::move(mEntries[p]));
        mEntries = std::move(sorted);
        mInOrder = true;
        return order.repeated;
    }

private:
    std::vector<Entry> mEntries;
    bool mInOrder = true;  // every appended key is greater than the one before
};
