// The RPC trailers at the end of a packet: a server request ends with u64 sn; a reply to a
// client request ends with u64 sn, i32 err, u8 eof.
#pragma once

#include <cstdint>
#include <stdexcept>

#include "buffer/NetBuffer.h"

// A trailer that is not there: the packet is shorter than the trailer.
class EndOfStreamError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct RPCReqMetaInfo {
    uint64_t sn = 0;
};

struct RPCRespMetaInfo {
    uint64_t sn = 0;
    int32_t err = 0;  // 0 success, 1 time-out, 2 disconnected, or the server's code
    bool eof = false;
};

class RPCUtils {
public:
    static constexpr int kReqTrailerSize = 8;
    static constexpr int kRespTrailerSize = 13;

    // Takes the trailer from the last readable bytes and shortens the buffer by it; the read
    // position stays. Throws EndOfStreamError when fewer bytes are readable.
    static RPCReqMetaInfo ReadRPCReqMetaInfo(NetBuffer& pck);
    static RPCRespMetaInfo ReadRPCRespMetaInfo(NetBuffer& pck);
};
