// The flags record of a quest row ("questFlags") for the tests' table rows: every flag false
// but those named.
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace questtest {

inline nlohmann::json QuestFlags(const std::vector<std::string>& on = {}) {
    nlohmann::json flags = nlohmann::json::object();
    for (const char* name :
         {"isWatchStatus", "isAutoAccept", "isAutoSubmit", "isStoryMode", "isEnterSceneAeap", "isLeaveSceneAeap",
          "isCantArchive", "isCantCancel", "isPendReqQuest", "isAnyReqQuest", "isAnyCondition", "isRemoveFailed",
          "isDescForever", "isShowSubmit", "isHideTracker", "isCheckOnlyActvtJoinable", "isReferActvtWhenSubmit",
          "isHideNPCFunction", "isCantSfxHint", "isCantSubmitFullable", "isMapLimitHave"})
        flags[name] = false;
    for (const std::string& name : on) flags[name] = true;
    return flags;
}

} // namespace questtest
