// The team feature's constants and the join request record that the server data cache keeps,
// with its expiry rule.
#pragma once

#include <cstdint>
#include <string>

#include "app/ObjGUID.h"
#include "platform/Clock.h"

class NetBuffer;

struct TeamDef {
    static constexpr float MAX_TEAM_SHARE = 50.0f;
    static constexpr uint32_t MAX_TEAM_MEMBER = 5;
    static constexpr uint32_t INVALID_TEAM_ID = 0;
    static constexpr uint32_t INVITE_TIME_SECOND = 60;
    // Seconds of real time after which a team join request or application expires.
    static constexpr float TEAM_REQUEST_EXPIRE_TIME = 30.0f;
};

struct stTeamRequestJoinInfo {
    std::string name;
    uint8_t career = 0;
    uint32_t level = 0;
    ObjGUID requesterGuid;
    uint8_t gender = 0;
    // Real time since start (plaf::Clock::AppTime) when the request last arrived.
    float lastTime = 0;
    uint32_t transferNum = 0;

    // ObjGUID requester, string name, u8 career, u8 gender, u32 level, u32 transfer count.
    void LoadDataFormNetpack(NetBuffer& pck);
    void UpdateNowTime() { lastTime = plaf::Clock::AppTime(); }
    bool IsOutOfDate() const { return plaf::Clock::AppTime() - lastTime >= TeamDef::TEAM_REQUEST_EXPIRE_TIME; }
};
