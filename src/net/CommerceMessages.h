// The operating-event and exchange requests: an activity's detail and its red dot, and the
// item exchange information. All one-way.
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

// 628: the item exchange information (answered by 629).
struct CMsgGetExchangeItemInfo : NetMessage {
#define CMSGGETEXCHANGEITEMINFO_FIELDS(F)
    NET_MESSAGE(CMsgGetExchangeItemInfo, CMSG_GET_EXCHANGE_ITEM_INFO, CMSGGETEXCHANGEITEMINFO_FIELDS)
};

// Every message above, for the checks that run over all declared messages.
using CommerceMessageTypes = netmsg::TypeList<CMsgOperatingGetDetail, CMsgOperatingQueryShortHot, CMsgGetExchangeItemInfo>;
