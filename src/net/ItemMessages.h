// The bag item requests: using an item and selling items to the NPC shop. Both one-way.
#pragma once

#include "net/NetMessage.h"

// 66: uses `count` items of a bag slot; the extra data goes only when there is some.
struct CMsgUseItem : NetMessage {
#define CMSGUSEITEM_FIELDS(F) \
    F(slot, u32)               \
    F(count, u32)              \
    F(udata, tail<string>)
    NET_MESSAGE(CMsgUseItem, CMSG_USE_ITEM, CMSGUSEITEM_FIELDS)
};

// 338: sells (melts) items of the bag, one entry per bag slot, up to the end of the message.
struct CMsgItemMelting : NetMessage {
    struct Entry : NetMessage {
#define ITEMMELTINGENTRY_FIELDS(F) \
    F(slot, u32)                    \
    F(count, u32)
        NET_RECORD(Entry, ITEMMELTINGENTRY_FIELDS)
    };
#define CMSGITEMMELTING_FIELDS(F) F(entries, rest<Entry>)
    NET_MESSAGE(CMsgItemMelting, CMSG_ITEM_MELTING, CMSGITEMMELTING_FIELDS)
};

// Every message above, for the checks that run over all declared messages.
using ItemMessageTypes = netmsg::TypeList<CMsgUseItem, CMsgItemMelting>;
