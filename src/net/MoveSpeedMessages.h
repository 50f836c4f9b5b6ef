// The answer to the server's speed grant (44): its instance and key echoed, no sync number.
#pragma once

#include "net/NetMessage.h"

struct CMsgMoveSpeedSyncResp : NetMessage {
#define CMSGMOVESPEEDSYNCRESP_FIELDS(F) F(inst, u32) F(key, u32)
    NET_MESSAGE(CMsgMoveSpeedSyncResp, CMSG_MOVE_SPEED_SYNC_RESP, CMSGMOVESPEEDSYNCRESP_FIELDS)
};

using MoveSpeedMessageTypes = netmsg::TypeList<CMsgMoveSpeedSyncResp>;
