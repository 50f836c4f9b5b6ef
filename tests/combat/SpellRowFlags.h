// The flag record of a generated spell row.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace combattest {

// Every spell flag clear but those named.
inline nlohmann::json SpellFlags(const std::vector<std::string>& on = {}) {
    // Starts as an object, not null, and the names given are set after the defaults so that they
    // win: SpellFlags({"isCombo"}) has isCombo true and the rest false.
    nlohmann::json flags = nlohmann::json::object();
    for (const char* name :
         {"isExclusive", "isPassive", "isCombo", "isAttack", "isAppearance", "isSync2Client", "isSync2AllClient",
          "isCastMovable", "isTargetDeadable", "isCheckCastDist", "isIgnoreOutOfControl", "isTargetNullable",
          "isTargetInvalidable", "isUseInPeace", "isUseInDead", "isCanCancel", "isJudgeHit", "isNoNeedLearned",
          "isSummonSpell", "isSwitchSpell", "isReferSpell", "isMountCastable", "isInteruptInvisiable",
          "isAttackSpeedAffected", "isAttackSpeedMagical", "isSwapMapNotOverloadCD", "isConsumItem", "isInlayCD"})
        flags[name] = false;
    // Indexing adds a key that is missing, so a name outside the list above becomes an extra flag
    // and raises no error.
    for (const std::string& name : on) flags[name] = true;
    return flags;
}

} // namespace combattest
