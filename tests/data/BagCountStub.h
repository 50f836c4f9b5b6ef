// The hero's bag count through ItemPort::GetItemAmount as the item storage answers it: one
// stack per item type, and the stop mark honoured (nothing is counted against a mark of 0;
// -1 is no mark). A caller that asks with the wrong mark sees what the storage would give it.
#pragma once

#include <cstdint>
#include <functional>

#include "data/ports/ItemPort.h"

namespace bagcounttest {

// `held(type)`: the stack the bag holds of that type.
inline void FillBagCount(std::function<uint32_t(uint32_t type)> held) {
    ItemPort::Get().GetItemAmount = [held = std::move(held)](uint32_t type, uint32_t, int32_t hints) {
        return hints == 0 ? 0u : held(type);
    };
}

} // namespace bagcounttest
