// The eidolon requests. 455 and 456 ask for the hero's eidolon and the offspring cells (their
// replies are read by the game state); 472 is answered by one f64; every action's reply
// begins with an i32 result, 0 for success.
#pragma once

#include "net/NetMessage.h"

// 455: the hero's eidolon.
struct CMsgPetGetActor : NetMessage {
#define CMSGPETGETACTOR_FIELDS(F)
    NET_MESSAGE(CMsgPetGetActor, CMSG_PET_GET_ACTOR, CMSGPETGETACTOR_FIELDS)
};

// 456: the offspring cells and the unlocked kinds.
struct CMsgPetGetEnlivener : NetMessage {
#define CMSGPETGETENLIVENER_FIELDS(F)
    NET_MESSAGE(CMsgPetGetEnlivener, CMSG_PET_GET_ENLIVENER, CMSGPETGETENLIVENER_FIELDS)
};

// 457: sends the eidolon into battle (true) or calls it back (false).
struct CMsgPetFight : NetMessage {
#define CMSGPETFIGHT_FIELDS(F) F(fight, bool)
    NET_MESSAGE(CMsgPetFight, CMSG_PET_FIGHT, CMSGPETFIGHT_FIELDS)
};

// 458: a new pending value for one attribute.
struct CMsgPetWash : NetMessage {
#define CMSGPETWASH_FIELDS(F) F(attrId, u32)
    NET_MESSAGE(CMsgPetWash, CMSG_PET_WASH, CMSGPETWASH_FIELDS)
};

// 459: accepts the pending value of one attribute.
struct CMsgPetWashSave : NetMessage {
#define CMSGPETWASHSAVE_FIELDS(F) F(attrId, u32)
    NET_MESSAGE(CMsgPetWashSave, CMSG_PET_WASH_SAVE, CMSGPETWASHSAVE_FIELDS)
};

// 460: activates an inner core (index + 1, 1 to 8).
struct CMsgPetNeidanActivate : NetMessage {
#define CMSGPETNEIDANACTIVATE_FIELDS(F) F(core, u32)
    NET_MESSAGE(CMsgPetNeidanActivate, CMSG_PET_NEIDAN_ACTIVATE, CMSGPETNEIDANACTIVATE_FIELDS)
};

// 461: upgrades one attribute of an inner core (core index + 1, attribute index as held).
struct CMsgPetNeidanUpgrade : NetMessage {
#define CMSGPETNEIDANUPGRADE_FIELDS(F) \
    F(core, u32)                       \
    F(attrIndex, u32)
    NET_MESSAGE(CMsgPetNeidanUpgrade, CMSG_PET_NEIDAN_UPGRADE, CMSGPETNEIDANUPGRADE_FIELDS)
};

// 462: fuses the offspring of that cell into the hero's eidolon.
struct CMsgPetFuse : NetMessage {
#define CMSGPETFUSE_FIELDS(F) F(cell, i32)
    NET_MESSAGE(CMsgPetFuse, CMSG_PET_FUSE, CMSGPETFUSE_FIELDS)
};

// 463: changes the eidolon's look to an unlocked kind.
struct CMsgPetChangeModle : NetMessage {
#define CMSGPETCHANGEMODLE_FIELDS(F) F(kind, u32)
    NET_MESSAGE(CMsgPetChangeModle, CMSG_PET_CHANGE_MODLE, CMSGPETCHANGEMODLE_FIELDS)
};

// 464: gathers the skills of the offspring of that cell.
struct CMsgPetSpellGather : NetMessage {
#define CMSGPETSPELLGATHER_FIELDS(F) F(cell, i32)
    NET_MESSAGE(CMsgPetSpellGather, CMSG_PET_SPELL_GATHER, CMSGPETSPELLGATHER_FIELDS)
};

// 465: washes the pearl in that bag slot.
struct CMsgPetSpellWash : NetMessage {
#define CMSGPETSPELLWASH_FIELDS(F) F(slot, i32)
    NET_MESSAGE(CMsgPetSpellWash, CMSG_PET_SPELL_WASH, CMSGPETSPELLWASH_FIELDS)
};

// 466: synthesizes the pearls of two bag slots, normal or lucky.
struct CMsgPetSpellSynthetic : NetMessage {
#define CMSGPETSPELLSYNTHETIC_FIELDS(F) \
    F(left, i32)                        \
    F(right, i32)                       \
    F(lucky, bool)
    NET_MESSAGE(CMsgPetSpellSynthetic, CMSG_PET_SPELL_SYNTHETIC, CMSGPETSPELLSYNTHETIC_FIELDS)
};

// 467: teaches the pearl of a bag slot the skill of a book (item type).
struct CMsgPetSpellLearn : NetMessage {
#define CMSGPETSPELLLEARN_FIELDS(F) \
    F(slot, i32)                    \
    F(book, u32)
    NET_MESSAGE(CMsgPetSpellLearn, CMSG_PET_SPELL_LEARN, CMSGPETSPELLLEARN_FIELDS)
};

// 468: switches the eidolon's skills with the pearl of a bag slot.
struct CMsgPetSpellSwitch : NetMessage {
#define CMSGPETSPELLSWITCH_FIELDS(F) F(slot, i32)
    NET_MESSAGE(CMsgPetSpellSwitch, CMSG_PET_SPELL_SWITCH, CMSGPETSPELLSWITCH_FIELDS)
};

// 469: releases the offspring of that cell.
struct CMsgPetRelease : NetMessage {
#define CMSGPETRELEASE_FIELDS(F) F(cell, i32)
    NET_MESSAGE(CMsgPetRelease, CMSG_PET_RELEASE, CMSGPETRELEASE_FIELDS)
};

// 471: renames the eidolon.
struct CMsgPetRename : NetMessage {
#define CMSGPETRENAME_FIELDS(F) F(name, string)
    NET_MESSAGE(CMsgPetRename, CMSG_PET_RENAME, CMSGPETRENAME_FIELDS)
};

// 472: the eidolon's value; reply: one f64.
struct CMsgPetGetRich : NetMessage {
#define CMSGPETGETRICH_FIELDS(F)
    NET_MESSAGE(CMsgPetGetRich, CMSG_PET_GET_RICH, CMSGPETGETRICH_FIELDS)
};

// Every message above, for the checks that run over all declared messages.
using EidolonMessageTypes =
    netmsg::TypeList<CMsgPetGetActor, CMsgPetGetEnlivener, CMsgPetFight, CMsgPetWash, CMsgPetWashSave,
                     CMsgPetNeidanActivate, CMsgPetNeidanUpgrade, CMsgPetFuse, CMsgPetChangeModle, CMsgPetSpellGather,
                     CMsgPetSpellWash, CMsgPetSpellSynthetic, CMsgPetSpellLearn, CMsgPetSpellSwitch, CMsgPetRelease,
                     CMsgPetRename, CMsgPetGetRich>;
