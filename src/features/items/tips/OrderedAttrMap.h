// A small map that enumerates its entries in the order their keys were first added; the
// equipment tips draw their attribute and requirement lines in that order.
#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

template <class K, class V> class InsertionOrderedMap {
public:
    using Entry = std::pair<K, V>;

    auto begin() const { return mEntries.begin(); }
    auto end() const { return mEntries.end(); }
    bool empty() const { return mEntries.empty(); }
    size_t size() const { return mEntries.size(); }
    void clear() { mEntries.clear(); }

    const V* Find(const K& key) const {
        auto it = std::find_if(mEntries.begin(), mEntries.end(), [&](const Entry& e) { return e.first == key; });
        return it == mEntries.end() ? nullptr : &it->second;
    }
    V* Find(const K& key) { return const_cast<V*>(static_cast<const InsertionOrderedMap&>(*this).Find(key)); }
    bool Contains(const K& key) const { return Find(key) != nullptr; }
    // The entry of `key`, added at the end with a default value when it is new.
    V& operator[](const K& key) {
        if (V* found = Find(key)) return *found;
        mEntries.emplace_back(key, V{});
        return mEntries.back().second;
    }
    // Adds the entry only when the key is new; true when it was added.
    bool TryAdd(const K& key, V value) {
        if (Contains(key)) return false;
        mEntries.emplace_back(key, std::move(value));
        return true;
    }
    // The entries keyed for look-ups by id (the attribute formatting's dictionary form).
    std::map<K, V> ToMap() const { return std::map<K, V>(mEntries.begin(), mEntries.end()); }

private:
    std::vector<Entry> mEntries;
};

using OrderedAttrMap = InsertionOrderedMap<uint32_t, double>;
