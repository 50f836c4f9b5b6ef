// What the guild post look-ups read of the guild subsystem, and the post scheme they name.
#pragma once

#include <cstdint>

#include "platform/HookSlot.h"

// A guild post: the rank in the high 16 bits, the department in the low 16 bits.
enum GANG_TITLE_TYPE : uint32_t {
    TT_NONE = 0,
    TT_DEP_DRAGONAZUR = 256,
    TT_DEP_OISEAUVERMILLON = 512,
    TT_DEP_WHITETIGER = 768,
    TT_DEP_TORTOISE = 1024,
    TT_DEP_MASK = 65535,
    TT_STUDENT = 65536,
    TT_MEMBER = 131072,
    TT_MAINMEM = 196608,
    TT_SUBDEPARTMASTER = 262144,
    TT_DEPARTMASTER = 327680,
    TT_ELDER = 393216,
    TT_SUBMASTER = 458752,
    TT_MASTER = 524288,
    TT_MAIN_MASK = 0xFFFF0000u,
};

struct GangPort : plaf::HookGroupOf<GangPort> {
    GangPort() : HookGroupOf("GangPort") {}

    // Gang::GetAuthority(title): the authority bits of a post.
    HOOK_SLOT(GetAuthority, uint32_t(uint32_t title));
};
HOOK_GROUP_EXTERN(GangPort);
