// What the device settings need of subsystems built after them. Each fills its slot when it
// is installed; tests fill them with stand-ins. A query slot left empty gives the default
// named beside it.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/HookSlot.h"

namespace plaf {
class Component;
}

struct GameSettingHooks : plaf::HookGroupOf<GameSettingHooks> {
    GameSettingHooks() : HookGroupOf("GameSettingHooks") {}

    // The local player's account fields that a save copies (Hero::username, password and
    // selectGUID).
    struct HeroAccountFields {
        std::string userName;
        std::string password;
        uint32_t selectChar = 0;
    };
    HOOK_SLOT(HeroAccount, std::optional<HeroAccountFields>());  // default: none
    // CameraController::Instance's depth-copy component (CommandRRT); default null: no camera,
    // or a camera without one.
    HOOK_SLOT(CameraDepthCopy, plaf::Component*());
    // The activity tips (ActivityMgr::m_ActivityTipsData: activity id to countdown; default
    // none) and ActivityMgr::SetActivityTipsData, which builds or updates one tip.
    using ActivityTips = std::map<uint8_t, uint64_t>;
    HOOK_SLOT(ActivityTipsData, ActivityTips());
    HOOK_SLOT(SetActivityTipsData, void(uint8_t activityID, uint64_t countDownTime));
};
HOOK_GROUP_EXTERN(GameSettingHooks);
