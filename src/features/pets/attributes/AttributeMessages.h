// The hero's attribute requests: the spread of free potential points, the query of the points
// spent so far, and the rebirth. Their replies write the hero, so they live here.
#pragma once

#include "net/NetMessage.h"

// 428, a request: per potential type 1 to 5 with a non-zero amount, the type and the amount,
// up to the end (no count; all zero gives an empty body).
struct CMsgDistributePotential : NetMessage {
    struct Entry : NetMessage {
#define CMSGDISTRIBUTEPOTENTIAL_ENTRY_FIELDS(F) F(type, u8) F(amount, u32)
        NET_RECORD(Entry, CMSGDISTRIBUTEPOTENTIAL_ENTRY_FIELDS)
    };
#define CMSGDISTRIBUTEPOTENTIAL_FIELDS(F) F(entries, rest<Entry>)
    NET_MESSAGE(CMsgDistributePotential, CMSG_DISTRIBUTE_POTENTIAL, CMSGDISTRIBUTEPOTENTIAL_FIELDS)
};

// The reply to 428: the result, 0 for success.
struct DistributePotentialReply : NetMessage {
#define DISTRIBUTEPOTENTIALREPLY_FIELDS(F) F(result, u32)
    NET_RECORD(DistributePotentialReply, DISTRIBUTEPOTENTIALREPLY_FIELDS)
};

// 429, a request with an empty body.
struct CMsgPotentialPointUsed : NetMessage {
#define CMSGPOTENTIALPOINTUSED_FIELDS(F)
    NET_MESSAGE(CMsgPotentialPointUsed, CMSG_POTENTIAL_POINT_USED, CMSGPOTENTIALPOINTUSED_FIELDS)
};

// The reply to 429: the two totals granted, then the six amounts spent.
struct PotentialPointUsedReply : NetMessage {
#define POTENTIALPOINTUSEDREPLY_FIELDS(F) \
    F(firstTotal, u32)                    \
    F(secondTotal, u32)                   \
    F(spent0, u32)                        \
    F(spent1, u32)                        \
    F(spent2, u32)                        \
    F(spent3, u32)                        \
    F(spent4, u32)                        \
    F(spent5, u32)
    NET_RECORD(PotentialPointUsedReply, POTENTIALPOINTUSEDREPLY_FIELDS)
};

// 674, a request: the diamond mode, then the chosen optional items (type, count).
struct CMsgReborn : NetMessage {
    struct Choice : NetMessage {
#define CMSGREBORN_CHOICE_FIELDS(F) F(itemTypeID, u32) F(itemDemand, u32)
        NET_RECORD(Choice, CMSGREBORN_CHOICE_FIELDS)
    };
#define CMSGREBORN_FIELDS(F) F(isGem, bool) F(items, list<Choice, i32>)
    NET_MESSAGE(CMsgReborn, CMSG_REBORN, CMSGREBORN_FIELDS)
};

// The reply to 674: the result, 0 for success.
struct RebornReply : NetMessage {
#define REBORNREPLY_FIELDS(F) F(result, i32)
    NET_RECORD(RebornReply, REBORNREPLY_FIELDS)
};

using AttributeMessageTypes = netmsg::TypeList<CMsgDistributePotential, CMsgDistributePotential::Entry, DistributePotentialReply,
                                               CMsgPotentialPointUsed, PotentialPointUsedReply, CMsgReborn,
                                               CMsgReborn::Choice, RebornReply>;
