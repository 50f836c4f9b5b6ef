// The item requests: using, arranging, swapping, splitting, equipping, unequipping and
// discarding items, resolving equipment, selling them to the NPC shop, repairing equipment, moving money in and out
// of the warehouse, and joining the red fortress. All one-way but the repairs and the
// warehouse money, which are requests with a reply.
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

// 70: the server sorts a container.
struct CMsgArrangeItems : NetMessage {
#define CMSGARRANGEITEMS_FIELDS(F) F(type, i32)
    NET_MESSAGE(CMsgArrangeItems, CMSG_ARRANGE_ITEMS, CMSGARRANGEITEMS_FIELDS)
};

// 72: moves an item to another cell (a target slot of 0xFFFFFFFF lets the server choose).
struct CMsgSwapItem : NetMessage {
#define CMSGSWAPITEM_FIELDS(F) \
    F(type, i32)               \
    F(slot, u32)               \
    F(tgtType, i32)            \
    F(tgtSlot, u32)
    NET_MESSAGE(CMsgSwapItem, CMSG_SWAP_ITEM, CMSGSWAPITEM_FIELDS)
};

// 74: takes `num` items off a stack.
struct CMsgSplitItem : NetMessage {
#define CMSGSPLITITEM_FIELDS(F) \
    F(type, i32)                \
    F(slot, u32)                \
    F(num, u32)
    NET_MESSAGE(CMsgSplitItem, CMSG_SPLIT_ITEM, CMSGSPLITITEM_FIELDS)
};

// 76: wears a bag item; 78: puts a worn item into the bag.
struct CMsgEquipItem : NetMessage {
#define CMSGEQUIPITEM_FIELDS(F) \
    F(slot, u32)                \
    F(tgtSlot, u32)
    NET_MESSAGE(CMsgEquipItem, CMSG_EQUIP_ITEM, CMSGEQUIPITEM_FIELDS)
};

struct CMsgUnequipItem : NetMessage {
#define CMSGUNEQUIPITEM_FIELDS(F) \
    F(slot, u32)                  \
    F(tgtSlot, u32)
    NET_MESSAGE(CMsgUnequipItem, CMSG_UNEQUIP_ITEM, CMSGUNEQUIPITEM_FIELDS)
};

// 93: repairs one item (at an NPC, or away from one with the null id); 94: every item. Both
// are answered with an i32 result.
struct CMsgFixItem : NetMessage {
#define CMSGFIXITEM_FIELDS(F) \
    F(slotType, u32)          \
    F(slot, u32)              \
    F(npc, objguid)
    NET_MESSAGE(CMsgFixItem, CMSG_FIX_ITEM, CMSGFIXITEM_FIELDS)
};

struct CMsgFixAllItem : NetMessage {
#define CMSGFIXALLITEM_FIELDS(F) F(npc, objguid)
    NET_MESSAGE(CMsgFixAllItem, CMSG_FIX_ALL_ITEM, CMSGFIXALLITEM_FIELDS)
};

// 95: throws an item away.
struct CMsgItemDiscard : NetMessage {
#define CMSGITEMDISCARD_FIELDS(F) \
    F(type, i8)                   \
    F(slot, u32)
    NET_MESSAGE(CMsgItemDiscard, CMSG_ITEM_DISCARD, CMSGITEMDISCARD_FIELDS)
};

// 846: resolves (decomposes) a piece of equipment at its container slot.
struct CMsgEquipDecompose : NetMessage {
#define CMSGEQUIPDECOMPOSE_FIELDS(F) \
    F(slotType, u32)                 \
    F(slot, u32)
    NET_MESSAGE(CMsgEquipDecompose, CMSG_EQUIP_DECOMPOSE, CMSGEQUIPDECOMPOSE_FIELDS)
};

// 693: deposits money into the warehouse (isToBank) or withdraws it.
struct CMsgBankCurrency : NetMessage {
#define CMSGBANKCURRENCY_FIELDS(F) \
    F(moneyType, i32)              \
    F(value, u64)                  \
    F(isToBank, bool)
    NET_MESSAGE(CMsgBankCurrency, CMSG_BANK_CURRENCY, CMSGBANKCURRENCY_FIELDS)
};

// 708: joins the red fortress.
struct CMsgRedFortressJoin : NetMessage {
#define CMSGREDFORTRESSJOIN_FIELDS(F)
    NET_MESSAGE(CMsgRedFortressJoin, CMSG_REDFORTRESS_JOIN, CMSGREDFORTRESSJOIN_FIELDS)
};

// Every message above, for the checks that run over all declared messages.
using ItemMessageTypes =
    netmsg::TypeList<CMsgUseItem, CMsgItemMelting, CMsgArrangeItems, CMsgSwapItem, CMsgSplitItem, CMsgEquipItem,
                     CMsgUnequipItem, CMsgFixItem, CMsgFixAllItem, CMsgItemDiscard, CMsgEquipDecompose, CMsgBankCurrency,
                     CMsgRedFortressJoin>;
