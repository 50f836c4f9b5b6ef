// The element-soul, amulet-hole and stone-exchange requests. Each is an RPC except the
// decompose (850), which is sent one-way. The windows read the replies themselves (a result,
// and for 681, 683 and 685 a byte outcome after a zero result), but for the stone exchange
// (770), whose result SoulRequests checks before the window reads what follows.
#pragma once

#include "net/NetMessage.h"

// 681: raises stage `stageIndex` (0 for stage 1) of the soul at this bag slot by one level,
// with the lucky or the protective item.
struct CMsgElementForge : NetMessage {
#define CMSGELEMENTFORGE_FIELDS(F) \
    F(slot, u32)                   \
    F(stageIndex, u8)              \
    F(lucky, bool)                 \
    F(protective, bool)
    NET_MESSAGE(CMsgElementForge, CMSG_ELEMENT_FORGE, CMSGELEMENTFORGE_FIELDS)
};

// 682: combines the souls at these two bag slots (first place, second place).
struct CMsgElementGradeup : NetMessage {
#define CMSGELEMENTGRADEUP_FIELDS(F) \
    F(firstSlot, u32)                \
    F(secondSlot, u32)
    NET_MESSAGE(CMsgElementGradeup, CMSG_ELEMENT_GRADEUP, CMSGELEMENTGRADEUP_FIELDS)
};

// 683: opens a hole of the amulet at (slotType, slot) with a book.
struct CMsgAmuletUse : NetMessage {
#define CMSGAMULETUSE_FIELDS(F) \
    F(slotType, u32)            \
    F(slot, u32)
    NET_MESSAGE(CMsgAmuletUse, CMSG_AMULET_USE, CMSGAMULETUSE_FIELDS)
};

// 684: sets the soul at bag slot `ertlSlot` into hole `holeId` of the amulet.
struct CMsgAmuletInlay : NetMessage {
#define CMSGAMULETINLAY_FIELDS(F) \
    F(slotType, u32)              \
    F(slot, u32)                  \
    F(holeId, u32)                \
    F(ertlSlot, u32)
    NET_MESSAGE(CMsgAmuletInlay, CMSG_AMULET_INLAY, CMSGAMULETINLAY_FIELDS)
};

// 685: takes the soul out of hole `holeId`, with the protective item when `isUse`.
struct CMsgAmuletRemove : NetMessage {
#define CMSGAMULETREMOVE_FIELDS(F) \
    F(slotType, u32)               \
    F(slot, u32)                   \
    F(holeId, u32)                 \
    F(isUse, bool)
    NET_MESSAGE(CMsgAmuletRemove, CMSG_AMULET_REMOVE, CMSGAMULETREMOVE_FIELDS)
};

// 850 (one-way): decomposes the soul at this bag slot.
struct CMsgElementResilve : NetMessage {
#define CMSGELEMENTRESILVE_FIELDS(F) F(slot, u32)
    NET_MESSAGE(CMsgElementResilve, CMSG_ELEMENT_RESILVE, CMSGELEMENTRESILVE_FIELDS)
};

// 770: the exchange `id` of the evolution-stone shop, offered by this NPC.
struct CMsgExchangeEvolutionStone : NetMessage {
#define CMSGEXCHANGEEVOLUTIONSTONE_FIELDS(F) \
    F(npcGuid, objguid)                       \
    F(id, u32)
    NET_MESSAGE(CMsgExchangeEvolutionStone, CMSG_EXCHANGE_EVOLUTION_STONE, CMSGEXCHANGEEVOLUTIONSTONE_FIELDS)
};

// Every message above, for the checks that run over all declared messages.
using SoulMessageTypes = netmsg::TypeList<CMsgElementForge, CMsgElementGradeup, CMsgAmuletUse, CMsgAmuletInlay,
                                          CMsgAmuletRemove, CMsgElementResilve, CMsgExchangeEvolutionStone>;
