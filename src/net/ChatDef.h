// The chat's shared definitions as the session and the local player use them: the channel
// numbers. The window framework's chat port adds the link records to the same namespace.
#pragma once

#include <cstdint>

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

} // namespace ChatDef
