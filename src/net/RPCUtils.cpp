#include "net/RPCUtils.h"

#include <string>

namespace {

// Moves the write position back by `size` bytes and returns a reader over them.
NetBuffer CutTrailer(NetBuffer& pck, int size) {
    if (pck.ReadableSize() < size)
        throw EndOfStreamError("end of stream: the " + std::to_string(size) + "-byte RPC trailer needs " +
                               std::to_string(size) + " bytes, " + std::to_string(pck.ReadableSize()) +
                               " are readable");
    int start = pck.GetWritePosition() - size;
    std::vector<uint8_t> bytes(pck.Data() + start, pck.Data() + start + size);
    pck.SetWritePosition(start);
    return NetBuffer(std::move(bytes), 0, size);
}

} // namespace

RPCReqMetaInfo RPCUtils::ReadRPCReqMetaInfo(NetBuffer& pck) {
    NetBuffer t = CutTrailer(pck, kReqTrailerSize);
    return RPCReqMetaInfo{t.Read<uint64_t>()};
}

RPCRespMetaInfo RPCUtils::ReadRPCRespMetaInfo(NetBuffer& pck) {
    NetBuffer t = CutTrailer(pck, kRespTrailerSize);
    RPCRespMetaInfo info;
    info.sn = t.Read<uint64_t>();
    info.err = t.Read<int32_t>();
    info.eof = t.Read<bool>();
    return info;
}
