// The trade and duel family: the server's trade request (640), duel challenge (653) and
// duel-field challenge (824), each asked in a two-button box and answered once through 28
// with one bool when a button is pressed (a box closed another way answers nothing); the
// answers to the local player's own requests, the offers and stakes of the other side as
// events, locks, cancels, and the duel's preparation, start and result in GameState.
//
// These messages carry full ObjGUIDs: the local player is recognised by all 64 bits.
// A requester or challenger without a player controller gets no question and no answer
// (the server's request times out): a warning names the opcode.
#pragma once

#include "net/NetPacket.h"
#include "net/PacketHandlerTable.h"
#include "net/RPCUtils.h"
#include "net/SessionHandleStatus.h"

class TradeDuelHandlers {
public:
    // Binds the built handlers into the table, once per fill.
    static void Register(PacketHandlerTable& table);

    // --- trade ---
    static SessionHandleStatus HandleApplyTransaction(NetPacketPtr& pck, const RPCReqMetaInfo& info);
    static SessionHandleStatus HandleReplyTransactionResp(NetPacketPtr& pck);
    // i64 money, u32 n, n offer records by type.
    static SessionHandleStatus HandleTransactionItemRefreshResp(NetPacketPtr& pck);
    // i64 money, u32 n, n offer records by record.
    static SessionHandleStatus HandleLockingTransactionResp(NetPacketPtr& pck);
    static SessionHandleStatus HandleCancelLockingTransactionResp(NetPacketPtr& pck);
    static SessionHandleStatus HandleCancelTransactionResp(NetPacketPtr& pck);
    // --- duel ---
    static SessionHandleStatus HandleDuelRequest(NetPacketPtr& pck, const RPCReqMetaInfo& info);
    static SessionHandleStatus HandleDuelCancel(NetPacketPtr& pck);
    static SessionHandleStatus HandleDuelPrepare(NetPacketPtr& pck);
    static SessionHandleStatus HandleDuelStart(NetPacketPtr& pck);
    static SessionHandleStatus HandleDuelResult(NetPacketPtr& pck);
    // --- duel field and stakes ---
    static SessionHandleStatus HandleApplyDuelField(NetPacketPtr& pck, const RPCReqMetaInfo& info);
    static SessionHandleStatus HandleReplyDuelFieldResp(NetPacketPtr& pck);
    static SessionHandleStatus HandleDuelFieldInfo(NetPacketPtr& pck);
    static SessionHandleStatus HandleApplyDuelQuit(NetPacketPtr& pck);
    // u64 money, i32 n (negative: none), n offer records by type.
    static SessionHandleStatus HandleDuelItemRefreshResp(NetPacketPtr& pck);
    // u64 money, u32 n, n offer records by record.
    static SessionHandleStatus HandleLockingDuelResp(NetPacketPtr& pck);
    static SessionHandleStatus HandleCancelLockingDuelResp(NetPacketPtr& pck);
    static SessionHandleStatus HandleCancelBetResp(NetPacketPtr& pck);

    // The greatest distance, in world units, at which an accepted duel challenge is answered yes.
    static constexpr float kDuelDistance = 5.0f;
};
