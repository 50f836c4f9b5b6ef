/*
 * Gives the hook group declared in the header its one instance.
 */
#include "features/trade/TradeHooks.h"

HOOK_GROUP_INSTANCE(TradeHooks);
