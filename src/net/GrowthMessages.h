// The growth requests: enhancing equipment, amulets and wings, and the gem windows'. Each is a request whose reply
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

// --- the gem windows: gem enhancement and the two fluorspar syntheses ---

// 691: enhances the two gems at these bag slots (the same slot twice for two of one stack).
struct CMsgFluorsparGemstoneEnhancement : NetMessage {
#define CMSGFLUORSPARGEMSTONEENHANCEMENT_FIELDS(F) \
    F(flsItemSlot, u32)                             \
    F(otherItemSlot, u32)
    NET_MESSAGE(CMsgFluorsparGemstoneEnhancement, CMSG_FLUORSPAR_GEMSTONE_ENHANCEMENT,
                CMSGFLUORSPARGEMSTONEENHANCEMENT_FIELDS)
};

// 687: makes fluorspar of the suit item and the excellent item at these bag slots.
struct CMsgSyntheticFluorspar : NetMessage {
#define CMSGSYNTHETICFLUORSPAR_FIELDS(F) \
    F(suitItemSlot, u32)                  \
    F(exItemSlot, u32)
    NET_MESSAGE(CMsgSyntheticFluorspar, CMSG_SYNTHETIC_FLUORSPAR, CMSGSYNTHETICFLUORSPAR_FIELDS)
};

// 688: makes a gem of the fluorspar material at this bag slot.
struct CMsgSyntheticFluorsparGemstone : NetMessage {
#define CMSGSYNTHETICFLUORSPARGEMSTONE_FIELDS(F) F(flsItemSlot, u32)
    NET_MESSAGE(CMsgSyntheticFluorsparGemstone, CMSG_SYNTHETIC_FLUORSPAR_GEMSTONE, CMSGSYNTHETICFLUORSPARGEMSTONE_FIELDS)
};

// --- the gem windows: inlay and removal ---

// 689: sets the gem at bag slot flsItemSlot into hole holeIdx of the equipment at
// (slotType, slot).
struct CMsgEquipInlayFluorsparGemstone : NetMessage {
#define CMSGEQUIPINLAYFLUORSPARGEMSTONE_FIELDS(F) \
    F(slotType, u32)                              \
    F(slot, u32)                                  \
    F(holeIdx, u32)                               \
    F(flsItemSlot, u32)
    NET_MESSAGE(CMsgEquipInlayFluorsparGemstone, CMSG_EQUIP_INLAY_FLUORSPAR_GEMSTONE, CMSGEQUIPINLAYFLUORSPARGEMSTONE_FIELDS)
};

// 690: takes the gem out of hole holeIdx of the equipment at (slotType, slot).
struct CMsgEquipRemoveFluorsparGemstone : NetMessage {
#define CMSGEQUIPREMOVEFLUORSPARGEMSTONE_FIELDS(F) \
    F(slotType, u32)                               \
    F(slot, u32)                                   \
    F(holeIdx, u32)
    NET_MESSAGE(CMsgEquipRemoveFluorsparGemstone, CMSG_EQUIP_REMOVE_FLUORSPAR_GEMSTONE,
                CMSGEQUIPREMOVEFLUORSPARGEMSTONE_FIELDS)
};

// Every message above, for the checks that run over all declared messages.
using GrowthMessageTypes = netmsg::TypeList<CMsgEquipForge, CMsgAmuletForge, CMsgWingForge,
                                            CMsgFluorsparGemstoneEnhancement, CMsgSyntheticFluorspar,
                                            CMsgSyntheticFluorsparGemstone,
                                            CMsgEquipInlayFluorsparGemstone, CMsgEquipRemoveFluorsparGemstone>;
