// Name tables of enumerations whose names are read or written as text (marker names, log
// lines): one entry per name, in declaration order.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace CodeShare {

struct EnumName {
    std::string_view name;
    int64_t value;
};

// The value of a name (exact, case included); none for a text that names none.
std::optional<int64_t> EnumValueByName(std::span<const EnumName> table, std::string_view name);
// The first name of a value, or the value in decimal when it has none.
std::string EnumNameOf(std::span<const EnumName> table, int64_t value);

} // namespace CodeShare
