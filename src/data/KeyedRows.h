// What the keyed row containers (HashRows, SortedRows) share: a row's key is worked out from
// the row itself (its GetTableKeyValue), so a table stores each key once, inside its row, and
// iteration yields (key, row) pairs made on the way.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <utility>

// The key a table finds `row` by.
template <class T> uint64_t TableKeyOf(const T& row) { return row.GetTableKeyValue(); }

// Walks rows stored one after another, yielding std::pair<uint64_t, const T&> (the row's key
// and the row) by value: `for (const auto& [key, row] : rows)` and `it->second` both work.
template <class T> class KeyedRowIterator {
public:
    using value_type = std::pair<uint64_t, const T&>;
    using reference = value_type;
    using difference_type = std::ptrdiff_t;
    using iterator_category = std::random_access_iterator_tag;
    using iterator_concept = std::random_access_iterator_tag;
    struct pointer {
        value_type pair;
        const value_type* operator->() const { return &pair; }
    };

    KeyedRowIterator() = default;
    explicit KeyedRowIterator(const T* row) : mRow(row) {}

    value_type operator*() const { return {TableKeyOf(*mRow), *mRow}; }
    pointer operator->() const { return {**this}; }
    value_type operator[](difference_type n) const { return *(*this + n); }

    KeyedRowIterator& operator++() { ++mRow; return *this; }
    KeyedRowIterator operator++(int) { return KeyedRowIterator(mRow++); }
    KeyedRowIterator& operator--() { --mRow; return *this; }
    KeyedRowIterator operator--(int) { return KeyedRowIterator(mRow--); }
    KeyedRowIterator& operator+=(difference_type n) { mRow += n; return *this; }
    KeyedRowIterator& operator-=(difference_type n) { mRow -= n; return *this; }
    friend KeyedRowIterator operator+(KeyedRowIterator it, difference_type n) { return it += n; }
    friend KeyedRowIterator operator+(difference_type n, KeyedRowIterator it) { return it += n; }
    friend KeyedRowIterator operator-(KeyedRowIterator it, difference_type n) { return it -= n; }
    friend difference_type operator-(KeyedRowIterator a, KeyedRowIterator b) { return a.mRow - b.mRow; }
    friend bool operator==(KeyedRowIterator a, KeyedRowIterator b) { return a.mRow == b.mRow; }
    friend auto operator<=>(KeyedRowIterator a, KeyedRowIterator b) { return a.mRow <=> b.mRow; }

private:
    const T* mRow = nullptr;
};
