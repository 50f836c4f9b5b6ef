// Shared conversion, list and math helpers.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "platform/Math.h"
#include "platform/Random.h"

class Utils {
public:
    // --- 7-bit variable-length integers, over any buffer with Read<uint8_t>() / Write(uint8_t) ---

    // Adds (byte & 0x7F) at bit (7 x the byte's index) mod 32 while bit 7 is set, with no
    // limit on the number of bytes. Running out of data raises the buffer's own error.
    template <class Buffer> static uint32_t ReadFromBuffer7BitEncodedInt(Buffer& buffer) {
        uint32_t value = 0;
        unsigned shift = 0;
        for (;;) {
            const uint8_t byte = buffer.template Read<uint8_t>();
            value += static_cast<uint32_t>(byte & 0x7F) << shift;
            shift = (shift + 7) % 32;
            if ((byte & 0x80) == 0) return value;
        }
    }

    // The shortest form, 1 to 5 bytes, low group first, 0x80 on every byte but the last.
    template <class Buffer> static void WriteToBuffer7BitEncodedInt(uint32_t value, Buffer& buffer) {
        while (value >= 0x80) {
            buffer.Write(static_cast<uint8_t>(value | 0x80));
            value >>= 7;
        }
        buffer.Write(static_cast<uint8_t>(value));
    }

    // --- searching ---

    // The index of `key` in the sorted `list`, else of the first greater key, else the count.
    template <class T, class K, class Less = std::less<>>
    static int32_t lower_bound(const std::vector<T>& list, const K& key, Less less = Less()) {
        size_t lo = 0, hi = list.size();
        while (lo < hi) {
            size_t mid = lo + (hi - lo) / 2;
            if (less(list[mid], key)) lo = mid + 1;
            else hi = mid;
        }
        return static_cast<int32_t>(lo);
    }

    // --- bits ---
    static void BIT_SET(uint64_t& value, int32_t pos) { value |= uint64_t{1} << (pos & 63); }
    static void BIT_CLR(uint64_t& value, int32_t pos) { value &= ~(uint64_t{1} << (pos & 63)); }
    static bool BIT_ISSET(uint64_t value, int32_t pos) { return (value >> (pos & 63)) & 1; }
    static void BIT_SET(uint32_t& value, int32_t pos) { value |= uint32_t{1} << (pos & 31); }
    static void BIT_CLR(uint32_t& value, int32_t pos) { value &= ~(uint32_t{1} << (pos & 31)); }
    static bool BIT_ISSET(uint32_t value, int32_t pos) { return (value >> (pos & 31)) & 1; }

    // --- random choice ---

    // A draw of r uniformly below `bound` (bound > 0).
    using DrawBelow = std::function<uint64_t(uint64_t bound)>;

    // The first index whose running weight sum exceeds r, r drawn uniformly below the total, so
    // an entry of weight 0 is never chosen; -1 for an empty or all-zero list.
    static int32_t RandomListIdxByWeight(std::span<const uint32_t> weight, const DrawBelow& draw);
    static int32_t RandomListIdxByWeight(std::span<const uint32_t> weight, plaf::Random& random);
    static int32_t RandomListIdxByWeight(std::span<const uint32_t> weight);  // the shared generator

    // In place: each position from the first to the second-to-last is swapped with one chosen
    // uniformly from it to the end. Without a generator a newly seeded one is used.
    template <class T> static void ShuffleList(std::vector<T>& list, plaf::Random& random) {
        if (list.size() < 2) return;
        for (size_t i = 0; i + 1 < list.size(); ++i) {
            size_t j = static_cast<size_t>(random.Next(static_cast<int>(i), static_cast<int>(list.size())));
            std::swap(list[i], list[j]);
        }
    }
    template <class T> static void ShuffleList(std::vector<T>& list) {
        if (list.size() < 2) return;
        plaf::Random random = plaf::Random::NewSeeded();
        ShuffleList(list, random);
    }

    // --- geometry ---

    // Even-odd point-in-polygon test of (x, y) against the first `count` vertices.
    static bool IsInPolygon(int32_t count, const std::vector<plaf::Vector2>& verts, float x, float y);

    // minVal when maxFract == minFract, else the linear map of fract, without clamping.
    static float LerpValue(float fract, float minFract, float maxFract, float minVal, float maxVal);

    // --- lists ---

    // Removes and returns the last item; none for an empty list.
    template <class T> static std::optional<T> PopList(std::vector<T>& list) {
        if (list.empty()) return std::nullopt;
        std::optional<T> last(std::move(list.back()));
        list.pop_back();
        return last;
    }
    // The last item, or null.
    template <class T> static T* ListLast(std::vector<T>& list) { return list.empty() ? nullptr : &list.back(); }
    template <class T> static const T* ListLast(const std::vector<T>& list) {
        return list.empty() ? nullptr : &list.back();
    }
    // The item at `index`, or null outside the list.
    template <class T> static T* ListAt(std::vector<T>& list, int32_t index) {
        return index >= 0 && static_cast<size_t>(index) < list.size() ? &list[index] : nullptr;
    }
    template <class T> static const T* ListAt(const std::vector<T>& list, int32_t index) {
        return index >= 0 && static_cast<size_t>(index) < list.size() ? &list[index] : nullptr;
    }
    // Makes `list` a copy of `array`.
    template <class T, class Range> static void AssignList(std::vector<T>& list, const Range& array) {
        list.assign(std::begin(array), std::end(array));
    }
    // Cuts the list at `size` or pads it with default entries; an absent list is created.
    template <class T> static void ResizeList(std::vector<T>& list, int32_t size) {
        list.resize(size > 0 ? static_cast<size_t>(size) : 0);
    }
    template <class T> static void ResizeList(std::optional<std::vector<T>>& list, int32_t size) {
        if (!list) list.emplace();
        ResizeList(*list, size);
    }
    // The same on a shared list: an absent one is created, an existing one keeps its object,
    // so every holder sees the new length.
    template <class T> static void ResizeList(std::shared_ptr<std::vector<T>>& list, int32_t size) {
        if (!list) list = std::make_shared<std::vector<T>>();
        ResizeList(*list, size);
    }
};
