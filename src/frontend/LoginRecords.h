// The JSON records of the account service's replies. Member names are matched exactly
// (letter case counts); a missing member leaves its field at the default. A member of the
// wrong JSON type, or a number outside its field's range, makes the whole body unreadable
// (ParseReply throws ReplyFormatError).
#pragma once

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

class ReplyFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A point in time as Unix milliseconds; kEarliestTime stands for "the earliest date".
using DateTimeMs = int64_t;
inline constexpr DateTimeMs kEarliestTime = std::numeric_limits<int64_t>::min();

// "logicOpenTime": an ISO 8601 date ("2026-03-01"), optionally with a time ("T" or a blank,
// "10:00" or "10:00:00", a fraction) and a zone ("Z", "+07:00", "+0700"); a text without a
// zone is local time. Anything else gives kEarliestTime.
DateTimeMs ParseOpenTime(const std::string& text);
// The round-trip form: local time with seven fraction digits and the local offset
// ("2026-03-01T10:00:00.0000000+07:00"); empty for kEarliestTime.
std::string FormatOpenTime(DateTimeMs time);

struct GameServerInfo {
    uint32_t ID = 0;
    std::string ExternalIP;
    uint16_t ExternalPort = 0;
    uint32_t LogicID = 0;
    std::string LogicName;
    DateTimeMs LogicOpenTime = kEarliestTime;  // from logicOpenTime once read
    uint8_t LogicOpenStatus = 0;
    uint32_t LogicSpecialFlags = 0;
    bool IsOnline = false;
    std::string logicOpenTime;
};

struct GameCharacterInfo {
    uint32_t ServerID = 0;
    uint32_t CharacterID = 0;
    std::string CharacterName;
    uint32_t CharacterGender = 0;
    uint32_t CharacterCareer = 0;
    uint32_t CharacterLevel = 0;
    uint64_t LastLoginTime = 0;
};

struct ServerAlliances {
    uint32_t id = 0;
    std::string content;
};

struct HTTPRespBase {
    int32_t error = 0;
    std::string message;
};

struct HTTPVerifyAccountResp : HTTPRespBase {
    uint32_t AccountID = 0;
    std::string Session;
    std::string Token;
    GameServerInfo LastLoginGsInfo;
    int32_t Rule = 0;
};

struct HTTPRegisterAccountResp : HTTPRespBase {
    uint32_t AccountID = 0;
};

struct HTTPGetServerListResp : HTTPRespBase {
    std::vector<GameServerInfo> ServerList;
};

struct HTTPGetAccountCharatersResp : HTTPRespBase {
    std::vector<GameCharacterInfo> AccountCharaters;
};

struct HTTPServerAlliances : HTTPRespBase {
    std::vector<ServerAlliances> HttpAlliances;
};

// Reading from a parsed JSON object; each throws ReplyFormatError.
void ReadRecord(const nlohmann::json& j, GameServerInfo& out);
void ReadRecord(const nlohmann::json& j, GameCharacterInfo& out);
void ReadRecord(const nlohmann::json& j, ServerAlliances& out);
void ReadRecord(const nlohmann::json& j, HTTPRespBase& out);
void ReadRecord(const nlohmann::json& j, HTTPVerifyAccountResp& out);
void ReadRecord(const nlohmann::json& j, HTTPRegisterAccountResp& out);
void ReadRecord(const nlohmann::json& j, HTTPGetServerListResp& out);
void ReadRecord(const nlohmann::json& j, HTTPGetAccountCharatersResp& out);
void ReadRecord(const nlohmann::json& j, HTTPServerAlliances& out);

// The server record as written back: every member, "logicOpenTime" in the round-trip form.
nlohmann::json WriteRecord(const GameServerInfo& info);

// A reply body as the record T; throws ReplyFormatError for text that is not a JSON object
// of the record's shape.
template <class T> T ParseReply(const std::string& body);
