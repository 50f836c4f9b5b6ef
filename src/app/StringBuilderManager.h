// Composite formatting in the style "{index[,alignment][:format]}" with invariant
// culture, and a small pool of reusable builders.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

// A malformed format or a missing argument.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One argument of a composite format.
class FormatArg {
public:
    using Value = std::variant<std::monostate, bool, int64_t, uint64_t, double, std::string>;

    FormatArg() = default;
    FormatArg(bool v) : mValue(v) {}
    FormatArg(char v) : mValue(std::string(1, v)) {}
    FormatArg(const char* v) : mValue(v ? Value(std::string(v)) : Value()) {}
    FormatArg(std::string v) : mValue(std::move(v)) {}
    FormatArg(std::string_view v) : mValue(std::string(v)) {}
    FormatArg(float v) : mValue(static_cast<double>(v)), mIsFloat(true) {}
    FormatArg(double v) : mValue(v) {}
    template <class T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool> &&
                                            !std::is_same_v<T, char> && std::is_signed_v<T>, int> = 0>
    FormatArg(T v) : mValue(static_cast<int64_t>(v)) {}
    template <class T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool> &&
                                            !std::is_same_v<T, char> && std::is_unsigned_v<T>, int> = 0>
    FormatArg(T v) : mValue(static_cast<uint64_t>(v)) {}

    const Value& Get() const { return mValue; }
    // A single-precision value: its general format shows at most 7 significant digits.
    bool IsFloat() const { return mIsFloat; }

private:
    Value mValue;
    bool mIsFloat = false;
};

class StringBuilderManager {
public:
    static StringBuilderManager& Instance();

    // Fills the placeholders of `format` from `args`; throws FormatError.
    static std::string FormatArgs(std::string_view format, const std::vector<FormatArg>& args);
    // One value with a format specifier, as a placeholder "{0:spec}" would show it
    // (standard "D", "N", "F", "P", "G", "E" with digits, or a custom "0"/"#" pattern).
    static std::string FormatValue(const FormatArg& value, std::string_view spec);

    // FormatArgs, or `format` as it stands when it does not format: a text from the tables
    // is shown as written, with a warning "<what> \"<format>\": <error>".
    static std::string FormatArgsOrKeep(std::string_view format, const std::vector<FormatArg>& args,
                                        std::string_view what);
    // FormatArgs, or nothing (after the same warning) when `format` does not format.
    static std::optional<std::string> TryFormatArgs(std::string_view format, const std::vector<FormatArg>& args,
                                                    std::string_view what);

    template <class... A> static std::string Format(std::string_view format, A&&... args) {
        return FormatArgs(format, std::vector<FormatArg>{FormatArg(std::forward<A>(args))...});
    }

    // 2 to 5 strings joined in order.
    static std::string Concat(std::string_view a, std::string_view b, std::string_view c = {},
                              std::string_view d = {}, std::string_view e = {});

    // A cleared builder from the pool (or a new one); FreeBuilder returns its text and pools it.
    std::string* GetBuilder();
    std::string FreeBuilder(std::string* builder);

private:
    std::vector<std::unique_ptr<std::string>> mBuilders;  // every builder ever handed out
    std::vector<std::string*> mPool;                      // the free ones
    std::mutex mMutex;
};
