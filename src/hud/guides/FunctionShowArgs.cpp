/*
 * Widens an integer argument to int64_t by trying four types in turn, since std::any_cast matches
 * only the exact stored type.
 */
#include "hud/guides/FunctionShowArgs.h"

namespace FunctionShowArgs {

std::optional<int64_t> Int(const std::any& value) {
    if (const auto* v = std::any_cast<uint32_t>(&value)) return *v;
    if (const auto* v = std::any_cast<int32_t>(&value)) return *v;
    if (const auto* v = std::any_cast<uint64_t>(&value)) return static_cast<int64_t>(*v);
    if (const auto* v = std::any_cast<int64_t>(&value)) return *v;
    return std::nullopt;
}

} // namespace FunctionShowArgs
