// The operating event, VIP and welfare family: the activity list (replaced whole), the
// detail and red-dot answers into the listed activities, the ranking or finish conditions of
// the queried activity, the purchase and reward results with their prompt and reward window,
// the list-dirty push, the VIP sync, the blessing status and the welfare push.
//
// Every operating answer but 295, 297, 312 and 313 begins with u64 key and u32 err (0:
// success); an answer for a key that is not listed is dropped after them, but for 305, which
// empties the ranking and condition caches and posts its event whatever it holds.
#pragma once

#include "net/NetPacket.h"
#include "net/PacketHandlerTable.h"
#include "net/SessionHandleStatus.h"

class OperatingVipHandlers {
public:
    // Binds the built handlers into the table, once per fill.
    static void Register(PacketHandlerTable& table);

    // u32 (not used), u32 n, n list records.
    static SessionHandleStatus HandleOperatingGetListResp(NetPacketPtr& pck);
    // u64 key and u32 err first.
    static SessionHandleStatus HandleOperatingGetDetailResp(NetPacketPtr& pck);
    static SessionHandleStatus HandleOperatingGetShortHotResp(NetPacketPtr& pck);
    static SessionHandleStatus HandleOperatingQueryShortHotResp(NetPacketPtr& pck);
    static SessionHandleStatus HandleOperatingQueryDetailResp(NetPacketPtr& pck);
    static SessionHandleStatus HandleOperatingBuyResp(NetPacketPtr& pck);
    static SessionHandleStatus HandleOperatingBuyRespContinue(NetPacketPtr& pck);
    static SessionHandleStatus HandleOperatingGetRewardResp(NetPacketPtr& pck);
    static SessionHandleStatus HandleOperatingGetRewardRespContinue(NetPacketPtr& pck);
    // u64 key (dropped).
    static SessionHandleStatus HandleOperatingDetailDirty(NetPacketPtr& pck);
    // Reads nothing; asks for the list again.
    static SessionHandleStatus HandleOperatingListDirty(NetPacketPtr& pck);
    // Read by the hero's VIP manager, then the VIP state event.
    static SessionHandleStatus HandleVipStorageSyncStatus(NetPacketPtr& pck);
    // Reads nothing; posts the blessing update event.
    static SessionHandleStatus HandlePrayBlessingStatusResp(NetPacketPtr& pck);
    // Read into the hero's welfare data.
    static SessionHandleStatus HandleWealPushinfo(NetPacketPtr& pck);

    // The group whose activities show the reward window after a purchase or a claim.
    static constexpr uint32_t kRewardWindowGroup = 3;
};
