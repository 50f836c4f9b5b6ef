// The row field codec: every table row and every record nested in one reads and writes
// its fields through these operations, in declaration order, over a NetBuffer.
//
// Counts and string lengths are 7-bit encoded integers. A count of 0 reads as absent
// (an empty container or string). A failed read undoes nothing: fields and container
// elements read before it keep their values. No operation reserves memory from a count
// beyond what the bytes left in the buffer can hold.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "buffer/NetBuffer.h"
#include "data/GenericBinaryHelper.h"
#include "data/WireTypes.h"

class BinaryHelper {
public:
    // Every row class and nested record implements this.
    class ISerializable {
    public:
        virtual ~ISerializable() = default;
        virtual void LoadFromBuffer(NetBuffer& buffer) = 0;
        virtual void SaveToBuffer(NetBuffer& buffer) const = 0;

    protected:
        ISerializable() = default;
        ISerializable(const ISerializable&) = default;
        ISerializable& operator=(const ISerializable&) = default;
    };

    // --- the 7-bit encoded integer ---
    static uint32_t Read7BitEncodedInt(NetBuffer& buffer) {
        // Most counts and lengths take one byte.
        if (buffer.ReadableSize() > 0 && buffer.Data()[buffer.GetPosition()] < 0x80) return buffer.Read<uint8_t>();
        return Read7BitEncodedIntBytes(buffer);
    }
    static void Write7BitEncodedInt(uint32_t value, NetBuffer& buffer);

    // --- the 14 scalar types ---
    static void ReadFromBuffer(char16_t& entity, NetBuffer& buffer) { buffer.Read(entity); }
    static void ReadFromBuffer(bool& entity, NetBuffer& buffer) { buffer.Read(entity); }
    static void ReadFromBuffer(float& entity, NetBuffer& buffer) { buffer.Read(entity); }
    static void ReadFromBuffer(double& entity, NetBuffer& buffer) { buffer.Read(entity); }
    static void ReadFromBuffer(int8_t& entity, NetBuffer& buffer) { buffer.Read(entity); }
    static void ReadFromBuffer(uint8_t& entity, NetBuffer& buffer) { buffer.Read(entity); }
    static void ReadFromBuffer(int16_t& entity, NetBuffer& buffer) { buffer.Read(entity); }
    static void ReadFromBuffer(uint16_t& entity, NetBuffer& buffer) { buffer.Read(entity); }
    static void ReadFromBuffer(int32_t& entity, NetBuffer& buffer) { buffer.Read(entity); }
    static void ReadFromBuffer(uint32_t& entity, NetBuffer& buffer) { buffer.Read(entity); }
    static void ReadFromBuffer(int64_t& entity, NetBuffer& buffer) { buffer.Read(entity); }
    static void ReadFromBuffer(uint64_t& entity, NetBuffer& buffer) { buffer.Read(entity); }
    static void ReadFromBuffer(std::string& entity, NetBuffer& buffer);
    static void ReadFromBuffer(Bytes& entity, NetBuffer& buffer);

    static void WriteToBuffer(char16_t entity, NetBuffer& buffer);
    static void WriteToBuffer(bool entity, NetBuffer& buffer);
    static void WriteToBuffer(float entity, NetBuffer& buffer);
    static void WriteToBuffer(double entity, NetBuffer& buffer);
    static void WriteToBuffer(int8_t entity, NetBuffer& buffer);
    static void WriteToBuffer(uint8_t entity, NetBuffer& buffer);
    static void WriteToBuffer(int16_t entity, NetBuffer& buffer);
    static void WriteToBuffer(uint16_t entity, NetBuffer& buffer);
    static void WriteToBuffer(int32_t entity, NetBuffer& buffer);
    static void WriteToBuffer(uint32_t entity, NetBuffer& buffer);
    static void WriteToBuffer(int64_t entity, NetBuffer& buffer);
    static void WriteToBuffer(uint64_t entity, NetBuffer& buffer);
    static void WriteToBuffer(const std::string& entity, NetBuffer& buffer);
    static void WriteToBuffer(const char* entity, NetBuffer& buffer) = delete;  // would pick bool
    static void WriteToBuffer(const Bytes& entity, NetBuffer& buffer);

    // --- list<X>: scalar elements through the registry ---
    template <class List> static void SequenceReadFromBuffer(List& list, NetBuffer& buffer) {
        using T = typename List::value_type;
        uint32_t count = ReadCountInto(list, buffer);
        uint32_t i = 0;
        if constexpr (kReadsInBulk<T>) i = ReadInBulk(list, count, buffer);
        for (; i < count; ++i) {
            T element{};
            ReadElement(element, buffer);
            list.push_back(std::move(element));
        }
    }
    template <class List> static void SequenceWriteToBuffer(const List& list, NetBuffer& buffer) {
        WriteCount(list.size(), buffer);
        for (const auto& element : list) WriteElement(element, buffer);
    }

    // --- list<R>: records read in place, a fresh one for each element ---
    template <class List> static void BlockSequenceReadFromBuffer(List& list, NetBuffer& buffer) {
        uint32_t count = ReadCountInto(list, buffer);
        for (uint32_t i = 0; i < count; ++i) {
            list.emplace_back();
            list.back().LoadFromBuffer(buffer);
        }
    }
    template <class List> static void BlockSequenceWriteToBuffer(const List& list, NetBuffer& buffer) {
        WriteCount(list.size(), buffer);
        for (const auto& element : list) element.SaveToBuffer(buffer);
    }

