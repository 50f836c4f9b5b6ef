// The container messages whose layouts do not carry an item record, and the address at the
// head of those that do (80, 82 and 83: the address, then the record, read in place by the
// item). 85 (a kind, then an item list) and the create block are read by the storage itself.
#pragma once

#include "net/NetMessage.h"

// The cell a message names.
struct ItemCellAddress : NetMessage {
#define ITEMCELLADDRESS_FIELDS(F) \
    F(kind, i32)                  \
    F(slot, u32)
    NET_RECORD(ItemCellAddress, ITEMCELLADDRESS_FIELDS)
};

// 81: the cell is emptied.
struct SMsgRemoveItem : NetMessage {
#define SMSGREMOVEITEM_FIELDS(F) \
    F(kind, i32)                 \
    F(slot, u32)
    NET_MESSAGE(SMsgRemoveItem, SMSG_REMOVE_ITEM, SMSGREMOVEITEM_FIELDS)
};

// 84: the two cells exchange their contents (either may be empty).
struct SMsgSwapItem : NetMessage {
#define SMSGSWAPITEM_FIELDS(F) \
    F(kindA, i32)              \
    F(slotA, u32)              \
    F(kindB, i32)              \
    F(slotB, u32)
    NET_MESSAGE(SMsgSwapItem, SMSG_SWAP_ITEM, SMSGSWAPITEM_FIELDS)
};

// 86 and 87: the stack's new total, and the amount added or removed (not used).
struct SMsgAddItemCount : NetMessage {
#define SMSGADDITEMCOUNT_FIELDS(F) \
    F(kind, i32)                   \
    F(slot, u32)                   \
    F(count, u32)                  \
    F(amount, u32)
    NET_MESSAGE(SMsgAddItemCount, SMSG_ADD_ITEM_COUNT, SMSGADDITEMCOUNT_FIELDS)
};

struct SMsgSubItemCount : NetMessage {
#define SMSGSUBITEMCOUNT_FIELDS(F) \
    F(kind, i32)                   \
    F(slot, u32)                   \
    F(count, u32)                  \
    F(amount, u32)
    NET_MESSAGE(SMsgSubItemCount, SMSG_SUB_ITEM_COUNT, SMSGSUBITEMCOUNT_FIELDS)
};

// 88: a new extension bag of that capacity.
struct SMsgAddItemBagex : NetMessage {
#define SMSGADDITEMBAGEX_FIELDS(F) F(capacity, u32)
    NET_MESSAGE(SMsgAddItemBagex, SMSG_ADD_ITEM_BAGEX, SMSGADDITEMBAGEX_FIELDS)
};

// 340: the bag's and the warehouse's new capacities.
struct SMsgSendPackageMsg : NetMessage {
#define SMSGSENDPACKAGEMSG_FIELDS(F) \
    F(bagCapacity, u32)              \
    F(bankCapacity, u32)
    NET_MESSAGE(SMsgSendPackageMsg, SMSG_SEND_PACKAGE_MSG, SMSGSENDPACKAGEMSG_FIELDS)
};

using ItemStorageMessageTypes = netmsg::TypeList<ItemCellAddress, SMsgRemoveItem, SMsgSwapItem, SMsgAddItemCount,
                                                 SMsgSubItemCount, SMsgAddItemBagex, SMsgSendPackageMsg>;
