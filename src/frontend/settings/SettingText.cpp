/*
 * Turns setting values into text and back, and picks the file tag for a text. The number parsers
 * check the whole text by hand before std::from_chars sees it, so partial matches and words such
 * as "inf" are refused. TagFor joins both halves: it parses a text, prints the result and accepts
 * a tag only when the two texts are equal. Changing a printed form therefore also changes which
 * tag a stored text gets.
 */
#include "frontend/settings/SettingText.h"

#include <cctype>
#include <charconv>
#include <cstdio>
#include <system_error>

namespace SettingText {

namespace {

// Compares with the ASCII range instead of calling std::isdigit, so the locale plays no part and a
// negative char is harmless.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The text without a leading '+' (from_chars takes no plus sign).
std::string_view WithoutPlus(std::string_view text) { return !text.empty() && text[0] == '+' ? text.substr(1) : text; }

// Optional sign, digits, optional "." and digits (a digit on at least one side), optional
// exponent: no spaces, no "inf" or "nan", no hexadecimal.
bool IsDecimalNumber(std::string_view text) {
    size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    size_t digits = 0;
    while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
    }
    // The count covers both sides of the point, so "5." and ".5" pass while "." and "-" fail.
    if (digits == 0) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        size_t exponent = 0;
        while (i < text.size() && IsDigit(text[i])) ++i, ++exponent;
        // An exponent mark needs at least one digit: "1e" and "1e+" are refused.
        if (exponent == 0) return false;
    }
    return i == text.size();
}

template <class T> std::optional<T> ParseNumber(std::string_view text) {
    // This check must come before the plus is stripped: "+-5" fails here, whereas stripping first
    // would leave a valid "-5".
    if (!IsDecimalNumber(text)) return std::nullopt;
    text = WithoutPlus(text);
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A number out of T's range reports an error in ec, so it gives nothing rather than a clamped
    // value.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string Printed(const char* format, double value) {
    char text[64];
    // The longest "%.15G" result is a sign, 15 digits, a point and an exponent, well under 64
    // characters, so n is also the number of characters held in the buffer.
    int n = std::snprintf(text, sizeof text, format, value);
    return n > 0 ? std::string(text, static_cast<size_t>(n)) : std::string();
}

} // namespace

std::string OfInt32(int32_t value) { return std::to_string(value); }
std::string OfFloat(float value) { return Printed("%.7G", value); }
std::string OfDouble(double value) { return Printed("%.15G", value); }
std::string OfBool(bool value) { return value ? "true" : "false"; }

// The order runs from the narrowest form to the widest. "12" is Integer; "007" parses but prints
// as "7", fails all three number tests and stays Text; "-0" loses its sign as an integer and
// becomes Float; "0.12345678" needs more than 7 digits, so it becomes Double.
SettingTag TagFor(std::string_view text) {
    if (auto i = ParseInt32(text); i && OfInt32(*i) == text) return SettingTag::Integer;
    if (auto f = ParseFloat(text); f && OfFloat(*f) == text) return SettingTag::Float;
    if (auto d = ParseDouble(text); d && OfDouble(*d) == text) return SettingTag::Double;
    if (text == "true" || text == "false") return SettingTag::Boolean;
    return SettingTag::Text;
}

std::optional<int32_t> ParseInt32(std::string_view text) {
    size_t start = !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
    // Empty text and a lone sign both end here.
    if (start == text.size()) return std::nullopt;
    for (size_t i = start; i < text.size(); ++i)
        if (!IsDigit(text[i])) return std::nullopt;
    text = WithoutPlus(text);
    int32_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The digits are already checked, so what fails here is overflow: "2147483648" gives nothing.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseNumber<double>(text); }

// Text other than the two words counts as true, so "0" and "no" are true and only "false" in some
// letter case or an empty text is false.
bool ParseBool(std::string_view text) {
    auto equalsIgnoringCase = [&](std::string_view word) {
        if (text.size() != word.size()) return false;
        // Only the text is lowered, so the word passed in must be lower case. The cast to unsigned
        // char is needed because std::tolower is undefined for negative values other than EOF.
        for (size_t i = 0; i < word.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(text[i])) != word[i]) return false;
        return true;
    };
    if (equalsIgnoringCase("true")) return true;
    if (equalsIgnoringCase("false")) return false;
    return !text.empty();
}

} // namespace SettingText
