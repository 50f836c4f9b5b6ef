// The applicants of the own guild: to the guild (a member's short form with its application
// time) and to the guild warehouse.
#pragma once

#include <cstdint>
#include <string>

#include "features/guild/records/FactionMemberInfo.h"
#include "ui/UIItemData.h"

class NetBuffer;

// An applicant to the guild.
class ApplyMemberNewData : public FactionMemberInfo {
public:
    uint64_t applyTime = 0;
};

// An applicant to the guild warehouse.
class ApplyMemberData : public CodeShare::UIItemData {
public:
    uint32_t playerId = 0;
    std::string name;
    uint32_t level = 0;
    int8_t career = 0;
    int8_t gender = 0;
    uint32_t treasureLevel = 0;
    uint64_t applyTime = 0;

    // The fields above in their order.
    void LoadFromPack(NetBuffer& buffer);
};
