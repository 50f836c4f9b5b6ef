// The trade module: trades, duels, personal shops and the stores.
#pragma once

#include <vector>

namespace plaf {
class HookGroup;
}

namespace TradeModule {
void Install();
void Uninstall();
// The slot groups the trade folder declares (what the trade windows ask of the in-world state).
std::vector<plaf::HookGroup*> SlotGroups();
} // namespace TradeModule
