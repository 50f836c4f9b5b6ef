/*
 * Reads the text of config.ini line by line into a ConfigIni that starts with its defaults. Parse
 * cuts each line into key and value views, and Apply copies or converts the value into the
 * matching field. A refused value goes to the log and leaves its field alone, so one bad line does
 * not stop the rest.
 */
#include "app/ConfigIni.h"

#include <charconv>
#include <optional>

#include "app/TextFields.h"
#include "platform/Log.h"
#include "platform/Storage.h"

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

// Blanks are spaces and tabs.
std::string_view Trim(std::string_view s) { return TrimText(s, " \t"); }

// The whole text must be the number: "2" and "-1" pass, while "2x", "+2", an empty text and a
// value beyond int give none.
std::optional<int> ConfigIniParseInt(std::string_view s) {
    int value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
    return value;
}

// Folds the letters A to Z only, independent of the locale; other bytes must match exactly.
bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

std::optional<bool> ParseBool(std::string_view s) {
    if (s == "1" || EqualsNoCase(s, "true")) return true;
    if (s == "0" || EqualsNoCase(s, "false")) return false;
    return std::nullopt;
}

void WarnBadValue(std::string_view key, std::string_view value) {
    plaf::Log::Warning(std::string(ConfigIni::kFileName) + ": the value \"" + std::string(value) + "\" of " + std::string(key) +
                       " cannot be read, it is ignored.");
}

// Applies one key=value pair; unknown keys are ignored.
void Apply(ConfigIni& cfg, std::string_view key, std::string_view value) {
    if (key == "WebSite") {
        cfg.WebSite = value;
    } else if (key == "GMWebSite") {
        cfg.GMWebSite = value;
    } else if (key == "updateurl") {
        cfg.updateurl = value;
    } else if (key == "AccountType") {
        if (auto v = ConfigIniParseInt(value)) cfg.AccountType = *v;
        else WarnBadValue(key, value);
    } else if (key == "LangType") {
        auto v = ConfigIniParseInt(value);
        if (v && *v >= 0 && *v <= 2) cfg.LangType = *v;
        else WarnBadValue(key, value);
    } else if (key == "Debug") {
        if (auto v = ParseBool(value)) cfg.Debug = *v;
        else WarnBadValue(key, value);
    }
}

} // namespace

ConfigIni ConfigIni::Parse(std::string_view text) {
    ConfigIni cfg;
    // The mark must go first, or it would become part of the first key and that line would be
    // ignored as unknown.
    if (text.starts_with(kBom)) text.remove_prefix(kBom.size());
    while (!text.empty()) {
        const size_t eol = text.find('\n');
        std::string_view line = text.substr(0, eol);
        // Without a further line end, the rest was the last line and the empty view ends the loop.
        text = eol == std::string_view::npos ? std::string_view() : text.substr(eol + 1);
        // Trim does not cut a carriage return, so it has to go before the trimming; otherwise
        // "Debug=1" from a file with "\r\n" line ends would be refused.
        if (line.ends_with('\r')) line.remove_suffix(1);

        line = Trim(line);
        if (line.empty() || line.front() == '#' || line.front() == ';') continue;
        const size_t eq = line.find('=');
        if (eq == std::string_view::npos) continue;
        // "Debug = TRUE" arrives as "Debug" and "TRUE" and sets the field to true. Only the first
        // "=" splits, so "WebSite=a?b=c" keeps "a?b=c".
        Apply(cfg, Trim(line.substr(0, eq)), Trim(line.substr(eq + 1)));
    }
    return cfg;
}

ConfigIni ConfigIni::Missing(std::string_view reason) {
    plaf::Log::Warning(std::string(ConfigIni::kFileName) + " cannot be read (" + std::string(reason) +
                       "), the defaults are used.");
    return ConfigIni{};
}

std::string ConfigIni::FileUri() {
    return "file://" + plaf::Storage::PersistentDataPath() + "/" + std::string(ConfigIni::kFileName);
}
