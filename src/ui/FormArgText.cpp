/*
 * Turns window arguments into readable text by trying a fixed set of types and then the registered
 * describers. FormArgsText joins the arguments of one FormParamter through FormArgText, which
 * calls FormArgsText again for a nested one. The describers are shared by the whole program and
 * kept in one map without a lock.
 */
#include "ui/FormArgText.h"

#include <cstdint>
#include <map>
#include <memory>
#include <sstream>
#include <vector>

#include "ui/FormParamter.h"

namespace CodeShare {

namespace {

std::map<std::type_index, FormArgDescriber>& Describers() {
    // Created at the first call, so a registration made during static initialisation in another
    // file finds the map ready.
    static std::map<std::type_index, FormArgDescriber> describers;
    return describers;
}

template <class T> bool Scalar(const std::any& value, const char* word, std::string& out) {
    const T* v = std::any_cast<T>(&value);
    if (!v) return false;
    std::ostringstream text;
    text << word << ' ';
    // One-byte integers would be streamed as characters: a uint8_t of 65 gives "u8 65" here, not
    // "u8 A". bool is handled first so that it prints as a word.
    if constexpr (std::is_same_v<T, bool>) text << (*v ? "true" : "false");
    else if constexpr (sizeof(T) == 1) text << static_cast<int>(*v);
    else text << *v;
    out = text.str();
    return true;
}

} // namespace

std::string FormArgText(const std::any& value) {
    if (!value.has_value()) return "none";
    std::string out;
    // any_cast matches the exact type, so at most one of these succeeds and their order does not
    // affect the result.
    if (Scalar<bool>(value, "bool", out) || Scalar<uint8_t>(value, "u8", out) || Scalar<int8_t>(value, "i8", out) ||
        Scalar<uint32_t>(value, "u32", out) || Scalar<int32_t>(value, "i32", out) ||
        Scalar<uint64_t>(value, "u64", out) || Scalar<int64_t>(value, "i64", out) || Scalar<float>(value, "f32", out))
        return out;
    if (const auto* s = std::any_cast<std::string>(&value)) return "string \"" + *s + "\"";
    if (const auto* list = std::any_cast<std::vector<uint32_t>>(&value)) {
        std::string text = "u32[";
        for (size_t i = 0; i < list->size(); ++i) text += (i ? ", " : "") + std::to_string((*list)[i]);
        return text + "]";
    }
    // A null pointer gives "args()", the same text as a FormParamter with no arguments set.
    if (const auto* nested = std::any_cast<FormParamterPtr>(&value))
        return "args(" + (*nested ? FormArgsText(**nested) : std::string()) + ")";
    // Reached only by types not handled above: a describer registered for bool is never asked.
    const auto found = Describers().find(std::type_index(value.type()));
    return found != Describers().end() ? found->second(value) : "<unknown>";
}

std::string FormArgsText(const FormParamter& args) {
    std::string text;
    for (const std::any* arg : {&args.mArg0, &args.mArg1, &args.mArg2, &args.mArg3, &args.mArg4, &args.mArg5}) {
        // Empty slots leave no trace: with only mArg2 set, to a uint32_t of 5, the text is "u32
        // 5".
        if (!arg->has_value()) continue;
        if (!text.empty()) text += ", ";
        text += FormArgText(*arg);
    }
    return text;
}

void RegisterFormArgText(std::type_index type, FormArgDescriber describer) {
    if (describer) Describers()[type] = std::move(describer);
    else Describers().erase(type);
}

} // namespace CodeShare
