// The NPC records of the older NPC model: a prototype with its service flags, and the
// prototypes by NPC id. Nothing fills the list yet; the look-ups that read it find nothing.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class NpcPrototype {
public:
    // The services an NPC offers, one bit each (32768 is not used).
    enum NPCFlags : uint32_t {
        UNIT_NPC_FLAG_NONE = 0,
        UNIT_NPC_FLAG_DIRECTOR = 1,
        UNIT_NPC_FLAG_QUEST = 2,
        UNIT_NPC_FLAG_VENDER = 4,
        UNIT_NPC_FLAG_NORMAL_FUNC = 8,
        UNIT_NPC_FLAG_REWARD = 16,
        UNIT_NPC_FLAG_ARENA_MASTER = 32,
        UNIT_NPC_FLAG_CREATE_TEAM = 64,
        UNIT_NPC_FLAG_GANG_CREATE = 128,
        UNIT_NPC_FLAG_GANG_DINE = 256,
        UNIT_NPC_FLAG_GANG_SECRETWAR = 512,
        UNIT_NPC_FLAG_GANG_VENDOR = 1024,
        UNIT_NPC_FLAG_GANG_TRAINING = 2048,
        UNIT_NPC_FLAG_GANGLEAGUE = 4096,
        UNIT_NPC_FLAG_DYE = 8192,
        UNIT_NPC_FLAG_CHALLENGE_INSTANCE = 16384,
        UNIT_NPC_FLAG_ARENA_VENDOR = 65536,
        UNIT_NPC_FLAG_GANG_SACRIFICE = 131072,
        UNIT_NPC_FLAG_GANGLEAGUE_GOODS = 262144,
        UNIT_NPC_FLAG_XIONGTU = 524288,
        UNIT_NPC_FLAG_MOTOU = 1048576,
        UNIT_NPC_FLAG_HANGFEI = 2097152,
        UNIT_NPC_FLAG_WORLD_BOSS = 4194304,
        UNIT_NPC_FLAG_QPH = 8388608,
        UNIT_NPC_FLAG_BIAOJU_QUESTER = 16777216,
        UNIT_NPC_FLAG_BIAOJU_RECIVER = 33554432,
        UNIT_NPC_FLAG_COUNTRY_SHOP = 67108864,
        UNIT_NPC_FLAG_ENTER_MAP_INSTANCE = 134217728,
        UINT_NPC_FLAG_GOTO_STORE = 268435456,
        UINT_NPC_FLAG_MARRY = 536870912,
        UINT_NPC_SEIZE_FLAG = 1073741824,
    };

    uint32_t id = 0;
    uint32_t NameId = 0;
    uint32_t TitleId = 0;
    uint32_t NpcType = 0;
    uint32_t Level = 0;
    uint32_t ShopID = 0;
    uint8_t Faction = 0;
    uint32_t AiScriptId = 0;
    uint32_t ModelID = 0;
    uint32_t popoID = 0;
    uint32_t ServeID = 0;
    uint32_t Chat_menu = 0;
    std::vector<uint32_t> TextId;
    uint32_t mapId = 0;
    float x = 0, y = 0, z = 0, o = 0;
    uint8_t isActive = 0;
    uint32_t specialFlag = 0;
    uint32_t extValue = 0;
    uint32_t extValue1 = 0;
    uint32_t FakeSchoolType = 0;
    uint32_t defaultAnim = 0;
    uint32_t clientScript = 0;
    uint32_t scale = 0;
    uint32_t teamFlag = 0;
    std::vector<std::string> audioRangeList;
    std::vector<std::string> audioList;

    // The prototypes by NPC id.
    static std::map<uint32_t, NpcPrototype>& mTemplateList();
    // The entry of an NPC id; null when there is none.
    static const NpcPrototype* Find(uint32_t npcId);
};
