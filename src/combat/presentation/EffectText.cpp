/*
 * Splits effect texts into owned strings and converts fields to numbers strictly, giving no value
 * unless the whole field fits.
 */
#include "combat/presentation/EffectText.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "app/TextFields.h"

namespace EffectText {

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    for (std::string_view part : SplitText(text, separator)) parts.emplace_back(part);
    return parts;
}

std::optional<int32_t> ToInt(const std::string& field) {
    if (field.empty()) return std::nullopt;
    // strtoll sets errno on overflow but never resets it, so an old ERANGE would reject a good
    // number.
    errno = 0;
    char* end = nullptr;
    const long long value = std::strtoll(field.c_str(), &end, 10);
    // Trailing characters reject the field: "12a" gives none, not 12.
    if (end == field.c_str() || *end != '\0' || errno == ERANGE) return std::nullopt;
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) return std::nullopt;
    return static_cast<int32_t>(value);
}

std::optional<float> ToFloat(const std::string& field) {
    if (field.empty()) return std::nullopt;
    char* end = nullptr;
    const float value = std::strtof(field.c_str(), &end);
    // Overflow yields infinity, which is refused along with "nan".
    if (end == field.c_str() || *end != '\0' || !std::isfinite(value)) return std::nullopt;
    return value;
}

} // namespace EffectText
