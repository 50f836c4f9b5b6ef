// The operating-event, exchange, recharge, card and VIP requests: the operating groups, an
// activity's detail, its red dot and its progress, buying its entries and claiming its
// rewards, an NPC exchange's reward, the item exchange information, a new recharge order, the
// cards' status, purchase and benefit, the VIP gift box and the show-VIP switch; the gift code
// and the welfare claims.
#pragma once

#include "net/NetMessage.h"

// 298: the detail of one operating activity (answered by 299).
struct CMsgOperatingGetDetail : NetMessage {
#define CMSGOPERATINGGETDETAIL_FIELDS(F) F(key, u64)
    NET_MESSAGE(CMsgOperatingGetDetail, CMSG_OPERATING_GET_DETAIL, CMSGOPERATINGGETDETAIL_FIELDS)
};

// 302: whether an operating activity has its red dot (answered by 303).
struct CMsgOperatingQueryShortHot : NetMessage {
#define CMSGOPERATINGQUERYSHORTHOT_FIELDS(F) F(key, u64)
    NET_MESSAGE(CMsgOperatingQueryShortHot, CMSG_OPERATING_QUERY_SHORT_HOT, CMSGOPERATINGQUERYSHORTHOT_FIELDS)
};

// 294: the operating groups (answered by 295, which the client does not read).
struct CMsgOperatingGetGroup : NetMessage {
#define CMSGOPERATINGGETGROUP_FIELDS(F)
    NET_MESSAGE(CMsgOperatingGetGroup, CMSG_OPERATING_GET_GROUP, CMSGOPERATINGGETGROUP_FIELDS)
};

// 300: an operating activity's red dot (answered by 301).
struct CMsgOperatingGetShortHot : NetMessage {
#define CMSGOPERATINGGETSHORTHOT_FIELDS(F) F(key, u64)
    NET_MESSAGE(CMsgOperatingGetShortHot, CMSG_OPERATING_GET_SHORT_HOT, CMSGOPERATINGGETSHORTHOT_FIELDS)
};

// 304: the progress of a goal or ranking activity (answered by 305).
struct CMsgOperatingQueryDetail : NetMessage {
#define CMSGOPERATINGQUERYDETAIL_FIELDS(F) F(key, u64)
    NET_MESSAGE(CMsgOperatingQueryDetail, CMSG_OPERATING_QUERY_DETAIL, CMSGOPERATINGQUERYDETAIL_FIELDS)
};

// 306 and 309: buys an activity's entry; claims a reward. The index holds the entry's
// position in bits 0 to 15 and the chosen item in bits 16 to 31; 63 is the daily extra reward.
struct CMsgOperatingBuy : NetMessage {
#define CMSGOPERATINGBUY_FIELDS(F) \
    F(key, u64)                    \
    F(index, u32)
    NET_MESSAGE(CMsgOperatingBuy, CMSG_OPERATING_BUY, CMSGOPERATINGBUY_FIELDS)
};
struct CMsgOperatingGetReward : NetMessage {
#define CMSGOPERATINGGETREWARD_FIELDS(F) \
    F(key, u64)                          \
    F(index, u32)
    NET_MESSAGE(CMsgOperatingGetReward, CMSG_OPERATING_GET_REWARD, CMSGOPERATINGGETREWARD_FIELDS)
};

// 630: the reward of an NPC exchange, with the chosen entry.
struct CMsgGetExchangeItemReward : NetMessage {
#define CMSGGETEXCHANGEITEMREWARD_FIELDS(F) \
    F(cfgId, u32)                           \
    F(index, u32)
    NET_MESSAGE(CMsgGetExchangeItemReward, CMSG_GET_EXCHANGE_ITEM_REWARD, CMSGGETEXCHANGEITEMREWARD_FIELDS)
};

// 628: the item exchange information (answered by 629).
struct CMsgGetExchangeItemInfo : NetMessage {
#define CMSGGETEXCHANGEITEMINFO_FIELDS(F)
    NET_MESSAGE(CMsgGetExchangeItemInfo, CMSG_GET_EXCHANGE_ITEM_INFO, CMSGGETEXCHANGEITEMINFO_FIELDS)
};

// 478, a request: a new order for the Purchase row `ID`.
struct CMsgOrderNew : NetMessage {
#define CMSGORDERNEW_FIELDS(F) F(ID, u32)
    NET_MESSAGE(CMsgOrderNew, CMSG_ORDER_NEW, CMSGORDERNEW_FIELDS)
};

// The reply to 478: the order text, handed only to the platform's payment.
struct OrderNewReply : NetMessage {
#define ORDERNEWREPLY_FIELDS(F) F(order, secret<string>)
    NET_RECORD(OrderNewReply, ORDERNEWREPLY_FIELDS)
};

