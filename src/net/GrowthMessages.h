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

// 677 regenerate, 678 evolution, 679 append, 680 restore of the equipment at (slotType, slot);
// 736 appends the wing there. The reply: u32 result; when 0 a byte outcome code.
#define CMSGEQUIPSLOT_FIELDS(F) \
    F(slotType, u32)            \
    F(slot, u32)
struct CMsgEquipRegenerate : NetMessage {
    NET_MESSAGE(CMsgEquipRegenerate, CMSG_EQUIP_REGENERATE, CMSGEQUIPSLOT_FIELDS)
};
struct CMsgEquipEvolution : NetMessage {
    NET_MESSAGE(CMsgEquipEvolution, CMSG_EQUIP_EVOLUTION, CMSGEQUIPSLOT_FIELDS)
};
struct CMsgEquipAppend : NetMessage {
    NET_MESSAGE(CMsgEquipAppend, CMSG_EQUIP_APPEND, CMSGEQUIPSLOT_FIELDS)
};
struct CMsgEquipRestore : NetMessage {
    NET_MESSAGE(CMsgEquipRestore, CMSG_EQUIP_RESTORE, CMSGEQUIPSLOT_FIELDS)
};
struct CMsgWingAppend : NetMessage {
    NET_MESSAGE(CMsgWingAppend, CMSG_WING_ADD, CMSGEQUIPSLOT_FIELDS)
};

// Every message above, for the checks that run over all declared messages.
using GrowthMessageTypes = netmsg::TypeList<CMsgEquipForge, CMsgAmuletForge, CMsgWingForge, CMsgEquipRegenerate,
                                            CMsgEquipEvolution, CMsgEquipAppend, CMsgEquipRestore, CMsgWingAppend>;
