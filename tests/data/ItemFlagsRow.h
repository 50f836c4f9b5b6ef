// The flags record of an ItemPrototype row for the table generator.
#pragma once

#include <nlohmann/json.hpp>

namespace fixtures {

// Every one of the record's sixteen flags: false, unless `set` (an object) gives it.
inline nlohmann::json ItemFlagsRow(const nlohmann::json& set = nlohmann::json::object()) {
    nlohmann::json flags;
    for (const char* name : {"canUse", "canSell", "canDestroy", "canDiscard", "cannotStore", "isExpireDestroy",
                             "isSpellDelayUse", "isDestroyAfterUse", "isShortcutUse", "isSpecial", "isCareOutOfUseItem",
                             "isIdentification", "isMapLimitHave", "isBatchUse", "isUsedLootToWorld", "isRarityProp"})
        flags[name] = false;
    if (set.is_object()) flags.update(set);
    return flags;
}

} // namespace fixtures
