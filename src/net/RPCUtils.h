// The RPC trailers at the end of a packet: a server request ends with u64 sn; a reply to a
// client request ends with u64 sn, i32 err, u8 eof.
#pragma once

#include <cstdint>
#include <stdexcept>

#include "net/NetMessage.h"

// A trailer that is not there: the packet is shorter than the trailer.
class EndOfStreamError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The trailer of a request from the server.
struct RPCReqMetaInfo : NetMessage {
#define RPCREQMETAINFO_FIELDS(F) F(sn, u64)
    NET_RECORD(RPCReqMetaInfo, RPCREQMETAINFO_FIELDS)
};

// The trailer of a reply to a client request (and of the client's answer to a server request).
struct RPCRespMetaInfo : NetMessage {
#define RPCRESPMETAINFO_FIELDS(F)  \
    F(sn, u64)                     \
    F(err, i32) /* 0 success, 1 time-out, 2 disconnected, or the server's code */ \
    F(eof, bool)
    NET_RECORD(RPCRespMetaInfo, RPCRESPMETAINFO_FIELDS)
};

class RPCUtils {
public:
    static constexpr int kReqTrailerSize = 8;
    static constexpr int kRespTrailerSize = 13;
    static_assert(RPCReqMetaInfo::kMinWireSize == kReqTrailerSize && RPCRespMetaInfo::kMinWireSize == kRespTrailerSize);

    // Takes the trailer from the last readable bytes and shortens the buffer by it; the read
    // position stays. Throws EndOfStreamError when fewer bytes are readable.
    static RPCReqMetaInfo ReadRPCReqMetaInfo(NetBuffer& pck);
    static RPCRespMetaInfo ReadRPCRespMetaInfo(NetBuffer& pck);
};
