/*
 * Fills numbered placeholders with numbers and texts, without regard to the locale. FormatArgs
 * parses the format and hands each argument to FormatValue, which turns a number into a Decimal
 * and lets the specifier choose between Fixed, General, Custom and plain digits. Those three take
 * their Decimal by value, so rounding leaves the caller's number as it was. Errors travel as
 * FormatError; TryFormatArgs and FormatArgsOrKeep turn them into a warning and a fallback. The
 * instance holds just the builder pool, whose lists are guarded by one mutex.
 */
#include "app/StringBuilderManager.h"

#include <algorithm>
#include <charconv>
#include <cctype>
#include <cmath>
#include <optional>

#include "platform/Log.h"
#include "platform/QuotedText.h"
#include "platform/Utf8Encode.h"

namespace {

constexpr const char* kBadFormat = "Input string was not in a correct format.";
constexpr const char* kBadIndex =
    "Index (zero based) must be greater than or equal to zero and less than the size of the argument list.";
constexpr const char* kBadSpecifier = "Format specifier was invalid.";
constexpr size_t kMaxIndex = 1'000'000;   // larger indexes and widths are malformed
constexpr int kMaxPrecision = 99;

[[noreturn]] void Fail(const char* message) { throw FormatError(message); }

// A text quoted in a log line by the log's own rule (plaf::OneLineText): the texts formatted
// here come from the server and the tables, and one report stays one line.
std::string QuotedForLog(std::string_view text) { return "\"" + plaf::OneLineText(text) + "\""; }

// A decimal number: 0.digits x 10^exp, the sign apart. `digits` has no leading or trailing
// zeros; empty digits is zero.
struct Decimal {
    bool negative = false;
    std::string digits;
    // For example 123.45 is digits "12345" with exp 3, 0.05 is "5" with exp -1, and 1500 is "15"
    // with exp 4.
    int exp = 0;

    bool IsZero() const { return digits.empty(); }

    void Trim() {
        while (!digits.empty() && digits.back() == '0') digits.pop_back();
        // Zero needs exp 0: IntegerDigits pads up to exp without looking for empty digits, so a
        // leftover exponent of 3 would print "000".
        if (digits.empty()) exp = 0;
    }

    // Keeps the first `kept` digits, rounding half away from zero.
    void RoundAt(int kept) {
        if (kept >= static_cast<int>(digits.size())) return;
        // A cut this far left drops less than half a unit: 0.05 to no decimals has kept -1 and
        // becomes 0, while 0.5 has kept 0 and still rounds up to 1.
        if (kept < 0) {
            digits.clear();
            exp = 0;
            return;
        }
        bool up = digits[kept] >= '5';
        digits.resize(kept);
        if (up) {
            int i = kept - 1;
            while (i >= 0 && digits[i] == '9') digits[i--] = '0';
            // The kept digits were all 9 (or none was kept), so the carry opens a new place: 9.99
            // to one decimal goes from "999" with exp 1 over "100" with exp 2 to the trimmed "1",
            // which is 10.
            if (i < 0) {
                digits.insert(digits.begin(), '1');
                ++exp;
            } else {
                ++digits[i];
            }
        }
        Trim();
    }
    void RoundFraction(int fractionDigits) { RoundAt(exp + fractionDigits); }
    void Scale(int powerOfTen) {
        if (!IsZero()) exp += powerOfTen;
    }

