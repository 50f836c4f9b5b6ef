// The auction, exchange and personal shop family: the auction sell list refresh and the main
// screen's auction button, the item exchange and its reward answer, the NPC bank contents
// (in the hero's guild warehouse record), the offline shops of the current map and the shop
// names over players.
//
// Shop owners are named by UID alone (817 and 818 carry nothing more): the owner's full
// ObjGUID is rebuilt from the local player's own server id and type, so an owner is assumed
// to be a player of the local player's server.
#pragma once

#include "net/NetPacket.h"
#include "net/PacketHandlerTable.h"
#include "net/SessionHandleStatus.h"

class AuctionShopHandlers {
public:
    // Binds the built handlers into the table, once per fill.
    static void Register(PacketHandlerTable& table);

    static SessionHandleStatus HandleRefreshAuctionSellList(NetPacketPtr& pck);
    static SessionHandleStatus HandleGetAuctionCanbuytime(NetPacketPtr& pck);
    static SessionHandleStatus HandleGetExchangeItemInfoResp(NetPacketPtr& pck);
    // i32 result: 0 asks for the exchange information again.
    static SessionHandleStatus HandleGetExchangeItemRewardResp(NetPacketPtr& pck);
    // u32 (not used), u32 n, n x {u32 itemTypeID, u32 count}.
    static SessionHandleStatus HandleGetNpcBankInfo(NetPacketPtr& pck);
    // u32 n, n offline shop records.
    static SessionHandleStatus HandlePersonalShopGetofflineplayer(NetPacketPtr& pck);
    // u32 ownerUid, string shopName.
    static SessionHandleStatus HandlePersonalShopOpen(NetPacketPtr& pck);
    static SessionHandleStatus HandlePersonalShopReflash(NetPacketPtr& pck);
};
