/*
 * Fills the invitation from a packet; the reads follow the wire order.
 */
#include "features/guild/TeamInviteInfo.h"

#include "buffer/NetBuffer.h"

void TeamInviteInfo::LoadData(NetBuffer& pck) {
    teamID = pck.Read<uint32_t>();
    playerGuid = pck.Read<ObjGUID>();
    playerName = pck.Read<std::string>();
}