    // --- map<K,V>: a repeated key overwrites the earlier value ---
    template <class K, class V> static void AssociativeReadFromBuffer(std::map<K, V>& map, NetBuffer& buffer) {
        uint32_t count = ReadCount(buffer);
        map.clear();
        for (uint32_t i = 0; i < count; ++i) {
            K key{};
            ReadElement(key, buffer);
            V value{};
            ReadElement(value, buffer);
            map.insert_or_assign(std::move(key), std::move(value));
        }
    }
    template <class K, class V>
    static void AssociativeWriteToBuffer(const std::map<K, V>& map, NetBuffer& buffer) {
        WriteCount(map.size(), buffer);
        for (const auto& [key, value] : map) {
            WriteElement(key, buffer);
            WriteElement(value, buffer);
        }
    }

    // --- map<K,R>: record values read in place ---
    template <class K, class V>
    static void BlockAssociativeReadFromBuffer(std::map<K, V>& map, NetBuffer& buffer) {
        uint32_t count = ReadCount(buffer);
        map.clear();
        for (uint32_t i = 0; i < count; ++i) {
            K key{};
            ReadElement(key, buffer);
            V value{};
            value.LoadFromBuffer(buffer);
            map.insert_or_assign(std::move(key), std::move(value));
        }
    }
    template <class K, class V>
    static void BlockAssociativeWriteToBuffer(const std::map<K, V>& map, NetBuffer& buffer) {
        WriteCount(map.size(), buffer);
        for (const auto& [key, value] : map) {
            WriteElement(key, buffer);
            value.SaveToBuffer(buffer);
        }
    }

    // --- set<X>: a repeated element is dropped ---
    template <class T> static void UniqueReadFromBuffer(std::set<T>& set, NetBuffer& buffer) {
        uint32_t count = ReadCount(buffer);
        set.clear();
        for (uint32_t i = 0; i < count; ++i) {
            T element{};
            ReadElement(element, buffer);
            set.insert(std::move(element));
        }
    }
    template <class T> static void UniqueWriteToBuffer(const std::set<T>& set, NetBuffer& buffer) {
        WriteCount(set.size(), buffer);
        for (const T& element : set) WriteElement(element, buffer);
    }

    // --- nested record: a fresh record read in place ---
    template <class T> static void LoadFromBuffer(T& record, NetBuffer& buffer) {
        record = T{};
        record.LoadFromBuffer(buffer);
    }
    template <class T> static void SaveToBuffer(const T& record, NetBuffer& buffer) { record.SaveToBuffer(buffer); }
    // An absent record is written as a newly constructed one, so readers always find a
    // complete record.
    template <class T> static void SaveToBuffer(const T* record, NetBuffer& buffer) {
        if (record) record->SaveToBuffer(buffer);
        else T{}.SaveToBuffer(buffer);
    }

private:
    static uint32_t Read7BitEncodedIntBytes(NetBuffer& buffer);
    static uint32_t ReadCount(NetBuffer& buffer) { return Read7BitEncodedInt(buffer); }

    // Numbers whose wire form is their little-endian bytes (bool and char8 are not: one byte
    // each, converted).
    template <class T>
    static constexpr bool kReadsInBulk = std::is_arithmetic_v<T> && !std::is_same_v<T, bool> &&
                                         !std::is_same_v<T, char16_t> && std::endian::native == std::endian::little;

    // While the registry holds the built-in read of T, the list's elements that the buffer
    // holds in full are copied at once, as the element reads would have read them; returns
    // how many. The rest goes through the element reads, so a short list fails as it would.
    template <class List> static uint32_t ReadInBulk(List& list, uint32_t count, NetBuffer& buffer) {
        using T = typename List::value_type;
        if (!GenericBinaryHelper::Specializer<T>::HoldsBuiltInFrom()) return 0;
        const size_t left = static_cast<size_t>(std::max(buffer.ReadableSize(), 0)) / sizeof(T);
        const auto whole = static_cast<uint32_t>(std::min<size_t>(count, left));
        if (whole == 0) return 0;
        const int start = buffer.Skip(static_cast<int>(whole * sizeof(T)));
        if constexpr (requires { list.AppendBytes(buffer.Data(), whole); }) {
            list.AppendBytes(buffer.Data() + start, whole);
        } else {
            list.resize(whole);
            std::memcpy(list.data(), buffer.Data() + start, whole * sizeof(T));
        }
        return whole;
    }
    static void WriteCount(size_t count, NetBuffer& buffer);

    // Reads a list count, empties the list and reserves no more than the bytes left allow.
    template <class List> static uint32_t ReadCountInto(List& list, NetBuffer& buffer) {
        uint32_t count = ReadCount(buffer);
        list.clear();
        if (count > 0) {
            size_t left = static_cast<size_t>(std::max(buffer.ReadableSize(), 0));
            list.reserve(std::min<size_t>(count, left));
        }
        return count;
    }

    // The generic element operations: nothing but the registry's slots.
    template <class T> static void ReadElement(T& element, NetBuffer& buffer) {
        if constexpr (std::is_same_v<T, BoolValue>) {
            bool value = false;
            GenericBinaryHelper::Specializer<bool>::CallFrom(value, buffer);
            element = value;
        } else {
            GenericBinaryHelper::Specializer<T>::CallFrom(element, buffer);
        }
    }
    template <class T> static void WriteElement(const T& element, NetBuffer& buffer) {
        if constexpr (std::is_same_v<T, BoolValue>) {
            GenericBinaryHelper::Specializer<bool>::CallTo(element.value, buffer);
        } else {
            GenericBinaryHelper::Specializer<T>::CallTo(element, buffer);
        }
    }
};
