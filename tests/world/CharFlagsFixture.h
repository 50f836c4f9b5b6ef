// The charFlags record of a CharPrototype fixture row: every flag false but those named (the
// generator needs every field of a nested record).
#pragma once

#include <initializer_list>

#include <nlohmann/json.hpp>

namespace unittest {

inline nlohmann::json CharFlagsOn(std::initializer_list<const char*> on) {
    nlohmann::json flags = nlohmann::json::object();
    for (const char* name : {"isUndead", "isJoinCombat", "isFastTurn", "isKeepDir", "isActivity", "isDeadEffect",
                             "isClientInvisible", "isIgnoreInvisible", "isOutCombatRevive", "isShowUIAlways",
                             "isShowMinimap", "isSenseCreature", "isSensePlayer", "isTeamLoot", "isNoLootExp",
                             "is2DModel", "isHideName", "isHideHPBar", "isCantSelected", "IsWorldBoss",
                             "showHeadInfoUI", "IsBoss", "IsPetAutoPickUp", "CanDeformEgg"})
        flags[name] = false;
    for (const char* name : on) flags[name] = true;
    return flags;
}

// Every flag false but isJoinCombat, as given.
inline nlohmann::json CharFlags(bool joinCombat) {
    return joinCombat ? CharFlagsOn({"isJoinCombat"}) : CharFlagsOn({});
}

} // namespace unittest
