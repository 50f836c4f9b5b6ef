// Reading the effect texts of the spell tables: fields split at one character, numbers read
// leniently (a field that does not hold a number gives none).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace EffectText {

// Every field, empty ones included ("a||b" gives three).
std::vector<std::string> Split(const std::string& text, char separator);
std::optional<int32_t> ToInt(const std::string& field);
std::optional<float> ToFloat(const std::string& field);

} // namespace EffectText
