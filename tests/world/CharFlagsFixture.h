// The charFlags record of a CharPrototype fixture row: every flag false but isJoinCombat (the
// generator needs every field of a nested record).
#pragma once

#include <nlohmann/json.hpp>

namespace unittest {

inline nlohmann::json CharFlags(bool joinCombat) {
    nlohmann::json flags = nlohmann::json::object();
    for (const char* name : {"isUndead", "isJoinCombat", "isFastTurn", "isKeepDir", "isActivity", "isDeadEffect",
                             "isClientInvisible", "isIgnoreInvisible", "isOutCombatRevive", "isShowUIAlways",
                             "isShowMinimap", "isSenseCreature", "isSensePlayer", "isTeamLoot", "isNoLootExp",
                             "is2DModel", "isHideName", "isHideHPBar", "isCantSelected", "IsWorldBoss",
                             "showHeadInfoUI", "IsBoss", "IsPetAutoPickUp", "CanDeformEgg"})
        flags[name] = false;
    flags["isJoinCombat"] = joinCombat;
    return flags;
}

} // namespace unittest
