// What the guild post look-ups read of the guild subsystem, and the post and rights schemes
// they name.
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

// The rights of a guild post, bit flags.
enum EGANG_AUTHO_TYPE : uint32_t {
    TAT_NONE = 0,
    TAT_BASE = 1,
    TAT_MANAGE_MEM = 2,
    TAT_SEND_MAIL = 4,
    TAT_MODIFY_NOTICE = 8,
    TAT_LEVELUP = 16,
    TAT_DISMISS_OR_DEMISE = 32,
    TAT_ACTIVITY = 64,
    TAT_GANGCOMBET = 128,
    TAT_BATTILE_COUNTRY = 256,
    TAT_CHANGE_COUNTRY_TITLE = 512,
    TAT_MANAGE_STORAGE = 1024,
    TAT_MANOR_SET_LEADER = 2048,
    TAT_MABOR_BID = 4096,
};

// The rights of each rank of GANG_TITLE_TYPE (Gang::GetAuthority).
enum EGANG_AUTHORITY : uint32_t {
    TA_STUDENT = 0,
    TA_MEMBER = 1,
    TA_MAINMEM = 1,
    TA_SUBDEPARTMASTER = 7,
    TA_DEPARTMASTER = 7,
    TA_ELDER = 1031,
    TA_SUBMASTER = 5151,
    TA_MASTER = 8191,
};

struct GangPort : plaf::HookGroupOf<GangPort> {
    GangPort() : HookGroupOf("GangPort") {}

    // Gang::GetAuthority(title): the authority bits of a post.
    HOOK_SLOT(GetAuthority, uint32_t(uint32_t title));
};
HOOK_GROUP_EXTERN(GangPort);
