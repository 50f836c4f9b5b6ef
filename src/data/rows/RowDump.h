// The canonical text dump of a row: one "path=value" line per leaf, in wire order.
//   scalars   bool true/false, char8 and integers in decimal, float32 and float64 as
//             their bit patterns (0x + 8 or 16 lower-case hex digits), strings quoted
//             ("\\", "\"" and bytes below 0x20 or 0x7F as \xHH escaped; UTF-8 as is),
//             bytes as hex:<lower-case hex>
//   records   path.field
//   lists     path#=count, then path[i] per element
//   sets      path#=count, then path[i] per element in ascending order
//   maps      path#=count, then path{key} per entry in ascending key order
// Absent and empty containers and strings print alike (count 0, "").
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

#include "data/WireTypes.h"
#include "data/rows/RowTraits.h"

// The walk over the fields is a template; what it does at each step (formatting a value,
// building a path, writing a line) is compiled once, in RowDump.cpp, so that a file that
// dumps many row classes (the table caches of a family) stays small.
namespace rowdump {

std::string ScalarText(bool v);
std::string ScalarText(float v);
std::string ScalarText(double v);
std::string ScalarText(const std::string& v);
std::string ScalarText(const Bytes& v);
std::string ScalarText(char16_t v);
std::string ScalarText(long long v);
std::string ScalarText(unsigned long long v);

template <class T> std::string Scalar(const T& v) {
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, BoolValue>) {
        return ScalarText(static_cast<bool>(v));
    } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double> || std::is_same_v<T, std::string> ||
                         std::is_same_v<T, Bytes> || std::is_same_v<T, char16_t>) {
        return ScalarText(v);
    } else {
        static_assert(std::is_integral_v<T>, "not a scalar wire word");
        if constexpr (std::is_signed_v<T>) return ScalarText(static_cast<long long>(v));
        else return ScalarText(static_cast<unsigned long long>(v));
    }
}

// "path=text" and "path#=count" lines.
void Line(std::string& out, const std::string& path, const std::string& text);
void CountLine(std::string& out, const std::string& path, size_t count);
// The paths of a field, a record's members, a list element and a map entry.
std::string Field(const std::string& prefix, const char* name);
std::string Members(const std::string& path);
std::string Element(const std::string& path, size_t index);
std::string Entry(const std::string& path, const std::string& key);
// The prefix of the row at `position` of a table: "[position].".
std::string RowPrefix(size_t position);

template <class T> void Value(const std::string& path, const T& v, std::string& out);

template <class Row> void Record(const std::string& prefix, const Row& row, std::string& out) {
    Row::VisitAll([&](const char* name, const auto& field) { Value(Field(prefix, name), field, out); }, row);
}

template <class T> void Value(const std::string& path, const T& v, std::string& out) {
    using namespace rowtraits;
    if constexpr (kIsRecord<T>) {
        Record(Members(path), v, out);
    } else if constexpr (kIsList<T> || kIsSet<T>) {
        CountLine(out, path, v.size());
        size_t i = 0;
        for (const auto& e : v) Value(Element(path, i++), e, out);
    } else if constexpr (kIsMap<T>) {
        CountLine(out, path, v.size());
        for (const auto& [key, value] : v) Value(Entry(path, Scalar(key)), value, out);
    } else {
        Line(out, path, Scalar(v));
    }
}

} // namespace rowdump

// The canonical dump of one row or record; every line starts with `prefix`.
template <class Row> std::string DumpRow(const Row& row, const std::string& prefix = "") {
    std::string out;
    rowdump::Record(prefix, row, out);
    return out;
}
