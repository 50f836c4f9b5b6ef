// What the revive dialog reads of subsystems built after the combat: the current map's
// special row and map kind (the in-world state) and the hero's siege-war death count (the
// siege war). Empty slots answer the defaults named beside them.
#pragma once

#include <cstdint>

#include "platform/HookSlot.h"

class MapSpecial;

struct ReliveHooks : plaf::HookGroupOf<ReliveHooks> {
    ReliveHooks() : HookGroupOf("ReliveHooks") {}

    // GameState::mapSpecial; default null (no revive choice).
    HOOK_SLOT(MapSpecialRow, const MapSpecial*());
    // The MapInfo type of GameState::MapInfo; default 0.
    HOOK_SLOT(MapInfoType, uint32_t());
    // SiegeWarMgr::m_playerDieCount; default 0.
    HOOK_SLOT(SiegeWarDieCount, uint32_t());
};
HOOK_GROUP_EXTERN(ReliveHooks);
