/*
 * Converts reply bodies to typed records and a server record back to JSON. ParseReply parses the
 * text, insists on an object and calls the ReadRecord overload for the wanted type, which fetches
 * its members through small checked helpers. Replies derived from HTTPRespBase read the error and
 * message first and then their own members. Wrong types and numbers out of range throw, whereas an
 * unreadable opening time merely becomes kEarliestTime. Times are held as UTC milliseconds, and a
 * pair of day-number functions does the calendar work in both directions.
 */
#include "frontend/LoginRecords.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "platform/Clock.h"
#include "platform/JsonParse.h"

namespace {

using nlohmann::json;

[[noreturn]] void Bad(const std::string& name, const char* what) {
    throw ReplyFormatError("member \"" + name + "\" " + what);
}

template <class T> void ReadNumber(const json& j, const char* name, T& out) {
    auto it = j.find(name);
    if (it == j.end()) return;
    // The JSON library keeps parsed non-negative integers as unsigned, so they are compared as
    // uint64_t. For a uint16_t field 65535 passes and 65536 throws.
    if (it->is_number_unsigned()) {
        uint64_t v = it->get<uint64_t>();
        if (v > static_cast<uint64_t>(std::numeric_limits<T>::max())) Bad(name, "is out of range");
        out = static_cast<T>(v);
    } else if (it->is_number_integer()) {
        int64_t v = it->get<int64_t>();
        // Negative values arrive here, so -1 for an unsigned field throws. The upper bound is
        // compared as unsigned, because the maximum of a uint64_t field would not fit in int64_t.
        if (v < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
            (v > 0 && static_cast<uint64_t>(v) > static_cast<uint64_t>(std::numeric_limits<T>::max())))
            Bad(name, "is out of range");
        out = static_cast<T>(v);
    } else {
        // A number with a fraction part, even 3.0, and a null both end here; only an absent member
        // keeps the default.
        Bad(name, "is not a whole number");
    }
}

void ReadText(const json& j, const char* name, std::string& out) {
    auto it = j.find(name);
    if (it == j.end()) return;
    if (!it->is_string()) Bad(name, "is not a string");
    out = it->get<std::string>();
}

void ReadBool(const json& j, const char* name, bool& out) {
    auto it = j.find(name);
    if (it == j.end()) return;
    if (!it->is_boolean()) Bad(name, "is not a boolean");
    out = it->get<bool>();
}

void RequireObject(const json& j, const char* what) {
    if (!j.is_object()) throw ReplyFormatError(std::string(what) + " is not a JSON object");
}

template <class T> void ReadList(const json& j, const char* name, std::vector<T>& out) {
    auto it = j.find(name);
    if (it == j.end()) return;
    if (!it->is_array()) Bad(name, "is not an array");
    // Cleared only once the member is known to be an array, so an absent member leaves the list
    // untouched.
    out.clear();
    for (const json& item : *it) {
        RequireObject(item, name);
        T record;
        ReadRecord(item, record);
        out.push_back(std::move(record));
    }
}

// Days since 1970-01-01 of a civil date (proleptic Gregorian).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // The year is counted from March, which puts the leap day last; January and February therefore
    // belong to the year before. 1970-01-01 becomes year 1969, day 306 of that year, and the
    // result is 0.
    y -= m <= 2;
    // An era is 400 years or 146097 days. Subtracting 399 first makes the division round down for
    // negative years: -1 falls in era -1, not 0.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // March becomes 0 and February 11. Adding -3 to an unsigned month wraps around and still gives
    // the right value. For 1 May, (153 * 2 + 2) / 5 = 61, the days of March and April.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

void CivilFromDays(int64_t z, int64_t& y, unsigned& m, unsigned& d) {
    // The exact inverse of DaysFromCivil: the same shift, eras and March-based year. Both must
    // change together.
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // The leap days are taken out before dividing by 365. For day 0, doe is 135080 and (135080 -
    // 92 + 3 - 0) / 365 gives year 369 of the era.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    y = static_cast<int64_t>(yoe) + era * 400 + (m <= 2);
}

// The month must be 1 to 12, since it indexes the table. 2000 is a leap year, 1900 is not.
int DaysInMonth(int64_t y, unsigned m) {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return m == 2 && leap ? 29 : kDays[m - 1];
}

// Reads `count` digits at `pos`; false when they are not all there.
bool Digits(const std::string& s, size_t& pos, size_t count, int& out) {
    // The position moves only on success, but `out` may already hold part of a number after a
    // failure.
    if (pos + count > s.size()) return false;
    out = 0;
    for (size_t i = 0; i < count; ++i) {
        char c = s[pos + i];
        if (c < '0' || c > '9') return false;
        out = out * 10 + (c - '0');
    }
    pos += count;
    return true;
}

} // namespace

