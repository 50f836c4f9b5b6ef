// Rows of a Hash table: kept in file order in one array and found by key through an
// open-addressing index of positions (linear probing, at most three quarters full). Per
// row this costs a few index bytes (two per slot up to 2^16 slots, else four) and no
// allocation of its own; the key is the row's.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "data/KeyedRows.h"

template <class T> class HashRows {
public:
    using iterator = KeyedRowIterator<T>;

    // Room for `n` rows without growing the array or the index.
    void reserve(size_t n) {
        mRows.reserve(n);
        if (SlotsFor(n) > SlotCount()) Reindex(SlotsFor(n));
    }
    size_t size() const { return mRows.size(); }
    bool empty() const { return mRows.empty(); }
    // The (key, row) pairs in file order.
    iterator begin() const { return iterator(mRows.data()); }
    iterator end() const { return iterator(mRows.data() + mRows.size()); }
    // The row at `position` in file order.
    const T& RowAt(size_t position) const { return mRows[position]; }

    const T* Find(uint64_t key) const { return mWide.empty() ? FindIn(mNarrow, key) : FindIn(mWide, key); }

    // Loading: adds a row in file order; false (and nothing added) when its key is present.
    bool TryAdd(T&& row) {
        if (Find(TableKeyOf(row))) return false;
        mRows.push_back(std::move(row));
        Index();
        return true;
    }
    // Loading in place: a new row at the end that the caller fills, then keeps under its key
    // `key` (false, and the row gone, when the key is present) or drops. Until then look-ups
    // do not see it.
    T& Emplace() { return mRows.emplace_back(); }
    bool Keep(uint64_t key) {
        if (Find(key)) {
            mRows.pop_back();
            return false;
        }
        Index();
        return true;
    }
    void Drop() { mRows.pop_back(); }

private:
    // A power of two with `n` rows filling at most three quarters of it.
    static size_t SlotsFor(size_t n) {
        size_t slots = 8;
        while (slots / 4 * 3 < n) slots *= 2;
        return slots;
    }
    size_t Home(uint64_t key) const {
        return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> mShift);
    }
    size_t SlotCount() const { return mWide.empty() ? mNarrow.size() : mWide.size(); }
    template <class Slots> const T* FindIn(const Slots& slots, uint64_t key) const {
        if (slots.empty()) return nullptr;
        for (size_t slot = Home(key);; slot = (slot + 1) & (slots.size() - 1)) {
            const size_t held = slots[slot];
            if (held == 0) return nullptr;
            if (TableKeyOf(mRows[held - 1]) == key) return &mRows[held - 1];
        }
    }
    // Files the last row, growing the index first when it would be over three quarters full.
    void Index() {
        const size_t n = mRows.size();
        if (SlotsFor(n) > SlotCount()) Reindex(SlotsFor(2 * (n - 1) + 1));
        else Place(n);
    }
    // Files row `held` (position + 1) in the first free slot from its key's home.
    void Place(size_t held) {
        if (mWide.empty()) PlaceIn(mNarrow, held);
        else PlaceIn(mWide, held);
    }
    template <class Slots> void PlaceIn(Slots& slots, size_t held) {
        size_t slot = Home(TableKeyOf(mRows[held - 1]));
        while (slots[slot] != 0) slot = (slot + 1) & (slots.size() - 1);
        slots[slot] = static_cast<typename Slots::value_type>(held);
    }
    void Reindex(size_t slots) {
        // An index of up to 2^16 slots holds at most 49152 rows: their positions + 1 fit
        // in 16 bits.
        if (slots <= kNarrowSlots) {
            mNarrow.assign(slots, 0);
            std::vector<uint32_t>().swap(mWide);
        } else {
            mWide.assign(slots, 0);
            std::vector<uint16_t>().swap(mNarrow);
        }
        mShift = 64;
        for (size_t s = slots; s > 1; s /= 2) --mShift;
        for (size_t i = 0; i < mRows.size(); ++i) Place(i + 1);
    }

    static constexpr size_t kNarrowSlots = size_t{1} << 16;

    std::vector<T> mRows;
    // Position + 1 of a row, 0 when free: in 16 bits while the index is small enough
    // (mWide empty), else in 32.
    std::vector<uint16_t> mNarrow;
    std::vector<uint32_t> mWide;
    int mShift = 64;
};
