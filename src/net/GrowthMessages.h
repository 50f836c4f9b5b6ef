// The growth requests: enhancing equipment, amulets and wings, the gem windows', the
// regenerate, evolution and append tabs, the NPC restore and the wing append, composing, the
// treasure upgrade, refining, the essence inlay, synthesis and the pet converter. Every one but the
// one-way 821 has a reply. Most replies (read by GrowthFlow::ReadReply) are a u32 result and,
// when 0, a byte outcome code, after which the enhancements 676, 686 and 735 give a u32 level
// for code 1; a record's comment gives its reply where it differs from this.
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

// --- the refine, essence and treasure windows ---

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

// --- the append, regenerate and evolution tabs, the NPC restore and the wing append ---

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

// --- the synthesis windows ---

// 734 in its long layout (the wing synthesis window): the recipe, the type id of the optional
// item (0 for none), the bag slots of the filled special places, and per lifting item type of
// the recipe the count put in. Reply: i32 result; when 0 a u8 flag (not 0: made).
struct CMsgWingComposeLong : NetMessage {
#define CMSGWINGCOMPOSELONG_FIELDS(F) \
    F(recipe, u32)                    \
    F(optionalItem, u32)              \
    F(slots, list<u32, u8>)           \
    F(counts, list<u32, u8>)
    NET_MESSAGE(CMsgWingComposeLong, CMSG_WING_COMPOSE, CMSGWINGCOMPOSELONG_FIELDS)
};

// 819: merges the main excellent item at (mainSlot, mainContainer) with the deputy item.
// Reply: u32 result; when 0 a u8 code (1 success, 0 failure).
struct CMsgEquipSynthetize : NetMessage {
#define CMSGEQUIPSYNTHETIZE_FIELDS(F) \
    F(mainSlot, u32)                  \
    F(mainContainer, u8)              \
    F(deputySlot, u32)                \
    F(deputyContainer, u8)
    NET_MESSAGE(CMsgEquipSynthetize, CMSG_EUQIP_SYNTHETIZE, CMSGEQUIPSYNTHETIZE_FIELDS)
};

// 820: the Orvel synthesis: the put pieces that are not weight items (container, slot,
// count), then the weight items (type id, count) up to the end. Reply: i32 result; when 0 a
// u8 flag (not 0: made).
struct CMsgOrvelEquipSynthetize : NetMessage {
    struct Entry : NetMessage {
#define ORVELSYNTHETIZEENTRY_FIELDS(F) \
    F(container, u8)                   \
    F(slot, u32)                       \
    F(count, u32)
        NET_RECORD(Entry, ORVELSYNTHETIZEENTRY_FIELDS)
    };
    struct Weight : NetMessage {
#define ORVELSYNTHETIZEWEIGHT_FIELDS(F) \
    F(type, u32)                        \
    F(count, u32)
        NET_RECORD(Weight, ORVELSYNTHETIZEWEIGHT_FIELDS)
    };
#define CMSGORVELEQUIPSYNTHETIZE_FIELDS(F) \
    F(entries, list<Entry, u8>)            \
    F(weights, rest<Weight>)
    NET_MESSAGE(CMsgOrvelEquipSynthetize, CMSG_ORVEL_EUQIP_SYNTHETIZE, CMSGORVELEQUIPSYNTHETIZE_FIELDS)
};

// --- the pet converter ---

// One stone item type of a conversion and its picked units.
struct PetConvertItemInfo : NetMessage {
#define PETCONVERTITEMINFO_FIELDS(F) \
    F(id, u32)                       \
    F(num, u32)
    NET_RECORD(PetConvertItemInfo, PETCONVERTITEMINFO_FIELDS)
};

// 753: feeds pets and stone units into the converter item at (slotType, slot). Both counts
// travel as signed bytes: at most 127 pets and 127 item types (GameSession::SendPetConvert
// refuses more). The reply body is not read.
struct CMsgPetConver : NetMessage {
#define CMSGPETCONVER_FIELDS(F)         \
    F(slotType, i8)                     \
    F(slot, u32)                        \
    F(petGuids, list<u32, u8>)          \
    F(items, list<PetConvertItemInfo, u8>)
    NET_MESSAGE(CMsgPetConver, CMSG_PET_CONVER, CMSGPETCONVER_FIELDS)
};

// Every message above, for the checks that run over all declared messages.
using GrowthMessageTypes = netmsg::TypeList<CMsgEquipForge, CMsgAmuletForge, CMsgWingForge,
                                            CMsgFluorsparGemstoneEnhancement, CMsgSyntheticFluorspar,
                                            CMsgSyntheticFluorsparGemstone,
                                            CMsgEquipInlayFluorsparGemstone, CMsgEquipRemoveFluorsparGemstone,
                                            CMsgSyntheticProps, CMsgWingComposeShort,
                                            CMsgInlaidTreasureEquip, CMsgRefineGemstones, CMsgEquipInlayEssence,
                                            CMsgEquipRegenerate, CMsgEquipEvolution, CMsgEquipAppend, CMsgEquipRestore,
                                            CMsgWingAppend,
                                            CMsgWingComposeLong, CMsgEquipSynthetize, CMsgOrvelEquipSynthetize,
                                            PetConvertItemInfo, CMsgPetConver>;
