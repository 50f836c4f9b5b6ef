// The field codec behind the message declarations (NetMessage.h): the in-memory types of the
// wire words that need one, and the read, write and dump of every field type, once for all
// messages.
#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "app/Utils.h"
#include "buffer/NetBuffer.h"

namespace netmsg {

// The wire word "bytes": a byte array. Empty and absent are one state.
struct Bytes : std::vector<uint8_t> {
    using std::vector<uint8_t>::vector;
    Bytes() = default;
    explicit Bytes(std::vector<uint8_t> v) : std::vector<uint8_t>(std::move(v)) {}
};

// The count type of a list whose count is 7-bit encoded.
struct Var7 {};

// list<X, Count>: a count, then the elements.
template <class X, class Count> struct List : std::vector<X> {
    using std::vector<X>::vector;
};

// rest<X>: elements up to the end of the message.
template <class X> struct Rest : std::vector<X> {
    using std::vector<X>::vector;
};

// tail<X>: an optional field at the end of the message.
template <class X> using Tail = std::optional<X>;

// secret<X>: X, never shown by a dump.
template <class X> struct Secret : X {
    using Inner = X;
    using X::X;
    Secret() = default;
    Secret(const X& v) : X(v) {}       // NOLINT: converts like X
    Secret(X&& v) : X(std::move(v)) {}  // NOLINT
};

// --- classification ---

template <class T> struct ListTraits : std::false_type {};
template <class X, class C> struct ListTraits<List<X, C>> : std::true_type {
    using Element = X;
    using Count = C;
};
template <class T> struct IsRest : std::false_type {};
template <class X> struct IsRest<Rest<X>> : std::true_type {};
template <class T> struct IsTail : std::false_type {};
template <class X> struct IsTail<std::optional<X>> : std::true_type {};
template <class T> struct IsSecret : std::false_type {};
template <class X> struct IsSecret<Secret<X>> : std::true_type {};

// A record declared with NET_RECORD / NET_MESSAGE.
template <class T>
concept DeclaredRecord = requires {
    { T::kMinWireSize } -> std::convertible_to<size_t>;
    T::kName;
};
// A table row class: it reads and writes itself with the row codec.
template <class T>
concept RowRecordLike = !DeclaredRecord<T> && requires(T& t, const T& c, NetBuffer& b) {
    t.LoadFromBuffer(b);
    c.SaveToBuffer(b);
};

template <class T> constexpr size_t MinWireSize() {
    if constexpr (DeclaredRecord<T>) return T::kMinWireSize;
    else if constexpr (RowRecordLike<T>) return 1;  // a row has at least one field
    else if constexpr (ListTraits<T>::value) {
        using C = typename ListTraits<T>::Count;
        if constexpr (std::is_same_v<C, Var7>) return 1;
        else return sizeof(C);
    } else if constexpr (IsRest<T>::value || IsTail<T>::value) return 0;
    else if constexpr (IsSecret<T>::value) return MinWireSize<typename T::Inner>();
    else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, Bytes>) return 2;
    else if constexpr (std::is_same_v<T, plaf::Vector2>) return 8;
    else if constexpr (std::is_same_v<T, plaf::Vector3>) return 12;
    else if constexpr (std::is_same_v<T, ObjGUID> || std::is_same_v<T, InstGUID>) return 8;
    else {
        static_assert(std::is_arithmetic_v<T>, "not a wire word");
        return sizeof(T);
    }
}

// --- counts ---

template <class C> uint64_t ReadCount(NetBuffer& buffer) {
    if constexpr (std::is_same_v<C, Var7>) {
        return Utils::ReadFromBuffer7BitEncodedInt(buffer);
    } else {
        static_assert(std::is_integral_v<C> && sizeof(C) <= 4, "a count is u8, u16, u32, i32 or var7");
        C count = buffer.Read<C>();
        if constexpr (std::is_signed_v<C>)
            if (count < 0) throw NetBufferOutOfRange(buffer.GetPosition(), buffer.GetWritePosition(), count);
        return static_cast<uint64_t>(count);
    }
}

// Writes `count` clamped to what the count type holds; returns the count written.
template <class C> size_t WriteCount(size_t count, NetBuffer& buffer) {
    if constexpr (std::is_same_v<C, Var7>) {
        count = std::min<size_t>(count, std::numeric_limits<uint32_t>::max());
        Utils::WriteToBuffer7BitEncodedInt(static_cast<uint32_t>(count), buffer);
    } else {
        count = std::min<size_t>(count, static_cast<size_t>(std::numeric_limits<C>::max()));
        buffer.Write(static_cast<C>(count));
    }
    return count;
}

// --- read and write ---

template <class T> void ReadField(T& field, NetBuffer& buffer);
template <class T> void WriteField(const T& field, NetBuffer& buffer);

template <class R> void ReadRecord(R& record, NetBuffer& buffer) {
    R::VisitAll([&](const char*, auto& field) { ReadField(field, buffer); }, record);
}

template <class R> void WriteRecord(const R& record, NetBuffer& buffer) {
    R::VisitAll([&](const char*, const auto& field) { WriteField(field, buffer); }, record);
}

