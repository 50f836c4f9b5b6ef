// Rows kept in ascending unsigned key order, with access by position: the container of
// a Sort table. The loader appends the rows in file order and sorts them once at the end.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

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
        mInOrder = mInOrder && (mEntries.empty() || mEntries.back().first < key);
        mEntries.emplace_back(key, std::move(row));
    }

    // Sorts the appended rows by key (stable: rows of one key stay in file order), in
    // n log n time whatever the file order. A key may appear once: when one repeats, the
    // rows from its first repetition in file order on are dropped, as if the file had
    // ended there, and that key is returned.
    std::optional<uint64_t> SortByKey() {
        if (mInOrder) return std::nullopt;
        struct Place {
            uint64_t key;
            size_t row;  // position in file order
        };
        std::vector<Place> order;
        order.reserve(mEntries.size());
        for (size_t i = 0; i < mEntries.size(); ++i) order.push_back({mEntries[i].first, i});
        std::stable_sort(order.begin(), order.end(), [](const Place& a, const Place& b) { return a.key < b.key; });

        // The first repetition in file order: within a run of one key the second place is
        // that key's first repetition.
        size_t end = mEntries.size();
        std::optional<uint64_t> repeated;
        for (size_t i = 1; i < order.size(); ++i)
            if (order[i].key == order[i - 1].key && order[i].row < end && (i < 2 || order[i - 2].key != order[i].key)) {
                end = order[i].row;
                repeated = order[i].key;
            }

        std::vector<Entry> sorted;
        sorted.reserve(std::min(end, mEntries.size()));
        for (const Place& p : order)
            if (p.row < end) sorted.push_back(std::move(mEntries[p.row]));
        mEntries = std::move(sorted);
        mInOrder = true;
        return repeated;
    }

private:
    std::vector<Entry> mEntries;
    bool mInOrder = true;  // every appended key is greater than the one before
};
