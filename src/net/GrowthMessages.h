// The growth requests: enhancing equipment, amulets and wings. Each is a request whose reply
// the growth window reads (u32 result; when 0 a byte outcome code; for code 1 a u32 level).
#pragma once

#include "net/NetMessage.h"

// 676: enhances the equipment at (slotType, slot); 686 the same for an amulet. `costIdx` is
// the chosen option's position + 1, 0 for none.
struct CMsgEquipForge : NetMessage {
#define CMSGEQUIPFORGE_FIELDS(F) \
    F(slotType, u32)             \
    F(slot, u32)                 \
    F(costIdx, i32)              \
    F(isLucky, bool)             \
    F(isProtect, bool)           \
    F(isOnBackpack, bool)
    NET_MESSAGE(CMsgEquipForge, CMSG_EQUIP_FORGE, CMSGEQUIPFORGE_FIELDS)
};

struct CMsgAmuletForge : NetMessage {
    NET_MESSAGE(CMsgAmuletForge, CMSG_AMULET_FORGE, CMSGEQUIPFORGE_FIELDS)
};

// 735: enhances the wing at (slotType, slot), with the luck or the protect option.
struct CMsgWingForge : NetMessage {
    NET_MESSAGE(CMsgWingForge, CMSG_WING_FORGE, CMSGEQUIPFORGE_FIELDS)
};

// 692: upgrades the inlaid-treasure equipment at (slotType, slot); the reply is u32 result,
// then when 0 a byte outcome code.
struct CMsgInlaidTreasureEquip : NetMessage {
#define CMSGINLAIDTREASUREEQUIP_FIELDS(F) \
    F(slotType, u32)                      \
    F(slot, u32)
    NET_MESSAGE(CMsgInlaidTreasureEquip, CMSG_INLAID_TREASURE_EQUIP, CMSGINLAIDTREASUREEQUIP_FIELDS)
};

// 769: refines `count` raw stones of the bag slot at the NPC; the reply is u32 result, u32
// number of products made.
struct CMsgRefineGemstones : NetMessage {
#define CMSGREFINEGEMSTONES_FIELDS(F) \
    F(npc, objguid)                   \
    F(slot, u32)                      \
    F(count, u32)
    NET_MESSAGE(CMsgRefineGemstones, CMSG_REFINE_GEMSTONES, CMSGREFINEGEMSTONES_FIELDS)
};

// 821, one-way: inlays an essence into the item at (slotType, slot); the item update tells
// the outcome.
struct CMsgEquipInlayEssence : NetMessage {
#define CMSGEQUIPINLAYESSENCE_FIELDS(F) \
    F(slotType, u8)                     \
    F(slot, u32)
    NET_MESSAGE(CMsgEquipInlayEssence, CMSG_EUQIP_INLAY_ESSENCE, CMSGEQUIPINLAYESSENCE_FIELDS)
};

// Every message above, for the checks that run over all declared messages.
using GrowthMessageTypes = netmsg::TypeList<CMsgEquipForge, CMsgAmuletForge, CMsgWingForge, CMsgInlaidTreasureEquip,
                                            CMsgRefineGemstones, CMsgEquipInlayEssence>;
