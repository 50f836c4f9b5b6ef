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

// --- the compose windows ---
// 424: makes `count` of the product `itemTypeId` from its recipe. Reply: u32 result, u32
// outcome (0: the compose failed).
struct CMsgSyntheticProps : NetMessage {
#define CMSGSYNTHETICPROPS_FIELDS(F) \
    F(itemTypeId, u32)               \
    F(count, u32)
    NET_MESSAGE(CMsgSyntheticProps, CMSG_SYNTHETIC_PROPS, CMSGSYNTHETICPROPS_FIELDS)
};

// 734 in its short layout: the wing compose recipe, the bag slots of its special places and
// the chosen counts of its success-rate items. Reply: i32 result; when 0 a u8 outcome
// (1: made).
struct CMsgWingComposeShort : NetMessage {
#define CMSGWINGCOMPOSESHORT_FIELDS(F) \
    F(recipe, u32)                     \
    F(slots, list<u32, u8>)            \
    F(counts, list<u32, u8>)
    NET_MESSAGE(CMsgWingComposeShort, CMSG_WING_COMPOSE, CMSGWINGCOMPOSESHORT_FIELDS)
};

// Every message above, for the checks that run over all declared messages.
using GrowthMessageTypes = netmsg::TypeList<CMsgEquipForge, CMsgAmuletForge, CMsgWingForge, CMsgSyntheticProps,
                                            CMsgWingComposeShort>;
