/*
 * Reads a chat sender record field by field; the reads must keep the wire order, as each advances
 * the buffer.
 */
#include "net/ChatDef.h"

#include "buffer/NetBuffer.h"

namespace ChatDef {

void ChatSender::Load(NetBuffer& pck) {
    guid = pck.Read<ObjGUID>();
    name = pck.Read<std::string>();
    lastLevel = pck.Read<uint32_t>();
    lastVipLevel = pck.Read<uint32_t>();
    showVip = pck.Read<bool>();
    career = pck.Read<uint8_t>();
    gender = pck.Read<uint8_t>();
}

} // namespace ChatDef