// 830 and 831, one-way: buys the card of that type; claims its benefit.
struct CMsgBuyCard : NetMessage {
#define CMSGBUYCARD_FIELDS(F) F(cardType, u32)
    NET_MESSAGE(CMsgBuyCard, CMSG_BUY_CARD, CMSGBUYCARD_FIELDS)
};
struct CMsgReceiveCardBenefit : NetMessage {
#define CMSGRECEIVECARDBENEFIT_FIELDS(F) F(cardType, u32)
    NET_MESSAGE(CMsgReceiveCardBenefit, CMSG_RECEIVE_CARD_BENEFIT, CMSGRECEIVECARDBENEFIT_FIELDS)
};

// 832, a request with an empty body: every card's status.
struct CMsgGetAllCardStatus : NetMessage {
#define CMSGGETALLCARDSTATUS_FIELDS(F)
    NET_MESSAGE(CMsgGetAllCardStatus, CMSG_GET_ALL_CARD_STATUS, CMSGGETALLCARDSTATUS_FIELDS)
};

// One card of the reply to 832: its type, its expiry and its last claim, server seconds.
struct CardStatus : NetMessage {
#define CARDSTATUS_FIELDS(F) \
    F(cardType, u32)         \
    F(expiry, u64)           \
    F(lastClaim, u64)
    NET_RECORD(CardStatus, CARDSTATUS_FIELDS)
};

// The reply to 832 after its result code: u8 n and n cards.
struct CardStatusReply : NetMessage {
#define CARDSTATUSREPLY_FIELDS(F) F(cards, list<CardStatus, u8>)
    NET_RECORD(CardStatusReply, CARDSTATUSREPLY_FIELDS)
};

// 363, a request: buys the gift box of that VIP level; the reply starts with an i32 result.
struct CMsgVipStorageBuyVipBag : NetMessage {
#define CMSGVIPSTORAGEBUYVIPBAG_FIELDS(F) F(vipLevel, u32)
    NET_MESSAGE(CMsgVipStorageBuyVipBag, CMSG_VIP_STORAGE_BUYVIPBAG, CMSGVIPSTORAGEBUYVIPBAG_FIELDS)
};

// 607, a request: whether the own VIP level shows to others.
struct CMsgChangeSelfVipShow : NetMessage {
#define CMSGCHANGESELFVIPSHOW_FIELDS(F) F(show, bool)
    NET_MESSAGE(CMsgChangeSelfVipShow, CMSG_CHANGE_SELF_VIP_SHOW, CMSGCHANGESELFVIPSHOW_FIELDS)
};

// 479, a request: uses a gift code, sent exactly as typed; the reply is ExchangeCodeReply.
struct CMsgActivationCodeUse : NetMessage {
#define CMSGACTIVATIONCODEUSE_FIELDS(F) F(code, string)
    NET_MESSAGE(CMsgActivationCodeUse, CMSG_ACTIVATION_CODE_USE, CMSGACTIVATIONCODEUSE_FIELDS)
};

// The reply to 479: 0 when the code was accepted.
struct ExchangeCodeReply : NetMessage {
#define EXCHANGECODEREPLY_FIELDS(F) F(result, u32)
    NET_RECORD(ExchangeCodeReply, EXCHANGECODEREPLY_FIELDS)
};

// 487, a request: claims the sign-in reward of a day.
struct CMsgWealGetSignInReward : NetMessage {
#define CMSGWEALGETSIGNINREWARD_FIELDS(F) F(type, u32) F(day, u32)
    NET_MESSAGE(CMsgWealGetSignInReward, CMSG_WEAL_GET_SIGNINREWARD, CMSGWEALGETSIGNINREWARD_FIELDS)
};

// 488, a request: claims the welfare reward of a FuLiWelfare id.
struct CMsgWealGetRewardForType : NetMessage {
#define CMSGWEALGETREWARDFORTYPE_FIELDS(F) F(id, u32)
    NET_MESSAGE(CMsgWealGetRewardForType, CMSG_WEAL_GETREWARD_FORTYPE, CMSGWEALGETREWARDFORTYPE_FIELDS)
};

// Every message above, for the checks that run over all declared messages.
using CommerceMessageTypes =
    netmsg::TypeList<CMsgOperatingGetDetail, CMsgOperatingQueryShortHot, CMsgOperatingGetGroup,
                     CMsgOperatingGetShortHot, CMsgOperatingQueryDetail, CMsgOperatingBuy, CMsgOperatingGetReward,
                     CMsgGetExchangeItemReward, CMsgGetExchangeItemInfo, CMsgOrderNew,
                     OrderNewReply, CMsgBuyCard, CMsgReceiveCardBenefit, CMsgGetAllCardStatus, CardStatus,
                     CardStatusReply, CMsgVipStorageBuyVipBag, CMsgChangeSelfVipShow, CMsgActivationCodeUse,
                     ExchangeCodeReply, CMsgWealGetSignInReward, CMsgWealGetRewardForType>;
