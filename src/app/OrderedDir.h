// A dictionary that keeps its entries in the order they were first added, so that walks over
// it (the target searches decide ties by it) come out the same on every run. Replacing the
// value of a present key keeps its place; erasing closes the gap. Lookups go through a hash
// index; erasing is linear in the size, which stays small (the objects of one map).
#pragma once

#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

template <class K, class V, class Hash = std::hash<K>> class OrderedDir {
public:
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    iterator begin() { return mEntries.begin(); }
    iterator end() { return mEntries.end(); }
    const_iterator begin() const { return mEntries.begin(); }
    const_iterator end() const { return mEntries.end(); }
    size_t size() const { return mEntries.size(); }
    bool empty() const { return mEntries.empty(); }
    size_t count(const K& key) const { return mIndex.count(key); }

    iterator find(const K& key) {
        auto it = mIndex.find(key);
        return it == mIndex.end() ? mEntries.end() : mEntries.begin() + static_cast<std::ptrdiff_t>(it->second);
    }
    const_iterator find(const K& key) const {
        auto it = mIndex.find(key);
        return it == mIndex.end() ? mEntries.end() : mEntries.begin() + static_cast<std::ptrdiff_t>(it->second);
    }
    V& operator[](const K& key) {
        auto [it, added] = mIndex.try_emplace(key, mEntries.size());
        if (added) mEntries.emplace_back(key, V{});
        return mEntries[it->second].second;
    }
    size_t erase(const K& key) {
        auto it = mIndex.find(key);
        if (it == mIndex.end()) return 0;
        const size_t at = it->second;
        mIndex.erase(it);
        mEntries.erase(mEntries.begin() + static_cast<std::ptrdiff_t>(at));
        for (size_t i = at; i < mEntries.size(); ++i) mIndex[mEntries[i].first] = i;
        return 1;
    }
    void clear() {
        mEntries.clear();
        mIndex.clear();
    }

private:
    std::vector<value_type> mEntries;
    std::unordered_map<K, size_t, Hash> mIndex;
};
