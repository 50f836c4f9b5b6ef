#include "update/GlobalRes.h"

#include <charconv>
#include <vector>

#include "app/TextFields.h"
#include "platform/Log.h"

namespace {

bool ReadInt32(std::string_view field, int32_t& out) {
    std::string_view s = TrimText(field);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty() || s.front() == '+') return false;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

} // namespace

std::string GlobalRes::LogLine() const {
    return std::to_string(_id) + " " + _resName + " " + std::to_string(_resVersion) + " " + _resUrl + " " +
           std::to_string(_dllVersion) + " " + _dllName + " " + std::to_string(_dllSize) + " " +
           std::to_string(_appVersion) + " " + _appName + " " + std::to_string(_appSize);
}

void GlobalRes::Log() const { plaf::Log::Info(LogLine()); }

bool GlobalRes::IsCustomVersionNone() const { return TrimText(_customVersionStr, "\r\n") == "none"; }

bool GlobalRes::ParseResVersion(std::string_view text, std::string& error) {
    std::vector<std::string_view> fields = SplitText(text, ',');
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
