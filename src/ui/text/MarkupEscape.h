// A text shown literally inside marked-up text: its opening brackets cannot start mark-up.
#pragma once

#include <string>

inline std::string EscapeMarkup(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '[') out += "[[]";  // the toolkit's escape of an opening bracket
        else out += c;
    }
    return out;
}
