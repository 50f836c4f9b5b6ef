// The item-pet requests and the pet list of the list reply. Every reply begins with an i32
// result, 0 for success; the list reply carries the list after it, the durability reply the
// durability used up (PetDurableReply).
#pragma once

#include "net/NetMessage.h"

// One pet of the list.
struct PetListEntry : NetMessage {
#define PETLISTENTRY_FIELDS(F) \
    F(guid, u32)               \
    F(Id, u32)                 \
    F(level, u32)              \
    F(isEvolved, bool)         \
    F(getTime, i64)
    NET_RECORD(PetListEntry, PETLISTENTRY_FIELDS)
};

// The pet list: the pets in the server's order, then the guids in slots Equip and Help
// (always present, 0 for an empty slot).
struct PetList : NetMessage {
#define PETLIST_FIELDS(F)                  \
    F(pets, list<PetListEntry, u32>)       \
    F(equipGuid, u32)                      \
    F(helpGuid, u32)
    NET_RECORD(PetList, PETLIST_FIELDS)
};

// 741: the hero's pets; reply: result, then (when 0) a PetList.
struct CMsgPetGetData : NetMessage {
#define CMSGPETGETDATA_FIELDS(F)
    NET_MESSAGE(CMsgPetGetData, CMSG_PET_GETDATA, CMSGPETGETDATA_FIELDS)
};

// 737: puts the pet into a slot (PetEquipSlotType); reply: result.
struct CMsgPetEquip : NetMessage {
#define CMSGPETEQUIP_FIELDS(F) \
    F(guid, u32)               \
    F(slot, u32)
    NET_MESSAGE(CMsgPetEquip, CMSG_PET_EQUIPPET, CMSGPETEQUIP_FIELDS)
};

// 738: empties a slot; reply: result.
struct CMsgPetUnequip : NetMessage {
#define CMSGPETUNEQUIP_FIELDS(F) F(slot, u32)
    NET_MESSAGE(CMsgPetUnequip, CMSG_PET_UNEQUIPPET, CMSGPETUNEQUIP_FIELDS)
};

// 739: levels the target up by consuming the material pets (at most 255: the count is one
// unsigned byte); reply: result.
struct CMsgPetUpLevel : NetMessage {
#define CMSGPETUPLEVEL_FIELDS(F) \
    F(target, u32)               \
    F(materials, list<u32, u8>)
    NET_MESSAGE(CMsgPetUpLevel, CMSG_PET_UPLEVEL, CMSGPETUPLEVEL_FIELDS)
};

// 740: evolves the pet; reply: result.
struct CMsgPetEvolution : NetMessage {
#define CMSGPETEVOLUTION_FIELDS(F) F(guid, u32)
    NET_MESSAGE(CMsgPetEvolution, CMSG_PET_EVOLUTION, CMSGPETEVOLUTION_FIELDS)
};

// 744: the pet's durability; reply: result, then (when 0) a PetDurableReply.
struct CMsgPetDurable : NetMessage {
#define CMSGPETDURABLE_FIELDS(F) F(guid, u32)
    NET_MESSAGE(CMsgPetDurable, CMSG_PET_DURABLE, CMSGPETDURABLE_FIELDS)
};

struct PetDurableReply : NetMessage {
#define PETDURABLEREPLY_FIELDS(F) F(used, u32)
    NET_RECORD(PetDurableReply, PETDURABLEREPLY_FIELDS)
};

// Every message above, for the checks that run over all declared messages.
using PetMessageTypes = netmsg::TypeList<PetListEntry, PetList, CMsgPetGetData, CMsgPetEquip, CMsgPetUnequip,
                                         CMsgPetUpLevel, CMsgPetEvolution, CMsgPetDurable, PetDurableReply>;
