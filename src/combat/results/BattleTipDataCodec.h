// How a hit-number style reads from and writes to a window template: an object whose keys
// are the style's field names; a key left out keeps the default. Colours are [r, g, b, a],
// vectors [x, y, z], curves a list of keys [time, value] or [time, value, in, out].
#pragma once

#include "combat/results/BattleTipData.h"
#include "platform/ComponentFactory.h"

namespace plaf::fieldcodec {

template <> struct Codec<BattleTipData> {
    static BattleTipData Read(const nlohmann::json& j, const TreeRefs& r);
    static void Write(const BattleTipData& v, TreeRefs& r, nlohmann::json& out);
};

} // namespace plaf::fieldcodec