DateTimeMs ParseOpenTime(const std::string& raw) {
    size_t b = raw.find_first_not_of(" \t");
    size_t e = raw.find_last_not_of(" \t");
    if (b == std::string::npos) return kEarliestTime;
    const std::string s = raw.substr(b, e - b + 1);
    size_t pos = 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, millis = 0;
    // The order within the condition matters: each bound is tested before the character is read,
    // and each separator is consumed by its own test.
    if (!Digits(s, pos, 4, year) || pos >= s.size() || s[pos++] != '-' || !Digits(s, pos, 2, month) ||
        pos >= s.size() || s[pos++] != '-' || !Digits(s, pos, 2, day))
        return kEarliestTime;
    // The month is tested before DaysInMonth uses it, so 2026-02-29 and month 13 are both turned
    // away here.
    if (month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, static_cast<unsigned>(month))) return kEarliestTime;
    if (pos < s.size() && (s[pos] == 'T' || s[pos] == ' ')) {
        ++pos;
        if (!Digits(s, pos, 2, hour) || pos >= s.size() || s[pos++] != ':' || !Digits(s, pos, 2, minute))
            return kEarliestTime;
        // The comma operator steps over the colon before the digits are read. Seconds may be left
        // out, but a colon without two digits fails.
        if (pos < s.size() && s[pos] == ':' && !(++pos, Digits(s, pos, 2, second))) return kEarliestTime;
        if (pos < s.size() && s[pos] == '.') {
            ++pos;
            size_t start = pos;
            int scale = 100;
            while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9') {
                // Only three fraction digits count: .5 gives 500 and .1239 gives 123, because the
                // scale has dropped to 0 by the fourth digit. The loop still consumes the rest so
                // that the zone can follow.
                millis += (s[pos] - '0') * scale;
                scale /= 10;
                ++pos;
            }
            if (pos == start) return kEarliestTime;
        }
        // 24:00 and a leap second of 60 are refused.
        if (hour > 23 || minute > 59 || second > 59) return kEarliestTime;
    }
    // The written clock time is first counted as though it were UTC; the zone offset is taken off
    // at the end.
    int64_t local = (DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) * 86400 +
                     hour * 3600 + minute * 60 + second);
    int64_t offset = 0;
    if (pos == s.size()) {
        offset = plaf::Clock::LocalOffsetSeconds(local);
    } else if (s[pos] == 'Z' && pos + 1 == s.size()) {
        offset = 0;
    } else if (s[pos] == '+' || s[pos] == '-') {
        int sign = s[pos++] == '-' ? -1 : 1;
        int oh = 0, om = 0;
        // The hours need two digits while the colon and minutes are optional, so +07 works as well
        // as +07:00 and +0700. Text after the zone fails the whole value.
        if (!Digits(s, pos, 2, oh)) return kEarliestTime;
        if (pos < s.size() && s[pos] == ':') ++pos;
        if (pos < s.size() && !Digits(s, pos, 2, om)) return kEarliestTime;
        if (pos != s.size() || oh > 14 || om > 59) return kEarliestTime;
        offset = sign * (oh * 3600 + om * 60);
    } else {
        return kEarliestTime;
    }
    // An offset east of UTC is positive and is subtracted: 10:00+07:00 is stored as 03:00 UTC.
    return (local - offset) * 1000 + millis;
}

std::string FormatOpenTime(DateTimeMs time) {
    if (time == kEarliestTime) return {};
    // Rounds down before 1970 as well, so the milliseconds stay within 0 to 999: a time of -1
    // gives second -1 and 999 milliseconds.
    int64_t seconds = time >= 0 ? time / 1000 : (time - 999) / 1000;
    int64_t millis = time - seconds * 1000;
    int32_t offset = plaf::Clock::LocalOffsetSeconds(seconds);
    int64_t local = seconds + offset;
    // The same rounding for days keeps the time of day positive: local second -1 is 23:59:59 of
    // the day before.
    int64_t days = local >= 0 ? local / 86400 : (local - 86399) / 86400;
    int64_t rest = local - days * 86400;
    int64_t y = 0;
    unsigned m = 0, d = 0;
    CivilFromDays(days, y, m, d);
    int32_t absOffset = offset < 0 ? -offset : offset;
    char text[64];
    // The milliseconds supply three fraction digits and the literal zeros the other four. The
    // offset's sign is printed apart from its absolute value, so -5:30 comes out as -05:30.
    std::snprintf(text, sizeof text, "%04lld-%02u-%02uT%02lld:%02lld:%02lld.%03lld0000%c%02d:%02d",
                  static_cast<long long>(y), m, d, static_cast<long long>(rest / 3600),
                  static_cast<long long>(rest / 60 % 60), static_cast<long long>(rest % 60),
                  static_cast<long long>(millis), offset < 0 ? '-' : '+', absOffset / 3600, absOffset / 60 % 60);
    return text;
}

