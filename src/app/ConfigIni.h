// config.ini in the persistent data folder: sites, language, debug switch, update site.
//
// Format, as this client reads it:
// - UTF-8, with or without a leading byte-order mark.
// - One "key=value" per line; lines end in "\n" or "\r\n".
// - Blank lines, and lines whose first non-blank character is "#" or ";", are comments.
//   There are no comments after a value (a "#" may be part of a web address).
// - Blanks (spaces and tabs) around the key and around the value are trimmed; the value is
//   everything after the first "=". Quotes are not removed.
// - Keys are matched exactly as written, case-sensitive: `WebSite`, `GMWebSite`, `AccountType`,
//   `LangType`, `Debug`, `updateurl`. Unknown keys and lines without "=" are ignored.
// - A key given twice: the last line wins.
// - `AccountType` and `LangType` are decimal integers; `LangType` must be 0, 1 or 2 (the
//   MULTILANG values). `Debug` takes 1, 0, true or false (any letter case).
// - A value that cannot be read logs one warning naming the key and changes nothing: the
//   key keeps what it held before that line (its default unless an earlier line set it).
// - A missing or unreadable file keeps every default and logs one warning (Missing).
#pragma once

#include <string>
#include <string_view>

struct ConfigIni {
    std::string WebSite;
    std::string GMWebSite;
    std::string updateurl;  // empty when absent
    int AccountType = 0;
    int LangType = 1;  // LANG_CN
    bool Debug = false;

    static ConfigIni Parse(std::string_view text);
    // The defaults, for a file that could not be read; `reason` goes into the warning.
    static ConfigIni Missing(std::string_view reason);

    // The URI the file is read from when the resource paths are not wired: "file://" + the
    // storage folder + "/config.ini" (the folder already ends in "/", so the separator is
    // doubled). With the resources wired, AppStart reads it from the resource persistent root.
    static std::string FileUri();
    static constexpr std::string_view kFileName = "config.ini";
};
