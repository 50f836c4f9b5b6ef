// The offline hang-up and auto-combat requests and the server's hang-up reports, each
// declared once with its wire layout.
#pragma once

#include "net/NetMessage.h"

// 851: the automatic equipment repair switched on or off; one-way.
struct CMsgAutoFixEquip : NetMessage {
#define CMSGAUTOFIXEQUIP_FIELDS(F) F(autoFix, bool)
    NET_MESSAGE(CMsgAutoFixEquip, CMSG_AUTO_FIX_EQUIP, CMSGAUTOFIXEQUIP_FIELDS)
};

// 857: asks how much offline hang-up time is left (an RPC with an empty body).
struct CMsgGetOfflineEscrowInfo : NetMessage {
#define CMSGGETOFFLINEESCROWINFO_FIELDS(F)
    NET_MESSAGE(CMsgGetOfflineEscrowInfo, CMSG_GET_OFFLINE_ESCROW_INFO, CMSGGETOFFLINEESCROWINFO_FIELDS)
};

// The reply of 857: the time left in seconds.
struct OfflineEscrowInfo : NetMessage {
#define OFFLINEESCROWINFO_FIELDS(F) F(surplusSeconds, u64)
    NET_RECORD(OfflineEscrowInfo, OFFLINEESCROWINFO_FIELDS)
};

// 858: starts the offline hang-up at a point with the potion thresholds and the four auto
// skills; one-way (the server answers 859).
struct CMsgOfflineEscrow : NetMessage {
#define CMSGOFFLINEESCROW_FIELDS(F) \
    F(pointId, u32) F(hp, f32) F(mp, f32) F(skill0, u32) F(skill1, u32) F(skill2, u32) F(skill3, u32)
    NET_MESSAGE(CMsgOfflineEscrow, CMSG_OFFLINE_ESCROW, CMSGOFFLINEESCROW_FIELDS)
};

// 856: what the character gained while hung up.
struct SMsgOfflineEscrowRewards : NetMessage {
    struct Pair : NetMessage {
#define SMSGOFFLINEESCROWREWARDS_PAIR_FIELDS(F) F(itemType, u32) F(count, u32)
        NET_RECORD(Pair, SMSGOFFLINEESCROWREWARDS_PAIR_FIELDS)
    };
#define SMSGOFFLINEESCROWREWARDS_FIELDS(F)                                                      \
    F(seconds, u64) F(second, u64) F(third, u64) F(coins, u64) F(first, list<Pair, u8>) \
        F(later, list<Pair, u8>) F(extra, tail<u64>)
    NET_MESSAGE(SMsgOfflineEscrowRewards, SMSG_OFFLINE_ESCROW_REWARDS, SMSGOFFLINEESCROWREWARDS_FIELDS)
};

// 859: whether the server took the character over.
struct SMsgOfflineEscrowResp : NetMessage {
#define SMSGOFFLINEESCROWRESP_FIELDS(F) F(success, bool)
    NET_MESSAGE(SMsgOfflineEscrowResp, SMSG_OFFLINE_ESCROW_RESP, SMSGOFFLINEESCROWRESP_FIELDS)
};

using HangupMessageTypes = netmsg::TypeList<CMsgAutoFixEquip, CMsgGetOfflineEscrowInfo, OfflineEscrowInfo,
                                            CMsgOfflineEscrow, SMsgOfflineEscrowRewards,
                                            SMsgOfflineEscrowRewards::Pair, SMsgOfflineEscrowResp>;