void ReadRecord(const json& j, GameServerInfo& out) {
    ReadNumber(j, "ID", out.ID);
    ReadText(j, "ExternalIP", out.ExternalIP);
    ReadNumber(j, "ExternalPort", out.ExternalPort);
    ReadNumber(j, "LogicID", out.LogicID);
    ReadText(j, "LogicName", out.LogicName);
    ReadNumber(j, "LogicOpenStatus", out.LogicOpenStatus);
    ReadNumber(j, "LogicSpecialFlags", out.LogicSpecialFlags);
    ReadBool(j, "IsOnline", out.IsOnline);
    ReadText(j, "logicOpenTime", out.logicOpenTime);
    // Parsed after the text is read; an absent member leaves the text empty, which gives
    // kEarliestTime without an error.
    out.LogicOpenTime = ParseOpenTime(out.logicOpenTime);
}

void ReadRecord(const json& j, GameCharacterInfo& out) {
    ReadNumber(j, "ServerID", out.ServerID);
    ReadNumber(j, "CharacterID", out.CharacterID);
    ReadText(j, "CharacterName", out.CharacterName);
    ReadNumber(j, "CharacterGender", out.CharacterGender);
    ReadNumber(j, "CharacterCareer", out.CharacterCareer);
    ReadNumber(j, "CharacterLevel", out.CharacterLevel);
    ReadNumber(j, "LastLoginTime", out.LastLoginTime);
}

void ReadRecord(const json& j, ServerAlliances& out) {
    ReadNumber(j, "id", out.id);
    ReadText(j, "content", out.content);
}

void ReadRecord(const json& j, HTTPRespBase& out) {
    ReadNumber(j, "error", out.error);
    ReadText(j, "message", out.message);
}

void ReadRecord(const json& j, HTTPVerifyAccountResp& out) {
    // The cast selects the HTTPRespBase overload. Without it the call would pick this same
    // function and recurse without end.
    ReadRecord(j, static_cast<HTTPRespBase&>(out));
    ReadNumber(j, "AccountID", out.AccountID);
    ReadText(j, "Session", out.Session);
    ReadText(j, "Token", out.Token);
    // Null is accepted here and treated like an absent member, leaving the default record with ID
    // 0.
    if (auto it = j.find("LastLoginGsInfo"); it != j.end() && !it->is_null()) {
        RequireObject(*it, "LastLoginGsInfo");
        ReadRecord(*it, out.LastLoginGsInfo);
    }
    ReadNumber(j, "Rule", out.Rule);
}

void ReadRecord(const json& j, HTTPRegisterAccountResp& out) {
    ReadRecord(j, static_cast<HTTPRespBase&>(out));
    ReadNumber(j, "AccountID", out.AccountID);
}

namespace {
// A reply whose one further member is a list of records.
template <class Reply, class T> void ReadListReply(const json& j, Reply& out, const char* name, std::vector<T>& list) {
    ReadRecord(j, static_cast<HTTPRespBase&>(out));
    ReadList(j, name, list);
}
} // namespace

void ReadRecord(const json& j, HTTPGetServerListResp& out) { ReadListReply(j, out, "ServerList", out.ServerList); }

void ReadRecord(const json& j, HTTPGetAccountCharatersResp& out) {
    // A changed spelling of the key would raise no error: the member would count as absent and the
    // list would stay empty.
    ReadListReply(j, out, "AccountCharaters", out.AccountCharaters);
}

void ReadRecord(const json& j, HTTPServerAlliances& out) { ReadListReply(j, out, "HttpAlliances", out.HttpAlliances); }

// The time is written from LogicOpenTime, not from the logicOpenTime text that was read.
// kEarliestTime is written as empty text, which reads back as kEarliestTime.
json WriteRecord(const GameServerInfo& info) {
    return json{{"ID", info.ID},
                {"ExternalIP", info.ExternalIP},
                {"ExternalPort", info.ExternalPort},
                {"LogicID", info.LogicID},
                {"LogicName", info.LogicName},
                {"LogicOpenStatus", info.LogicOpenStatus},
                {"LogicSpecialFlags", info.LogicSpecialFlags},
                {"IsOnline", info.IsOnline},
                {"logicOpenTime", FormatOpenTime(info.LogicOpenTime)}};
}

template <class T> T ParseReply(const std::string& body) {
    json j = plaf::ParseJson(body);
    // A syntax error shows up as a discarded value, which is turned into the same exception type
    // as a wrong shape. The record is local, so a failure hands no half-read data to the caller.
    if (j.is_discarded()) throw ReplyFormatError("the reply is not JSON");
    RequireObject(j, "the reply");
    T record;
    ReadRecord(j, record);
    return record;
}

// The template's body is visible only here, so every reply type used elsewhere needs its own
// instantiation line; without one the program does not link.
template HTTPVerifyAccountResp ParseReply<HTTPVerifyAccountResp>(const std::string&);
template HTTPRegisterAccountResp ParseReply<HTTPRegisterAccountResp>(const std::string&);
template HTTPGetServerListResp ParseReply<HTTPGetServerListResp>(const std::string&);
template HTTPGetAccountCharatersResp ParseReply<HTTPGetAccountCharatersResp>(const std::string&);
template HTTPServerAlliances ParseReply<HTTPServerAlliances>(const std::string&);
