// The wait object of one RPC request: done once the reply came, the time-out passed or the
// connection was lost. A resumable task may wait on IsDone().
#pragma once

#include <functional>

#include "net/NetPacket.h"
#include "net/RPCUtils.h"

class WaitRPCPacketResp {
public:
    // The reply body without its trailer, read position at the first body byte; null unless
    // a reply came.
    NetPacketPtr pck;
    // The meta data; info.err is 0 on success, 1 after the time-out, 2 when disconnected.
    RPCRespMetaInfo info;
    float m_timeout = 5.0f;  // seconds from the send

    bool IsDone() const { return mDone; }
    uint16_t RequestOpcode() const { return mOpcode; }

private:
    friend class RPCSession;
    bool mDone = false;
    uint16_t mOpcode = 0;
    double mSentAt = 0;
    // Runs once on the main thread when the wait ends.
    std::function<void(WaitRPCPacketResp&)> mOnDone;
};
