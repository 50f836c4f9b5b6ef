/*
 * Reads a join request from a packet in wire order, not member order, leaving lastTime unchanged.
 */
#include "data/TeamRequest.h"

#include "buffer/NetBuffer.h"

void stTeamRequestJoinInfo::LoadDataFormNetpack(NetBuffer& pck) {
    requesterGuid = pck.Read<ObjGUID>();
    name = pck.Read<std::string>();
    career = pck.Read<uint8_t>();
    gender = pck.Read<uint8_t>();
    level = pck.Read<uint32_t>();
    transferNum = pck.Read<uint32_t>();
}