    // The digits before the point ("" for a value below 1).
    std::string IntegerDigits() const {
        if (exp <= 0) return {};
        std::string s = digits.substr(0, std::min<size_t>(exp, digits.size()));
        s.append(exp - s.size(), '0');
        return s;
    }
    // `count` digits after the point.
    std::string FractionDigits(int count) const {
        std::string s;
        for (int i = 0; i < count; ++i) {
            int pos = exp + i;
            // Places outside the stored digits read as 0: for 0.05 (exp -1) the first position is
            // -1 and gives 0, the second is 0 and gives 5.
            s += (pos >= 0 && pos < static_cast<int>(digits.size())) ? digits[pos] : '0';
        }
        return s;
    }
    // The number of digits after the point that the value has.
    int FractionLength() const { return std::max(0, static_cast<int>(digits.size()) - exp); }
};

Decimal FromUnsigned(uint64_t magnitude, bool negative) {
    Decimal d;
    d.negative = negative;
    d.digits = std::to_string(magnitude);
    if (d.digits == "0") d.digits.clear();
    // exp must be taken before Trim shortens the digits: 1500 needs 4, not 2.
    d.exp = static_cast<int>(d.digits.size());
    d.Trim();
    return d;
}

Decimal FromSigned(int64_t v) {
    // Negating as unsigned keeps INT64_MIN defined, whose magnitude 2^63 doesn't fit int64_t.
    uint64_t magnitude = v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
    return FromUnsigned(magnitude, v < 0);
}

// The shortest digits that read back as the same value (of float or double precision).
Decimal FromFinite(double v, bool isFloat) {
    char buf[64];
    // The float branch narrows back first: 0.1f widened to double would otherwise print as
    // 0.10000000149011612.
    std::to_chars_result r = isFloat
        ? std::to_chars(buf, buf + sizeof buf, static_cast<float>(v), std::chars_format::scientific)
        : std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    std::string_view text(buf, r.ptr - buf);
    Decimal d;
    size_t i = 0;
    if (!text.empty() && text[0] == '-') {
        d.negative = true;
        ++i;
    }
    for (; i < text.size() && text[i] != 'e'; ++i)
        if (text[i] != '.') d.digits += text[i];
    int e = 0;
    if (i < text.size()) {
        std::string_view expText = text.substr(i + 1);
        // from_chars rejects a leading plus, which to_chars writes for exponents of zero and up.
        if (!expText.empty() && expText[0] == '+') expText.remove_prefix(1);
        std::from_chars(expText.data(), expText.data() + expText.size(), e);
    }
    size_t lead = d.digits.find_first_not_of('0');
    d.digits = lead == std::string::npos ? std::string() : d.digits.substr(lead);
    // Scientific text has one digit before the point and Decimal has none, hence one more:
    // "1.5e+02" becomes "15" with exp 3.
    d.exp = e + 1;
    d.Trim();
    return d;
}

std::string Group(const std::string& integerDigits) {
    std::string out;
    size_t n = integerDigits.size();
    for (size_t i = 0; i < n; ++i) {
        // A comma goes in where a multiple of three digits is left: 1234567 gets one before the 2
        // and one before the 5.
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += integerDigits[i];
    }
    return out;
}

// A zero has no minus, even if rounding made it zero, so Fixed, General and Custom round first and
// ask for the sign afterwards: -0.001 with two decimals shows as 0.00.
std::string Sign(const Decimal& d) { return d.negative && !d.IsZero() ? "-" : ""; }

std::string Fixed(Decimal d, int fractionDigits, bool grouped) {
    d.RoundFraction(fractionDigits);
    std::string whole = d.IntegerDigits();
    if (whole.empty()) whole = "0";
    if (grouped) whole = Group(whole);
    std::string out = Sign(d) + whole;
    if (fractionDigits > 0) out += "." + d.FractionDigits(fractionDigits);
    return out;
}

// General form: `precision` significant digits at most (0 = all), trailing zeros dropped,
// scientific notation when the exponent is -5 or less, or not below `threshold`.
std::string General(Decimal d, int precision, int threshold, char expChar) {
    if (precision > 0) d.RoundAt(precision);
    if (d.IsZero()) return "0";
    int sciExp = d.exp - 1;
    std::string out = Sign(d);
    // With precision and threshold 7, 0.0001 stays plain, 0.00001 becomes 1E-05 and 12345678
    // becomes 1.234568E+07.
    if (sciExp > -5 && sciExp < threshold) {
        std::string whole = d.IntegerDigits();
        out += whole.empty() ? "0" : whole;
        int frac = d.FractionLength();
        if (frac > 0) out += "." + d.FractionDigits(frac);
        return out;
    }
    out += d.digits[0];
    if (d.digits.size() > 1) out += "." + d.digits.substr(1);
    out += expChar;
    out += sciExp < 0 ? '-' : '+';
    std::string e = std::to_string(std::abs(sciExp));
    if (e.size() < 2) e.insert(e.begin(), '0');
    return out + e;
}

// A custom pattern of '0' (digit or zero), '#' (digit if any), '.', ',' (grouping) and
// '%' (percent); other characters and quoted or escaped text are copied as they stand.
std::string Custom(Decimal d, std::string_view pattern) {
    // Literals before the first digit place or point go to prefix and later ones to suffix, so the
    // digits come out as one block between them.
    std::string prefix, suffix, intPart, fracPart;
    bool inNumber = false, seenPoint = false, percent = false;
    for (size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        if (c == '0' || c == '#') {
            inNumber = true;
            (seenPoint ? fracPart : intPart) += c;
            continue;
        }
        if (c == '.' && !seenPoint) {
            inNumber = seenPoint = true;
            continue;
        }
        if (c == ',' && inNumber && !seenPoint) {
            intPart += c;
            continue;
        }
        std::string literal;
        if (c == '\'' || c == '"') {
            size_t end = pattern.find(c, i + 1);
            if (end == std::string_view::npos) end = pattern.size();
            literal = std::string(pattern.substr(i + 1, end - i - 1));
            i = end;
        } else if (c == '\\' && i + 1 < pattern.size()) {
            literal = std::string(1, pattern[++i]);
        } else {
            // The percent sign is also kept as a literal, and the scaling waits until the whole
            // pattern is read: 0.256 with "0.0%" gives 25.6%.
            if (c == '%') percent = true;
            literal = std::string(1, c);
        }
        (inNumber ? suffix : prefix) += literal;
    }

    if (intPart.empty() && fracPart.empty()) return prefix + suffix;  // no digits to show
    if (percent) d.Scale(2);
    size_t firstZero = intPart.find('0');
    int minInt = 0;
    bool grouped = false;
    // Every place from the first '0' on must be filled, even a '#': "#,##0" needs one digit and
    // "0##" three.
    if (firstZero != std::string::npos)
        minInt = static_cast<int>(std::count_if(intPart.begin() + firstZero, intPart.end(),
                                                [](char c) { return c == '0' || c == '#'; }));
    size_t comma = intPart.find(',');
    if (comma != std::string::npos && intPart.find_first_of("0#", comma) != std::string::npos) grouped = true;
    int fracMax = static_cast<int>(std::count_if(fracPart.begin(), fracPart.end(),
                                                 [](char c) { return c == '0' || c == '#'; }));
    int fracMin = 0;
    for (int i = 0, k = 0; i < static_cast<int>(fracPart.size()); ++i) {
        if (fracPart[i] == '0' || fracPart[i] == '#') ++k;
        // The last '0' sets the decimals that stay: "0.0#" has fracMin 1 and fracMax 2, so 2 shows
        // as 2.0 and 1.25 in full.
        if (fracPart[i] == '0') fracMin = k;
    }

    d.RoundFraction(fracMax);
    // Stays empty for a value below 1 unless minInt asks for digits: 0.5 shows as .5 with "#.0"
    // and as 0.5 with "0.0".
    std::string whole = d.IntegerDigits();
    if (static_cast<int>(whole.size()) < minInt) whole.insert(0, minInt - whole.size(), '0');
    if (grouped) whole = Group(whole);
    std::string frac = d.FractionDigits(fracMax);
    while (static_cast<int>(frac.size()) > fracMin && frac.back() == '0') frac.pop_back();
    // The sign stands before the prefix: -5 with "$0" gives -$5.
    std::string out = Sign(d) + prefix + whole;
    if (!frac.empty()) out += "." + frac;
    return out + suffix;
}

struct Standard {
    char letter = 0;
    int precision = -1;  // -1: none given
};

// "X" or "Xnn" with a letter; anything else is a custom pattern.
std::optional<Standard> ParseStandard(std::string_view spec) {
    // The length limit leaves room for two digits, so the precision read here can't exceed 99.
    if (spec.empty() || !std::isalpha(static_cast<unsigned char>(spec[0])) || spec.size() > 3) return std::nullopt;
    Standard s{spec[0], -1};
    if (spec.size() > 1) {
        int p = 0;
        for (char c : spec.substr(1)) {
            if (c < '0' || c > '9') return std::nullopt;
            p = p * 10 + (c - '0');
        }
        s.precision = p;
    }
    return s;
}

std::string StringBuilderManagerFormatNumber(const Decimal& d, bool integral, bool isFloat, std::string_view spec) {
    // An integer has precision 0, which means all its digits, and a threshold far above the 20
    // digits a 64-bit value can have, so it stays out of scientific form unless a precision is
    // given.
    int defaultPrecision = integral ? 0 : (isFloat ? 7 : 15);
    int threshold = integral ? 1000 : defaultPrecision;
    if (spec.empty()) return General(d, defaultPrecision, threshold, 'E');
    std::optional<Standard> standard = ParseStandard(spec);
    if (!standard) return Custom(d, spec);
    int p = standard->precision;
    if (p > kMaxPrecision) Fail(kBadSpecifier);
    switch (standard->letter) {
    case 'D':
    case 'd': {
        if (!integral) Fail(kBadSpecifier);
        std::string digits = d.IsZero() ? "0" : d.IntegerDigits();
        // The width counts digits alone: -5 with D3 is -005.
        if (p > static_cast<int>(digits.size())) digits.insert(0, p - digits.size(), '0');
        return Sign(d) + digits;
    }
    case 'F':
    case 'f': return Fixed(d, p < 0 ? 2 : p, false);
    case 'N':
    case 'n': return Fixed(d, p < 0 ? 2 : p, true);
    case 'P':
    case 'p': {
        Decimal scaled = d;
        scaled.Scale(2);
        return Fixed(scaled, p < 0 ? 2 : p, true) + " %";
    }
    case 'G':
    case 'g': {
        // G0 counts as G. A given precision also sets where scientific form begins, so the integer
        // 1234 with G3 gives 1.23E+03.
        int precision = p <= 0 ? defaultPrecision : p;
        int limit = p <= 0 ? threshold : p;
        return General(d, precision, limit, standard->letter == 'G' ? 'E' : 'e');
    }
    default: Fail(kBadSpecifier);
    }
}

std::string FormatDouble(double v, bool isFloat, std::string_view spec) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    return StringBuilderManagerFormatNumber(FromFinite(v, isFloat), false, isFloat, spec);
}

