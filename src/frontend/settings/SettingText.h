// Settings as text. Every stored value is a text; writing picks the first compact tag whose
// value prints back to exactly that text, reading turns a tag back into its text, and each
// setting parses the text by its type's reading rules.
#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

// The node tags of the settings file.
enum class SettingTag : uint8_t { Array = 1, Object = 2, Text = 3, Integer = 4, Double = 5, Boolean = 6, Float = 7 };

namespace SettingText {

// The printed forms: a signed decimal; a float with at most 7 and a double with at most 15
// significant digits in C's general format ("%.7G", "%.15G"); "true" / "false".
std::string OfInt32(int32_t value);
std::string OfFloat(float value);
std::string OfDouble(double value);
std::string OfBool(bool value);

// The tag a scalar's text is written with: Integer when it is exactly an i32's printed form,
// else Float, else Double when parsing and printing gives it back, else Boolean for "true"
// or "false", else Text.
SettingTag TagFor(std::string_view text);

// Reading rules. A signed 32-bit decimal (optional sign, digits); a decimal number with "."
// as the point and an optional exponent. Nothing when the text does not parse.
std::optional<int32_t> ParseInt32(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
// "true" and "false" in any letter case; otherwise true exactly when the text is not empty.
bool ParseBool(std::string_view text);
// An unsigned decimal (digits only) that fits T; nothing otherwise.
template <class T> std::optional<T> ParseUnsigned(std::string_view text) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

} // namespace SettingText
