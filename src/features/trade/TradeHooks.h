// What the trade windows need of the in-world state, which comes later in the build order.
// An empty slot answers nothing (no player).
#pragma once

#include <memory>

#include "platform/HookSlot.h"

class Player;

struct TradeHooks : plaf::HookGroupOf<TradeHooks> {
    TradeHooks() : HookGroupOf("TradeHooks") {}

    // GameState::GetDuelPlayer: the player the hero duels (or was challenged by), or none.
    HOOK_SLOT(DuelPlayer, std::shared_ptr<Player>());
};
HOOK_GROUP_EXTERN(TradeHooks);
