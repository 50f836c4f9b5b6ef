#include "platform/QuotedText.h"

#include <cstdio>

namespace plaf {

namespace {

bool IsControl(unsigned char c) { return c < 0x20 || c == 0x7F; }

void AppendEscaped(std::string& out, unsigned char c) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "\\x%02x", c);
    out += buf;
}

} // namespace

std::string QuotedText(std::string_view text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c == '\\' || c == '"') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (IsControl(c)) {
            AppendEscaped(out, c);
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

bool IsOneLine(std::string_view text) {
    for (unsigned char c : text)
        if (IsControl(c)) return false;
    return true;
}

std::string OneLineText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else if (IsControl(c)) AppendEscaped(out, c);
        else out += static_cast<char>(c);
    }
    return out;
}

} // namespace plaf
