// The stream codec: the value kinds of the row codec over an in-memory stream, with
// fixed-width little-endian numbers, uint32 counts and lengths, and a char as its
// 2-byte UTF-16 unit. A string of count 0 reads as "", other containers and byte
// arrays of count 0 read as absent (empty). Every read that needs more bytes than the
// stream has left fails with StreamArgumentError.
#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "data/GenericStreamHelper.h"
#include "data/StreamHelperMemoryStream.h"
#include "data/WireTypes.h"

class StreamHelper {
public:
    // Records readable by this codec: each reads or writes its fields in order.
    class ISerializable {
    public:
        virtual ~ISerializable() = default;
        virtual void LoadFromStream(MemoryStream& stream) = 0;
        virtual void SaveToStream(MemoryStream& stream) const = 0;

    protected:
        ISerializable() = default;
        ISerializable(const ISerializable&) = default;
        ISerializable& operator=(const ISerializable&) = default;
    };

    // --- the 14 scalar types ---
    static void FromStream(char16_t& entity, MemoryStream& stream);
    static void FromStream(bool& entity, MemoryStream& stream);
    static void FromStream(float& entity, MemoryStream& stream);
    static void FromStream(double& entity, MemoryStream& stream);
    static void FromStream(int8_t& entity, MemoryStream& stream);
    static void FromStream(uint8_t& entity, MemoryStream& stream);
    static void FromStream(int16_t& entity, MemoryStream& stream);
    static void FromStream(uint16_t& entity, MemoryStream& stream);
    static void FromStream(int32_t& entity, MemoryStream& stream);
    static void FromStream(uint32_t& entity, MemoryStream& stream);
    static void FromStream(int64_t& entity, MemoryStream& stream);
    static void FromStream(uint64_t& entity, MemoryStream& stream);
    static void FromStream(std::string& entity, MemoryStream& stream);
    static void FromStream(Bytes& entity, MemoryStream& stream);

    static void ToStream(char16_t entity, MemoryStream& stream);
    static void ToStream(bool entity, MemoryStream& stream);
    static void ToStream(float entity, MemoryStream& stream);
    static void ToStream(double entity, MemoryStream& stream);
    static void ToStream(int8_t entity, MemoryStream& stream);
    static void ToStream(uint8_t entity, MemoryStream& stream);
    static void ToStream(int16_t entity, MemoryStream& stream);
    static void ToStream(uint16_t entity, MemoryStream& stream);
    static void ToStream(int32_t entity, MemoryStream& stream);
    static void ToStream(uint32_t entity, MemoryStream& stream);
    static void ToStream(int64_t entity, MemoryStream& stream);
    static void ToStream(uint64_t entity, MemoryStream& stream);
    static void ToStream(const std::string& entity, MemoryStream& stream);
    static void ToStream(const char* entity, MemoryStream& stream) = delete;  // would pick bool
    static void ToStream(const Bytes& entity, MemoryStream& stream);

    // --- any T through the registry (only the 14 scalars are ever registered) ---
    template <class T> static void FromStream(T& entity, MemoryStream& stream) {
        if constexpr (std::is_same_v<T, BoolValue>) {
            bool value = false;
            GenericStreamHelper::Specializer<bool>::CallFrom(value, stream);
            entity = value;
        } else {
            GenericStreamHelper::Specializer<T>::CallFrom(entity, stream);
        }
    }
    template <class T> static void ToStream(const T& entity, MemoryStream& stream) {
        if constexpr (std::is_same_v<T, BoolValue>) GenericStreamHelper::Specializer<bool>::CallTo(entity.value, stream);
        else GenericStreamHelper::Specializer<T>::CallTo(entity, stream);
    }

    // --- list of scalars ---
    template <class T> static void SequenceFromStream(std::vector<T>& list, MemoryStream& stream) {
        uint32_t count = ReadCountInto(list, stream);
        for (uint32_t i = 0; i < count; ++i) {
            T element{};
            FromStream<T>(element, stream);
            list.push_back(std::move(element));
        }
    }
    template <class T> static void SequenceToStream(const std::vector<T>& list, MemoryStream& stream) {
        WriteCount(list.size(), stream);
        for (const T& element : list) ToStream<T>(element, stream);
    }