template <class T> void ReadField(T& field, NetBuffer& buffer) {
    if constexpr (DeclaredRecord<T>) {
        field.Read(buffer);
    } else if constexpr (RowRecordLike<T>) {
        field = T{};
        field.LoadFromBuffer(buffer);
    } else if constexpr (ListTraits<T>::value) {
        using X = typename ListTraits<T>::Element;
        static_assert(MinWireSize<X>() > 0, "list elements take at least one byte");
        uint64_t count = ReadCount<typename ListTraits<T>::Count>(buffer);
        // Refused before anything is allocated when the elements cannot all be there.
        if (count * MinWireSize<X>() > static_cast<uint64_t>(buffer.ReadableSize()))
            throw NetBufferOutOfRange(buffer.GetPosition(), buffer.GetWritePosition(),
                                      static_cast<int>(std::min<uint64_t>(count * MinWireSize<X>(), INT32_MAX)));
        field.clear();
        field.resize(static_cast<size_t>(count));
        for (X& element : field) ReadField(element, buffer);
    } else if constexpr (IsRest<T>::value) {
        using X = typename T::value_type;
        static_assert(MinWireSize<X>() > 0, "rest elements take at least one byte");
        field.clear();
        while (!buffer.IsReadableEmpty()) {
            int before = buffer.GetPosition();
            ReadField(field.emplace_back(), buffer);
            if (buffer.GetPosition() == before)  // a row that reads nothing would never end
                throw NetBufferOutOfRange(before, buffer.GetWritePosition(), 1);
        }
    } else if constexpr (IsTail<T>::value) {
        if (buffer.IsReadableEmpty()) {
            field.reset();
        } else {
            typename T::value_type value{};
            ReadField(value, buffer);
            field = std::move(value);
        }
    } else if constexpr (IsSecret<T>::value) {
        ReadField(static_cast<typename T::Inner&>(field), buffer);
    } else if constexpr (std::is_same_v<T, Bytes>) {
        std::optional<std::vector<uint8_t>> bytes = buffer.ReadBytes();
        field = bytes ? Bytes(std::move(*bytes)) : Bytes();
    } else {
        buffer.Read(field);
    }
}

template <class T> void WriteField(const T& field, NetBuffer& buffer) {
    if constexpr (DeclaredRecord<T>) {
        field.Write(buffer);
    } else if constexpr (RowRecordLike<T>) {
        field.SaveToBuffer(buffer);
    } else if constexpr (ListTraits<T>::value) {
        size_t count = WriteCount<typename ListTraits<T>::Count>(field.size(), buffer);
        for (size_t i = 0; i < count; ++i) WriteField(field[i], buffer);
    } else if constexpr (IsRest<T>::value) {
        for (const auto& element : field) WriteField(element, buffer);
    } else if constexpr (IsTail<T>::value) {
        if (field) WriteField(*field, buffer);
    } else if constexpr (IsSecret<T>::value) {
        WriteField(static_cast<const typename T::Inner&>(field), buffer);
    } else if constexpr (std::is_same_v<T, Bytes>) {
        buffer.WriteBytes(field.data(), static_cast<int>(field.size()));
    } else if constexpr (std::is_same_v<T, std::string>) {
        buffer.Write(std::string_view(field));
    } else {
        buffer.Write(field);
    }
}

// --- dump ---

// One scalar as Dump shows it: integers in decimal, floats in their shortest exact form,
// bool true/false, strings quoted (", \ and control bytes escaped, so the dump stays one
// line), bytes as hex:<lower-case hex>, vectors as (x,y[,z]), identifiers as their number.
std::string DumpScalar(bool v);
std::string DumpScalar(int64_t v);
std::string DumpScalar(uint64_t v);
std::string DumpScalar(float v);
std::string DumpScalar(double v);
std::string DumpScalar(const std::string& v);
std::string DumpScalar(const Bytes& v);
std::string DumpScalar(const plaf::Vector2& v);
std::string DumpScalar(const plaf::Vector3& v);
inline std::string DumpScalar(ObjGUID v) { return DumpScalar(v.value); }
inline std::string DumpScalar(InstGUID v) { return DumpScalar(v.value); }

template <class T> void DumpField(const T& field, std::string& out);

template <class R> void DumpFields(const R& record, std::string& out) {
    out += '{';
    bool first = true;
    R::VisitAll(
        [&](const char* name, const auto& field) {
            if (!first) out += ' ';
            first = false;
            out += name;
            out += '=';
            DumpField(field, out);
        },
        record);
    out += '}';
}

template <class T>
concept Sequence = requires(const T& t) {
    t.size();
    t.begin();
    t.end();
};

template <class T> void DumpField(const T& field, std::string& out) {
    if constexpr (DeclaredRecord<T>) {
        DumpFields(field, out);
    } else if constexpr (RowRecordLike<T>) {
        if constexpr (requires { T::VisitAll([](const char*, const auto&) {}, field); }) DumpFields(field, out);
        else out += "{...}";
    } else if constexpr (IsSecret<T>::value) {
        out += "***";
    } else if constexpr (IsTail<T>::value) {
        if (field) DumpField(*field, out);
        else out += "none";
    } else if constexpr (std::is_same_v<T, Bytes> || std::is_same_v<T, std::string>) {
        out += DumpScalar(field);
    } else if constexpr (Sequence<T>) {
        out += '[';
        bool first = true;
        for (const auto& element : field) {
            if (!first) out += ", ";
            first = false;
            DumpField(element, out);
        }
        out += ']';
    } else if constexpr (std::is_same_v<T, bool>) {
        out += DumpScalar(field);
    } else if constexpr (std::is_integral_v<T>) {
        if constexpr (std::is_signed_v<T>) out += DumpScalar(static_cast<int64_t>(field));
        else out += DumpScalar(static_cast<uint64_t>(field));
    } else if constexpr (requires { DumpScalar(field); }) {
        out += DumpScalar(field);
    } else {
        out += "{...}";  // a row field kind the dump does not spell out
    }
}

// "Name{field=value ...}" on one line.
template <class R> std::string DumpMessage(const R& record) {
    std::string out = R::kName;
    DumpFields(record, out);
    return out;
}

} // namespace netmsg
