#include "resources/update/GlobalRes.h"

#include <charconv>
#include <vector>

#include "platform/Log.h"

namespace {

std::string_view Trim(std::string_view s, std::string_view blanks) {
    size_t b = s.find_first_not_of(blanks);
    if (b == std::string_view::npos) return {};
    size_t e = s.find_last_not_of(blanks);
    return s.substr(b, e - b + 1);
}

bool ReadInt32(std::string_view field, int32_t& out) {
    std::string_view s = Trim(field, " \t\r\n\v\f");
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty() || s.front() == '+') return false;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

std::vector<std::string_view> SplitFields(std::string_view text) {
    std::vector<std::string_view> fields;
    size_t start = 0;
    while (true) {
        size_t comma = text.find(',', start);
        if (comma == std::string_view::npos) {
            fields.push_back(text.substr(start));
            return fields;
        }
        fields.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
}

} // namespace

std::string GlobalRes::LogLine() const {
    return std::to_string(_id) + " " + _resName + " " + std::to_string(_resVersion) + " " + _resUrl + " " +
           std::to_string(_dllVersion) + " " + _dllName + " " + std::to_string(_dllSize) + " " +
           std::to_string(_appVersion) + " " + _appName + " " + std::to_string(_appSize);
}

void GlobalRes::Log() const { plaf::Log::Info(LogLine()); }

bool GlobalRes::IsCustomVersionNone() const { return Trim(_customVersionStr, "\r\n") == "none"; }

bool GlobalRes::ParseResVersion(std::string_view text, std::string& error) {
    std::vector<std::string_view> fields = SplitFields(text);
    if (fields.size() < 6) {
        error = "resversion.html has " + std::to_string(fields.size()) + " fields, 6 expected";
        return false;
    }
    static const char* const kNames[] = {"", "size", "table database version", "resource version",
                                         "lowest package version"};
    int32_t numbers[5] = {};
    for (size_t i = 1; i <= 4; ++i) {
        if (!ReadInt32(fields[i], numbers[i])) {
            error = "resversion.html field " + std::to_string(i + 1) + " (" + kNames[i] + ") is not a number: \"" +
                    std::string(fields[i]) + "\"";
            return false;
        }
    }
    _worldDbMd5 = std::string(fields[0]);
    _worldDbSize = numbers[1];
    _worldDbVersion = numbers[2];
    _resVersion = numbers[3];
    _appVersion = numbers[4];
    _customVersionStr = std::string(fields[5]);
    return true;
}
