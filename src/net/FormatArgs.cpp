/*
 * Fills server text templates with typed values. A template is first scanned for its typed
 * placeholders, then one value per distinct index is read, and last the text is rebuilt around the
 * values. The values come through ValueSource, so the same steps serve a packet and a packed text.
 * A template error found by the scan is thrown before a value is read, while a missing value is
 * noticed only after earlier ones have been consumed.
 */
#include "net/FormatArgs.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <vector>

#include "platform/Log.h"
#include "platform/QuotedText.h"

namespace {

struct Placeholder {
    size_t begin = 0;  // the "{"
    size_t end = 0;    // one past the "}"
    int index = 0;
    std::string type;
};

bool IsKnownType(std::string_view type) {
    // A type added here also needs its branch in ReadValue, which treats whatever it does not test
    // for as a string.
    static const char* const kTypes[] = {"u8",  "s8",  "u16", "s16",   "u32", "s32", "u64", "s64",
                                         "f32", "f64", "pos_f", "s",   "ns",  "ns64", "ls"};
    for (const char* t : kTypes) {
        if (type == t) return true;
    }
    return false;
}

// The error names the server's text by the log's rule (plaf::OneLineText): an exception's
// text ends at its first NUL, and the report must keep its closing quote.
[[noreturn]] void Malformed(const char* what, std::string_view format) {
    throw NetFormatError(std::string(what) + " in \"" + plaf::OneLineText(format) + "\"");
}

// The argument index of a placeholder: one to four decimal digits.
int IndexOf(std::string_view digits, std::string_view format) {
    // Four digits cap the index at 9999, so stoi cannot overflow. Leading zeros are accepted: "01"
    // and "1" are the same index.
    if (digits.empty() || digits.size() > 4 || digits.find_first_not_of("0123456789") != std::string_view::npos) {
        Malformed("bad placeholder index", format);
    }
    return std::stoi(std::string(digits));
}

// The typed placeholders of `format`, in text order: "{index(type)}", and the older spelling
// "{index:type}". "{{" is an escaped brace. A brace that begins "{digits(" must close a typed
// placeholder; other braces ("{0}", "{0:D2}") are left to the composite formatter.
std::vector<Placeholder> FindPlaceholders(std::string_view format) {
    std::vector<Placeholder> found;
    for (size_t pos = 0; pos < format.size(); ++pos) {
        if (format[pos] != '{') continue;
        // Steps over both braces, so "{{0(u8)}}" yields no placeholder. The doubled brace itself
        // stays in the text.
        if (pos + 1 < format.size() && format[pos + 1] == '{') {
            ++pos;
            continue;
        }
        size_t close = format.find('}', pos);
        if (close == std::string_view::npos) Malformed("unclosed placeholder", format);
        std::string_view body = format.substr(pos + 1, close - pos - 1);
        size_t paren = body.find('(');
        if (paren != std::string_view::npos && paren > 0 &&
            body.substr(0, paren).find_first_not_of("0123456789") == std::string_view::npos) {
            if (body.back() != ')') Malformed("unclosed placeholder type", format);
            // For "0(u32)" paren is 1 and the size 6, which gives the 3 characters "u32". The ")"
            // test above guarantees a character after the "(", so the length cannot wrap below 0.
            std::string_view type = body.substr(paren + 1, body.size() - paren - 2);
            if (!IsKnownType(type)) Malformed("unknown placeholder type", format);
            found.push_back({pos, close + 1, IndexOf(body.substr(0, paren), format), std::string(type)});
            pos = close;
            continue;
        }
        size_t colon = body.find(':');
        // An unknown type is no error in this spelling, because a colon also introduces ordinary
        // formats such as "D2". With a known type the index must be digits: "{x:u8}" throws.
        if (colon == std::string_view::npos || !IsKnownType(body.substr(colon + 1))) continue;
        found.push_back({pos, close + 1, IndexOf(body.substr(0, colon), format), std::string(body.substr(colon + 1))});
        pos = close;
    }
    return found;
}

template <class T> T Take(NetBuffer& args) {
    // Testing the size first reports a short packet as NetFormatError and leaves its remaining
    // bytes unread.
    if (args.ReadableSize() < static_cast<int>(sizeof(T))) throw NetFormatError("the packet holds no value for a placeholder");
    return args.Read<T>();
}

// The unread bytes of a packet.
class PacketValues : public FormatArgs::ValueSource {
public:
    explicit PacketValues(NetBuffer& args) : mArgs(args) {}
    uint64_t Unsigned(int width) override {
        switch (width) {
        case 1: return Take<uint8_t>(mArgs);
        case 2: return Take<uint16_t>(mArgs);
        case 4: return Take<uint32_t>(mArgs);
        default: return Take<uint64_t>(mArgs);
        }
    }
    int64_t Signed(int width) override {
        switch (width) {
        case 1: return Take<int8_t>(mArgs);
        case 2: return Take<int16_t>(mArgs);
        case 4: return Take<int32_t>(mArgs);
        default: return Take<int64_t>(mArgs);
        }
    }
    double Real(int width) override { return width == 8 ? Take<double>(mArgs) : Take<float>(mArgs); }
    std::string Text() override {
        // A string starts with a u16 length, so fewer than two bytes cannot hold even an empty
        // one.
        if (mArgs.ReadableSize() < 2) throw NetFormatError("the packet holds no string for a placeholder");
        std::string text;
        try {
            mArgs.Read(text);
        } catch (const std::exception& e) {
            // Turns the buffer's own errors into the one type that ValueSource promises its
            // callers.
            throw NetFormatError(std::string("a string placeholder does not read: ") + e.what());
        }
        return text;
    }

private:
    NetBuffer& mArgs;
};

std::string Number(double v) {
    char text[64];
    // Seven significant digits hide the noise of a widened float: 0.1f shows as 0.1. The same
    // limit holds for f64, and 12345678 becomes 1.234568e+07.
    std::snprintf(text, sizeof text, "%.7g", v);
    return text;
}

std::string ReadValue(const std::string& type, FormatArgs::ValueSource& args) {
    auto& hooks = FormatArgsHooks::Get();
    if (type == "u8") return std::to_string(args.Unsigned(1));
    if (type == "s8") return std::to_string(args.Signed(1));
    if (type == "u16") return std::to_string(args.Unsigned(2));
    if (type == "s16") return std::to_string(args.Signed(2));
    if (type == "u32") return std::to_string(args.Unsigned(4));
    if (type == "s32") return std::to_string(args.Signed(4));
    if (type == "u64") return std::to_string(args.Unsigned(8));
    if (type == "s64") return std::to_string(args.Signed(8));
    if (type == "f32") return Number(args.Real(4));
    if (type == "f64") return Number(args.Real(8));
    if (type == "pos_f") return Number(args.Real(4) * 10);
    // The id is read before the hook is asked, so an empty slot still consumes its four bytes and
    // the later values stay aligned.
    if (type == "ns") return AskHook<std::string>(hooks.Text, std::string(), uint64_t{static_cast<uint32_t>(args.Unsigned(4))});
    if (type == "ns64") return AskHook<std::string>(hooks.Text, std::string(), args.Unsigned(8));
    if (type == "ls") {
        // Needs its own statement: C++ does not fix the order in which arguments are evaluated, so
        // two reads inside one call could swap the type and the id.
        const auto textType = static_cast<int32_t>(args.Signed(4));
        return AskHook<std::string>(hooks.TypedText, std::string(), textType, static_cast<uint32_t>(args.Unsigned(4)));
    }
    // "s"
    return FormatArgs::StripMarkup(args.Text());
}

} // namespace

