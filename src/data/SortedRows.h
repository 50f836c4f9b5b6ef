// Rows kept in ascending unsigned key order, with access by position: the container of
// a Sort table.
#pragma once

#include <algorithm>
#include <cstdint>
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

    // Adds a row; false (and nothing added) when the key is present. Rows mostly come in
    // key order, which appends.
    bool Insert(uint64_t key, T&& row) {
        if (mEntries.empty() || mEntries.back().first < key) {
            mEntries.emplace_back(key, std::move(row));
            return true;
        }
        size_t pos = LowerBound(key);
        if (pos < mEntries.size() && mEntries[pos].first == key) return false;
        mEntries.emplace(mEntries.begin() + static_cast<std::ptrdiff_t>(pos), key, std::move(row));
        return true;
    }

private:
    std::vector<Entry> mEntries;
};