    // --- list of records, each a fresh record read in place ---
    template <class T> static void BlockSequenceFromStream(std::vector<T>& list, MemoryStream& stream) {
        uint32_t count = ReadCountInto(list, stream);
        for (uint32_t i = 0; i < count; ++i) {
            list.emplace_back();
            list.back().LoadFromStream(stream);
        }
    }
    template <class T> static void BlockSequenceToStream(const std::vector<T>& list, MemoryStream& stream) {
        WriteCount(list.size(), stream);
        for (const T& element : list) element.SaveToStream(stream);
    }

    // --- map with scalar values: a repeated key overwrites the earlier value ---
    template <class K, class V> static void AssociativeFromStream(std::map<K, V>& map, MemoryStream& stream) {
        uint32_t count = ReadCount(stream);
        map.clear();
        for (uint32_t i = 0; i < count; ++i) {
            K key{};
            FromStream<K>(key, stream);
            V value{};
            FromStream<V>(value, stream);
            map.insert_or_assign(std::move(key), std::move(value));
        }
    }
    template <class K, class V> static void AssociativeToStream(const std::map<K, V>& map, MemoryStream& stream) {
        WriteCount(map.size(), stream);
        for (const auto& [key, value] : map) {
            ToStream<K>(key, stream);
            ToStream<V>(value, stream);
        }
    }

    // --- map with record values ---
    template <class K, class V> static void BlockAssociativeFromStream(std::map<K, V>& map, MemoryStream& stream) {
        uint32_t count = ReadCount(stream);
        map.clear();
        for (uint32_t i = 0; i < count; ++i) {
            K key{};
            FromStream<K>(key, stream);
            V value{};
            value.LoadFromStream(stream);
            map.insert_or_assign(std::move(key), std::move(value));
        }
    }
    template <class K, class V>
    static void BlockAssociativeToStream(const std::map<K, V>& map, MemoryStream& stream) {
        WriteCount(map.size(), stream);
        for (const auto& [key, value] : map) {
            ToStream<K>(key, stream);
            value.SaveToStream(stream);
        }
    }

    // --- set of scalars: a repeated element leaves the set unchanged ---
    template <class T> static void UniqueFromStream(std::set<T>& set, MemoryStream& stream) {
        uint32_t count = ReadCount(stream);
        set.clear();
        for (uint32_t i = 0; i < count; ++i) {
            T element{};
            FromStream<T>(element, stream);
            set.insert(std::move(element));
        }
    }
    template <class T> static void UniqueToStream(const std::set<T>& set, MemoryStream& stream) {
        WriteCount(set.size(), stream);
        for (const T& element : set) ToStream<T>(element, stream);
    }

    // --- one record: a fresh record reads itself in place ---
    template <class T> static void LoadFromStream(T& record, MemoryStream& stream) {
        static_assert(std::is_base_of_v<ISerializable, T>, "a record implements StreamHelper::ISerializable");
        record = T{};
        record.LoadFromStream(stream);
    }
    template <class T> static void SaveToStream(const T& record, MemoryStream& stream) { record.SaveToStream(stream); }
    // An absent record is written as a newly constructed one.
    template <class T> static void SaveToStream(const T* record, MemoryStream& stream) {
        if (record) record->SaveToStream(stream);
        else T{}.SaveToStream(stream);
    }

private:
    static uint32_t ReadCount(MemoryStream& stream);
    static void WriteCount(size_t count, MemoryStream& stream);

    // Reads a list count, empties the list and reserves no more than the bytes left allow.
    template <class T> static uint32_t ReadCountInto(std::vector<T>& list, MemoryStream& stream) {
        uint32_t count = ReadCount(stream);
        list.clear();
        if (count > 0) list.reserve(std::min<size_t>(count, stream.Remaining()));
        return count;
    }
};
