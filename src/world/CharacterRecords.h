// The character entries the server sends in rankings and character lists, and the list
// records of the character windows and creature vocabularies. Plain records; the list
// records are UIItemData so that data-bound lists can show them.
#pragma once

#include <cstdint>
#include <string>

#include "app/ObjGUID.h"
#include "data/rows/AttributeEnums.h"
#include "data/rows/CommonCharInfo.h"
#include "data/rows/CreatureEnums.h"
#include "data/rows/CreatureRows.h"
#include "frontend/HeroCreateData.h"
#include "ui/UIItemData.h"
#include "world/UnitEnums.h"

class NetBuffer;

// One character of a camp-rank list.
class Character : public CodeShare::UIItemData {
public:
    // The eleven fields in the order below; a record cut short throws at the first missing
    // field and keeps what was read.
    void ReadNetPacket(NetBuffer& packet);

    ObjGUID guid;
    std::string name;
    uint32_t lastLevel = 0;
    PlayerCareer career{};
    PlayerGender gender = PlayerGender::None;
    bool isOnline = false;
    int64_t lastOnlineTime = 0;
    uint32_t guildId = 0;
    std::string guildName;
    uint32_t lastVipLevel = 0;
    bool isShowVip = false;
};

// A character cell: the career's head icon and the level.
class CharBrief : public CodeShare::UIItemData {
public:
    uint8_t m_nClass = 0;
    uint8_t m_nLevel = 0;
};

// The creature type vocabularies.
class CreaturePrototype : public CodeShare::UIItemData {
public:
    enum class CREATURE_TYPE : uint32_t {
        CREATURE_TYPE_NORMAL = 0,
        CREATURE_TYPE_PASSIVE = 1,
        CREATURE_TYPE_SPRITE = 4,
        CREATURE_TYPE_TOWDER = 5,
        CREATURE_TYPE_GANG_FLAG = 6,
        CREATURE_TYPE_NOT_INTO_COMBAT = 7,
        CREATURE_TYPE_STAY_STAND = 8,
        CREATURE_TYPE_BATTLERAM = 9,
        CREATURE_TYPE_ONLY_CHARACTER_VISIBLE = 10,
        CREATURE_TYPE_YECHA = 11,
        CREATURE_TYPE_YECHAB = 12,
        CREATURE_TYPE_GANG_INTRUSION_TOWER = 13,
        CREATURE_TYPE_BOSS_TREASURE = 14,
        CREATURE_TYPE_BATTLECOUNTRY_FLAG = 15,
        CREATURE_TYPE_BATTLECOUNTRY_DOOR = 16,
    };
    using BossType = CreatureBossType;
};
