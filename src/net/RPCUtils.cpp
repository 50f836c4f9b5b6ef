#include "net/RPCUtils.h"

#include <string>

namespace {

// Reads the trailer record from the last readable bytes, then moves the write position back
// over it; the read position stays.
template <class Trailer> Trailer CutTrailer(NetBuffer& pck) {
    constexpr int size = static_cast<int>(Trailer::kMinWireSize);
    if (pck.ReadableSize() < size)
        throw EndOfStreamError("end of stream: the " + std::to_string(size) + "-byte RPC trailer needs " +
                               std::to_string(size) + " bytes, " + std::to_string(pck.ReadableSize()) +
                               " are readable");
    int rpos = pck.GetPosition();
    int start = pck.GetWritePosition() - size;
    pck.SetReadPosition(start);
    Trailer trailer;
    trailer.Read(pck);
    pck.SetWritePosition(start);
    pck.SetReadPosition(rpos);
    return trailer;
}

} // namespace

RPCReqMetaInfo RPCUtils::ReadRPCReqMetaInfo(NetBuffer& pck) { return CutTrailer<RPCReqMetaInfo>(pck); }

RPCRespMetaInfo RPCUtils::ReadRPCRespMetaInfo(NetBuffer& pck) { return CutTrailer<RPCRespMetaInfo>(pck); }