std::string FormatArgs::I18N_StrID(uint32_t textId) {
    return AskHook<std::string>(FormatArgsHooks::Get().Text, std::string(), uint64_t{textId});
}

// Copies the text between tags and drops each run from a "[" to the next "]": "[b]Bob[/b]" becomes
// "Bob". Tags do not nest, so "[a[b]c]" leaves "c]". A "[" without a later "]" is kept along with
// the rest of the text.
std::string FormatArgs::StripMarkup(std::string_view text) {
    std::string out;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t open = text.find('[', pos);
        size_t close = open == std::string_view::npos ? std::string_view::npos : text.find(']', open);
        if (close == std::string_view::npos) {
            out.append(text.substr(pos));
            break;
        }
        out.append(text.substr(pos, open - pos));
        pos = close + 1;
    }
    return out;
}

// Values are taken from the packet's current read position, and those already read stay consumed
// if a later one fails.
std::string FormatArgs::NetPacket_Format(std::string_view format, NetBuffer& args) {
    PacketValues values(args);
    return Format(format, values);
}

std::string FormatArgs::Format(std::string_view format, ValueSource& args) {
    std::vector<Placeholder> placeholders = FindPlaceholders(format);
    // The map sorts by index, and that order is the order of reading: "{1(u8)} of {0(u16)}" takes
    // the u16 first, although it is shown last.
    std::map<int, std::string> types;
    for (const Placeholder& p : placeholders) {
        // A repeated index shares a single value, so "{0(u8)}/{0(u8)}" consumes one byte. Two
        // types for one index would leave it unclear how many bytes to read, so they throw.
        auto [it, added] = types.emplace(p.index, p.type);
        if (!added && it->second != p.type) {
            throw NetFormatError("placeholder " + std::to_string(p.index) + " has two types in \"" + std::string(format) + "\"");
        }
    }
    std::map<int, std::string> values;
    for (const auto& [index, type] : types) values[index] = ReadValue(type, args);
    std::string out;
    size_t pos = 0;
    // Copies the literal text before each placeholder, then its value. In "Lv {0(u8)}!" the
    // placeholder spans 3 to 10, so "Lv " and the value are appended here and "!" after the loop.
    // Inserted values are not scanned again.
    for (const Placeholder& p : placeholders) {
        out.append(format.substr(pos, p.begin - pos));
        out.append(values[p.index]);
        pos = p.end;
    }
    out.append(format.substr(pos));
    return out;
}

bool FormatArgs::FormatOrKeep(std::string& text, NetBuffer& args, std::string_view what) {
    // With nothing left to read the text is kept without an error in the log, even if it has
    // placeholders.
    if (args.IsReadableEmpty()) return false;
    try {
        // The result is built in a separate string and assigned only on success, so a throw leaves
        // `text` intact for the log line below.
        text = NetPacket_Format(text, args);
        return true;
    } catch (const std::exception& e) {
        plaf::Log::Error(std::string(what) + " \"" + text + "\" does not format: " + e.what());
        return false;
    }
}

HOOK_GROUP_INSTANCE(FormatArgsHooks);
