/*
 * Looks names and values up by a linear search of the caller's table, so the first matching entry
 * wins when several share a value.
 */
#include "ui/EnumNames.h"

namespace CodeShare {

std::optional<int64_t> EnumValueByName(std::span<const EnumName> table, std::string_view name) {
    for (const EnumName& e : table)
        if (e.name == name) return e.value;
    return std::nullopt;
}

std::string EnumNameOf(std::span<const EnumName> table, int64_t value) {
    for (const EnumName& e : table)
        if (e.value == value) return std::string(e.name);
    return std::to_string(value);
}

} // namespace CodeShare
