// The chat's shared definitions as the session and the local player use them: the channel
// numbers and the sender record of a received line. The window framework's chat port adds
// the link records to the same namespace.
#pragma once

#include <cstdint>
#include <string>

#include "app/ObjGUID.h"

class NetBuffer;

namespace ChatDef {

enum class ChannelType : int8_t {
    tInvalid = -1,
    tWhisper = 0,
    tSpeak = 1,
    tTeam = 2,
    tGuild = 3,
    tCamp = 4,
    tWorld = 5,
    tServer = 6,
};

// Who sent a received chat line, as the line carries it.
struct ChatSender {
    ObjGUID guid;
    std::string name;
    uint32_t lastLevel = 0;
    uint32_t lastVipLevel = 0;
    bool showVip = false;
    uint8_t career = 0;
    uint8_t gender = 0;
    bool isRecver = false;  // not on the wire; Load leaves it as it is

    // ObjGUID guid, string name, u32 lastLevel, u32 lastVipLevel, bool showVip, u8 career,
    // u8 gender; a short record throws the buffer's out-of-range error.
    void Load(NetBuffer& pck);
};

} // namespace ChatDef
