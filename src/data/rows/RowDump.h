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

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <type_traits>

#include "data/rows/RowTraits.h"
#include "platform/QuotedText.h"

namespace rowdump {

template <class T> std::string Scalar(const T& v) {
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, BoolValue>) {
        return static_cast<bool>(v) ? "true" : "false";
    } else if constexpr (std::is_same_v<T, float>) {
        uint32_t bits;
        std::memcpy(&bits, &v, 4);
        char buf[16];
        std::snprintf(buf, sizeof buf, "0x%08x", bits);
        return buf;
    } else if constexpr (std::is_same_v<T, double>) {
        uint64_t bits;
        std::memcpy(&bits, &v, 8);
        char buf[24];
        std::snprintf(buf, sizeof buf, "0x%016llx", static_cast<unsigned long long>(bits));
        return buf;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return plaf::QuotedText(v);
    } else if constexpr (std::is_same_v<T, Bytes>) {
        std::string out = "hex:";
        char buf[4];
        for (uint8_t b : v) {
            std::snprintf(buf, sizeof buf, "%02x", b);
            out += buf;
        }
        return out;
    } else if constexpr (std::is_same_v<T, char16_t>) {
        return std::to_string(static_cast<unsigned>(v));
    } else {
        static_assert(std::is_integral_v<T>, "not a scalar wire word");
        if constexpr (std::is_signed_v<T>) return std::to_string(static_cast<long long>(v));
        else return std::to_string(static_cast<unsigned long long>(v));
    }
}

template <class T> void Value(const std::string& path, const T& v, std::string& out);

template <class Row> void Record(const std::string& prefix, const Row& row, std::string& out) {
    Row::VisitAll([&](const char* name, const auto& field) { Value(prefix + name, field, out); }, row);
}

template <class T> void Value(const std::string& path, const T& v, std::string& out) {
    using namespace rowtraits;
    if constexpr (kIsRecord<T>) {
        Record(path + ".", v, out);
    } else if constexpr (kIsList<T> || kIsSet<T>) {
        out += path + "#=" + std::to_string(v.size()) + "\n";
        size_t i = 0;
        for (const auto& e : v) Value(path + "[" + std::to_string(i++) + "]", e, out);
    } else if constexpr (kIsMap<T>) {
        out += path + "#=" + std::to_string(v.size()) + "\n";
        for (const auto& [key, value] : v) Value(path + "{" + Scalar(key) + "}", value, out);
    } else {
        out += path + "=" + Scalar(v) + "\n";
    }
}

} // namespace rowdump

// The canonical dump of one row or record; every line starts with `prefix`.
template <class Row> std::string DumpRow(const Row& row, const std::string& prefix = "") {
    std::string out;
    rowdump::Record(prefix, row, out);
    return out;
}