// Leaves `i` on the first character after the digits. The limit is tested after each digit, so a
// long run of digits fails before the value can overflow.
size_t ParseNumber(std::string_view format, size_t& i) {
    size_t start = i, value = 0;
    while (i < format.size() && format[i] >= '0' && format[i] <= '9') {
        value = value * 10 + static_cast<size_t>(format[i] - '0');
        if (value >= kMaxIndex) Fail(kBadFormat);
        ++i;
    }
    if (i == start) Fail(kBadFormat);
    return value;
}

void SkipSpaces(std::string_view format, size_t& i) {
    while (i < format.size() && format[i] == ' ') ++i;
}

} // namespace

StringBuilderManager& StringBuilderManager::Instance() {
    static StringBuilderManager instance;
    return instance;
}

std::string StringBuilderManager::FormatValue(const FormatArg& value, std::string_view spec) {
    const FormatArg::Value& v = value.Get();
    // Booleans and strings ignore the specifier; alignment still applies, as FormatArgs pads
    // afterwards.
    if (std::holds_alternative<bool>(v)) return std::get<bool>(v) ? "True" : "False";
    if (std::holds_alternative<std::string>(v)) return std::get<std::string>(v);
    if (std::holds_alternative<int64_t>(v)) return StringBuilderManagerFormatNumber(FromSigned(std::get<int64_t>(v)), true, false, spec);
    if (std::holds_alternative<uint64_t>(v))
        return StringBuilderManagerFormatNumber(FromUnsigned(std::get<uint64_t>(v), false), true, false, spec);
    if (std::holds_alternative<double>(v)) return FormatDouble(std::get<double>(v), value.IsFloat(), spec);
    return {};  // a null argument shows as nothing
}

