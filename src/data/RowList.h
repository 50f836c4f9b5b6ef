// The list of a row field: a vector with a 16-byte header (the elements' address, a 32-bit
// size and a 32-bit capacity) instead of std::vector's 24. A loaded database holds millions
// of list fields, most of them short or empty, so the header is a good part of what the
// tables keep. The interface is the part of std::vector's that row code uses; iterators
// are plain pointers, and a list is also a std::span of its elements.
//
// While a table is being read on this thread (RowArena::Current()), the storage `reserve`
// gives a list comes from the table's arena: such a list is marked as borrowing it and never
// frees it. Growing it later moves it to the heap; a copy's storage is always its own.
#pragma once

#include <algorithm>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <span>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/RowArena.h"

template <class T> class RowList {
public:
    using value_type = T;
    using size_type = size_t;
    using difference_type = std::ptrdiff_t;
    using reference = T&;
    using const_reference = const T&;
    using pointer = T*;
    using const_pointer = const T*;
    using iterator = T*;
    using const_iterator = const T*;
    using reverse_iterator = std::reverse_iterator<iterator>;
    using const_reverse_iterator = std::reverse_iterator<const_iterator>;

    RowList() noexcept = default;
    explicit RowList(size_t n) { resize(n); }
    RowList(size_t n, const T& value) { assign(n, value); }
    RowList(std::initializer_list<T> values) { assign(values.begin(), values.end()); }
    template <std::input_iterator It> RowList(It first, It last) { assign(first, last); }
    explicit RowList(const std::vector<T>& values) { assign(values.begin(), values.end()); }
    RowList(const RowList& other) { assign(other.begin(), other.end()); }
    RowList(RowList&& other) noexcept
        : mData(std::exchange(other.mData, nullptr)), mSize(std::exchange(other.mSize, 0)),
          mCapacity(std::exchange(other.mCapacity, 0)) {}
    ~RowList() { Release(); }

    RowList& operator=(const RowList& other) {
        if (this != &other) assign(other.begin(), other.end());
        return *this;
    }
    RowList& operator=(RowList&& other) noexcept {
        if (this != &other) {
            Release();
            mData = std::exchange(other.mData, nullptr);
            mSize = std::exchange(other.mSize, 0);
            mCapacity = std::exchange(other.mCapacity, 0);
        }
        return *this;
    }
    RowList& operator=(std::initializer_list<T> values) {
        assign(values.begin(), values.end());
        return *this;
    }

    template <std::input_iterator It> void assign(It first, It last) {
        clear();
        if constexpr (std::forward_iterator<It>) ReserveOwn(static_cast<size_t>(std::distance(first, last)));
        for (; first != last; ++first) emplace_back(*first);
    }
    void assign(size_t n, const T& value) {
        clear();
        ReserveOwn(n);
        for (size_t i = 0; i < n; ++i) emplace_back(value);
    }
    void assign(std::initializer_list<T> values) { assign(values.begin(), values.end()); }

    size_t size() const noexcept { return mSize; }
    bool empty() const noexcept { return mSize == 0; }
    size_t capacity() const noexcept { return mCapacity & ~kBorrowed; }
    static constexpr size_t max_size() noexcept { return kBorrowed - 1; }
    T* data() noexcept { return mData; }
    const T* data() const noexcept { return mData; }

    iterator begin() noexcept { return mData; }
    iterator end() noexcept { return mData + mSize; }
    const_iterator begin() const noexcept { return mData; }
    const_iterator end() const noexcept { return mData + mSize; }
    const_iterator cbegin() const noexcept { return begin(); }
    const_iterator cend() const noexcept { return end(); }
    reverse_iterator rbegin() noexcept { return reverse_iterator(end()); }
    reverse_iterator rend() noexcept { return reverse_iterator(begin()); }
    const_reverse_iterator rbegin() const noexcept { return const_reverse_iterator(end()); }
    const_reverse_iterator rend() const noexcept { return const_reverse_iterator(begin()); }

    T& operator[](size_t i) noexcept { return mData[i]; }
    const T& operator[](size_t i) const noexcept { return mData[i]; }
    T& at(size_t i) { return mData[Checked(i)]; }
    const T& at(size_t i) const { return mData[Checked(i)]; }
    T& front() noexcept { return mData[0]; }
    const T& front() const noexcept { return mData[0]; }
    T& back() noexcept { return mData[mSize - 1]; }
    const T& back() const noexcept { return mData[mSize - 1]; }

    operator std::span<T>() noexcept { return {mData, mSize}; }
    operator std::span<const T>() const noexcept { return {mData, mSize}; }
    std::vector<T> ToVector() const { return std::vector<T>(begin(), end()); }

    void reserve(size_t n) {
        if (n > capacity()) Reallocate(n, true);
    }
    void shrink_to_fit() {
        if (mSize < capacity()) Reallocate(mSize, false);
    }
    void clear() noexcept {
        std::destroy(begin(), end());
        mSize = 0;
    }
    void resize(size_t n) { ResizeWith(n, [](T* at) { ::new (static_cast<void*>(at)) T(); }); }
    void resize(size_t n, const T& value) {
        ResizeWith(n, [&value](T* at) { ::new (static_cast<void*>(at)) T(value); });
    }

    // Appends `n` elements copied from `bytes` (unaligned is fine), for element types whose
    // bytes are their value; the storage is reserved as `reserve` does.
    void AppendBytes(const void* bytes, size_t n) requires std::is_trivially_copyable_v<T> {
        reserve(mSize + n);
        if (n > 0) std::memcpy(mData + mSize, bytes, n * sizeof(T));
        mSize += static_cast<uint32_t>(n);
    }

    void push_back(const T& value) { emplace_back(value); }
    void push_back(T&& value) { emplace_back(std::move(value)); }
    template <class... Args> T& emplace_back(Args&&... args) {
        if (mSize == capacity()) {
            // The argument may be one of the elements: build the new one before moving them.
            T made(std::forward<Args>(args)...);
            Reallocate(Grown(mSize + 1), false);
            ::new (static_cast<void*>(mData + mSize)) T(std::move(made));
        } else {
            ::new (static_cast<void*>(mData + mSize)) T(std::forward<Args>(args)...);
        }
        return mData[mSize++];
    }
    void pop_back() noexcept { std::destroy_at(mData + --mSize); }

    // Inserting appends and rotates the new elements into place.
    iterator insert(const_iterator pos, const T& value) { return Rotated(pos, [&] { emplace_back(value); }); }
    iterator insert(const_iterator pos, T&& value) {
        return Rotated(pos, [&] { emplace_back(std::move(value)); });
    }
    iterator insert(const_iterator pos, size_t n, const T& value) {
        return Rotated(pos, [&] {
            T copy(value);
            ReserveOwn(mSize + n);
            for (size_t i = 0; i < n; ++i) emplace_back(copy);
        });
    }
    template <std::input_iterator It> iterator insert(const_iterator pos, It first, It last) {
        return Rotated(pos, [&] {
            for (; first != last; ++first) emplace_back(*first);
        });
    }
    iterator insert(const_iterator pos, std::initializer_list<T> values) {
        return insert(pos, values.begin(), values.end());
    }
    template <class... Args> iterator emplace(const_iterator pos, Args&&... args) {
        return Rotated(pos, [&] { emplace_back(std::forward<Args>(args)...); });
    }
    iterator erase(const_iterator pos) { return erase(pos, pos + 1); }
    iterator erase(const_iterator first, const_iterator last) {
        T* from = mData + (first - mData);
        T* to = mData + (last - mData);
        if (from != to) {
            T* newEnd = std::move(to, end(), from);
            std::destroy(newEnd, end());
            mSize = static_cast<uint32_t>(newEnd - mData);
        }
        return from;
    }

    void swap(RowList& other) noexcept {
        std::swap(mData, other.mData);
        std::swap(mSize, other.mSize);
        std::swap(mCapacity, other.mCapacity);
    }
    friend void swap(RowList& a, RowList& b) noexcept { a.swap(b); }

    friend bool operator==(const RowList& a, const RowList& b) { return std::equal(a.begin(), a.end(), b.begin(), b.end()); }
    friend bool operator==(const RowList& a, const std::vector<T>& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }
    friend bool operator<(const RowList& a, const RowList& b) {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    size_t Checked(size_t i) const {
        if (i >= mSize) throw std::out_of_range("RowList::at");
        return i;
    }
    static size_t Grown(size_t needed) {
        if (needed > max_size()) throw std::length_error("RowList: more than 2^31-1 elements");
        return std::clamp<size_t>(size_t{2} * needed - 1, 4, max_size());
    }
    void ReserveOwn(size_t n) {
        if (n > capacity()) Reallocate(n, false);
    }
    // Moves the elements to storage for `n` (at least size()) elements: the current arena's
    // when `mayBorrow` and there is one, else the heap's.
    void Reallocate(size_t n, bool mayBorrow) {
        if (n > max_size()) throw std::length_error("RowList: more than 2^31-1 elements");
        T* fresh = nullptr;
        uint32_t borrowed = 0;
        if (n > 0) {
            if (RowArena* arena = mayBorrow ? RowArena::Current() : nullptr)
                fresh = static_cast<T*>(arena->Allocate(n * sizeof(T), alignof(T)));
            if (fresh) borrowed = kBorrowed;
            else fresh = std::allocator<T>().allocate(n);
        }
        if constexpr (std::is_nothrow_move_constructible_v<T>) {
            std::uninitialized_move(begin(), end(), fresh);
        } else {
            try {
                std::uninitialized_copy(begin(), end(), fresh);
            } catch (...) {
                if (!borrowed) std::allocator<T>().deallocate(fresh, n);
                throw;
            }
        }
        const uint32_t size = mSize;
        Release();
        mData = fresh;
        mSize = size;
        mCapacity = static_cast<uint32_t>(n) | borrowed;
    }
    void Release() noexcept {
        if (!mData) return;
        std::destroy(begin(), end());
        if (!(mCapacity & kBorrowed)) std::allocator<T>().deallocate(mData, mCapacity);
        mData = nullptr;
        mSize = 0;
        mCapacity = 0;
    }
    template <class Make> void ResizeWith(size_t n, Make make) {
        if (n <= mSize) {
            std::destroy(mData + n, end());
            mSize = static_cast<uint32_t>(n);
            return;
        }
        reserve(n);
        for (; mSize < n; ++mSize) make(mData + mSize);
    }
    // Runs `append` (which adds elements at the end) and rotates what it added to `pos`.
    template <class Append> iterator Rotated(const_iterator pos, Append append) {
        const size_t at = static_cast<size_t>(pos - mData);
        const size_t before = mSize;
        append();
        std::rotate(mData + at, mData + before, end());
        return mData + at;
    }

    // The capacity's top bit: the storage is an arena's.
    static constexpr uint32_t kBorrowed = 0x80000000u;

    T* mData = nullptr;
    uint32_t mSize = 0;
    uint32_t mCapacity = 0;  // with kBorrowed
};
