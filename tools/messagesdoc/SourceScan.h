// Reading C++ sources as text, word by word: what the tool's scan of the declarations and the
// test of the message lists' codec lines share.
#pragma once

#include <cctype>
#include <cstddef>
#include <string>
#include <vector>

namespace sourcescan {

inline bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The first place at or after `i` that is no white space.
inline size_t SkipSpace(const std::string& text, size_t i) {
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    return i;
}

// The word at `i` (empty when none); `i` moves past it.
inline std::string ReadWord(const std::string& text, size_t& i) {
    const size_t start = i;
    while (i < text.size() && IsWordChar(text[i])) ++i;
    return text.substr(start, i - start);
}

// Whether a word starts at `at` (no word character before it).
inline bool StartsWord(const std::string& text, size_t at) { return at == 0 || !IsWordChar(text[at - 1]); }

// The names of the message type lists a text declares: `using Name = netmsg::TypeList<...>`.
inline std::vector<std::string> TypeListNames(const std::string& text) {
    const std::string list = "netmsg::TypeList<";
    std::vector<std::string> names;
    for (size_t at = text.find("using"); at != std::string::npos; at = text.find("using", at + 1)) {
        size_t i = at + 5;
        if (!StartsWord(text, at) || i >= text.size() || !std::isspace(static_cast<unsigned char>(text[i]))) continue;
        i = SkipSpace(text, i);
        const std::string name = ReadWord(text, i);
        i = SkipSpace(text, i);
        if (name.empty() || i >= text.size() || text[i] != '=') continue;
        i = SkipSpace(text, i + 1);
        if (text.compare(i, list.size(), list) == 0) names.push_back(name);
    }
    return names;
}

} // namespace sourcescan
