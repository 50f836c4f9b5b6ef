// The team join request record that the server data cache keeps, and its expiry rule.
// The team feature adds the request's other fields.
#pragma once

#include <cstdint>
#include <string>

#include "app/ObjGUID.h"
#include "platform/Clock.h"

struct TeamDef {
    // Seconds of real time after which a team join request or application expires.
    static constexpr float TEAM_REQUEST_EXPIRE_TIME = 30.0f;
};

struct stTeamRequestJoinInfo {
    ObjGUID requester;
    std::string name;
    uint8_t career = 0;
    uint8_t gender = 0;
    uint32_t level = 0;
    uint32_t transferNum = 0;
    // Real time since start (plaf::Clock::AppTime) when the request was received or refreshed.
    float lastTime = 0;

    bool IsOutOfDate() const { return plaf::Clock::AppTime() - lastTime >= TeamDef::TEAM_REQUEST_EXPIRE_TIME; }
};