std::string StringBuilderManager::FormatArgsOrKeep(std::string_view format, const std::vector<FormatArg>& args,
                                                  std::string_view what) {
    std::optional<std::string> text = TryFormatArgs(format, args, what);
    return text ? std::move(*text) : std::string(format);
}

std::optional<std::string> StringBuilderManager::TryFormatArgs(std::string_view format,
                                                               const std::vector<FormatArg>& args,
                                                               std::string_view what) {
    try {
        return FormatArgs(format, args);
    } catch (const FormatError& e) {
        plaf::Log::Warning(std::string(what) + " " + QuotedForLog(format) + ": " + e.what());
        return std::nullopt;
    }
}

std::string StringBuilderManager::FormatArgs(std::string_view format, const std::vector<FormatArg>& args) {
    std::string out;
    out.reserve(format.size() + 16 * args.size());
    size_t i = 0;
    const size_t n = format.size();
    while (i < n) {
        char c = format[i];
        if (c == '}') {
            if (i + 1 < n && format[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            Fail(kBadFormat);
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < n && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        ++i;
        size_t index = ParseNumber(format, i);
        SkipSpaces(format, i);
        bool leftAlign = false;
        size_t width = 0;
        if (i < n && format[i] == ',') {
            ++i;
            SkipSpaces(format, i);
            if (i < n && format[i] == '-') {
                leftAlign = true;
                ++i;
            }
            width = ParseNumber(format, i);
            SkipSpaces(format, i);
        }
        std::string_view spec;
        if (i < n && format[i] == ':') {
            size_t start = ++i;
            while (i < n && format[i] != '}') {
                if (format[i] == '{') Fail(kBadFormat);
                ++i;
            }
            spec = format.substr(start, i - start);
        }
        if (i >= n || format[i] != '}') Fail(kBadFormat);
        ++i;
        // Checked after the closing brace, so a malformed placeholder is reported as such even
        // when its index is too large as well.
        if (index >= args.size()) Fail(kBadIndex);

        std::string text = FormatValue(args[index], spec);
        // Padding goes by plaf::Utf8Length instead of text.size(), which counts bytes and would
        // pad non-ASCII text too little. The number 42 gets three spaces in front with {0,5} and
        // three behind with {0,-5}.
        size_t length = plaf::Utf8Length(text);
        size_t pad = width > length ? width - length : 0;
        if (!leftAlign) out.append(pad, ' ');
        out += text;
        if (leftAlign) out.append(pad, ' ');
    }
    return out;
}

std::string StringBuilderManager::Concat(std::string_view a, std::string_view b, std::string_view c,
                                         std::string_view d, std::string_view e) {
    std::string out;
    out.reserve(a.size() + b.size() + c.size() + d.size() + e.size());
    for (std::string_view part : {a, b, c, d, e}) out += part;
    return out;
}

std::string* StringBuilderManager::GetBuilder() {
    std::lock_guard lock(mMutex);
    if (mPool.empty()) {
        // mBuilders owns each string through a unique_ptr, so the pointer handed out stays valid
        // when the vector grows.
        mBuilders.push_back(std::make_unique<std::string>());
        return mBuilders.back().get();
    }
    std::string* builder = mPool.back();
    mPool.pop_back();
    builder->clear();
    return builder;
}

std::string StringBuilderManager::FreeBuilder(std::string* builder) {
    if (!builder) return {};
    // The text is taken before the lock, so the caller must be the builder's only user here and
    // must not touch it after the call, when GetBuilder may hand it out again.
    std::string text = std::move(*builder);
    builder->clear();
    std::lock_guard lock(mMutex);
    bool ours = std::any_of(mBuilders.begin(), mBuilders.end(),
                            [builder](const std::unique_ptr<std::string>& b) { return b.get() == builder; });
    bool pooled = std::find(mPool.begin(), mPool.end(), builder) != mPool.end();
    // A foreign string loses its text but isn't pooled, and a builder already in the pool isn't
    // added twice, which would give two callers the same string.
    if (ours && !pooled) mPool.push_back(builder);
    return text;
}
