#include "hotfix/AddAsPachuScriptArgs.h"

#include <charconv>
#include <limits>

#include <nlohmann/json.hpp>

#include "app/TextFields.h"
#include "hotfix/PachuValue.h"
#include "platform/Log.h"

namespace Pachu::Extender {

namespace {

using Kind = AddAsPachuScriptArgs::ArgType;

constexpr const char* kCantReachHere = "cant reach here";

// The shortest text that reads back as the same value.
template <class T> std::string NumberText(T value) {
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string();
}

[[noreturn]] void Unparsable(const std::string& text, const char* kind) {
    throw PachuError("cannot read \"" + text + "\" as " + kind);
}

// The whole text (blanks around it and a leading "+" allowed) as a T.
template <class T> T ParseNumber(const std::string& text, const char* kind) {
    std::string_view t = TrimText(text, " \t");
    if (t.size() > 1 && t.front() == '+' && t[1] != '-') t.remove_prefix(1);
    T value{};
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    if (t.empty() || ec != std::errc() || end != t.data() + t.size()) Unparsable(text, kind);
    return value;
}

bool ParseBoolean(const std::string& text) {
    std::string t(TrimText(text, " \t"));
    for (char& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (t == "true") return true;
    if (t == "false") return false;
    Unparsable(text, "Boolean");
}

template <class T> bool Store(const std::any& arg, Kind kind, Kind& outKind, std::string& outText) {
    const T* value = std::any_cast<T>(&arg);
    if (!value) return false;
    outKind = kind;
    if constexpr (std::is_same_v<T, bool>) outText = *value ? "True" : "False";
    else outText = NumberText(*value);
    return true;
}

} // namespace

AddAsPachuScriptArgs::AddAsPachuScriptArgs(std::string name, const std::any& arg) : m_name(std::move(name)) {
    SetArg(arg);
}

void AddAsPachuScriptArgs::SetArg(const std::any& arg) {
    if (const std::string* text = std::any_cast<std::string>(&arg)) {
        m_argType = Kind::String;
        m_arg = *text;
        return;
    }
    bool stored = Store<int8_t>(arg, Kind::Int8, m_argType, m_arg) || Store<uint8_t>(arg, Kind::UInt8, m_argType, m_arg) ||
                  Store<int16_t>(arg, Kind::Int16, m_argType, m_arg) ||
                  Store<uint16_t>(arg, Kind::UInt16, m_argType, m_arg) ||
                  Store<int32_t>(arg, Kind::Int32, m_argType, m_arg) ||
                  Store<uint32_t>(arg, Kind::UInt32, m_argType, m_arg) ||
                  Store<int64_t>(arg, Kind::Int64, m_argType, m_arg) ||
                  Store<uint64_t>(arg, Kind::UInt64, m_argType, m_arg) || Store<float>(arg, Kind::Float, m_argType, m_arg) ||
                  Store<double>(arg, Kind::Double, m_argType, m_arg) || Store<bool>(arg, Kind::Boolean, m_argType, m_arg);
    if (!stored) plaf::Log::Error(kCantReachHere);
}

std::any AddAsPachuScriptArgs::GetArg() const {
    switch (m_argType) {
    case Kind::Int8: return ParseNumber<int8_t>(m_arg, "Int8");
    case Kind::UInt8: return ParseNumber<uint8_t>(m_arg, "UInt8");
    case Kind::Int16: return ParseNumber<int16_t>(m_arg, "Int16");
    case Kind::UInt16: return ParseNumber<uint16_t>(m_arg, "UInt16");
    case Kind::Int32: return ParseNumber<int32_t>(m_arg, "Int32");
    case Kind::UInt32: return ParseNumber<uint32_t>(m_arg, "UInt32");
    case Kind::Int64: return ParseNumber<int64_t>(m_arg, "Int64");
    case Kind::UInt64: return ParseNumber<uint64_t>(m_arg, "UInt64");
    case Kind::Float: return ParseNumber<float>(m_arg, "Float");
    case Kind::Double: return ParseNumber<double>(m_arg, "Double");
    case Kind::Boolean: return ParseBoolean(m_arg);
    case Kind::String:
    case Kind::Component:
    case Kind::GameObject: return m_arg;
    }
    plaf::Log::Error(kCantReachHere);
    return std::string();
}

bool AddAsPachuScriptArgs::Equals(const AddAsPachuScriptArgs& other) const {
    return m_name == other.m_name && m_argType == other.m_argType && m_arg == other.m_arg;
}

} // namespace Pachu::Extender

using Pachu::Extender::AddAsPachuScriptArgs;

AddAsPachuScriptArgs plaf::fieldcodec::Codec<AddAsPachuScriptArgs>::Read(const nlohmann::json& j, const TreeRefs& refs) {
    if (!j.is_object()) TypeError("a saved value {\"m_name\", \"m_arg\", \"m_argType\"}");
    AddAsPachuScriptArgs a;
    a.m_name = Codec<std::string>::Read(j.value("m_name", nlohmann::json()), refs);
    a.m_arg = Codec<std::string>::Read(j.value("m_arg", nlohmann::json("")), refs);
    a.m_argType = Codec<AddAsPachuScriptArgs::ArgType>::Read(j.value("m_argType", nlohmann::json()), refs);
    return a;
}

void plaf::fieldcodec::Codec<AddAsPachuScriptArgs>::Write(const AddAsPachuScriptArgs& v, TreeRefs&, nlohmann::json& out) {
    out = {{"m_name", v.m_name}, {"m_arg", v.m_arg}, {"m_argType", static_cast<int32_t>(v.m_argType)}};
}
