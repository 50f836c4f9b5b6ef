// What the device settings need of subsystems built after them. Each fills its slot when it
// is installed; tests fill them with stand-ins. A query slot left empty gives the default
// named beside it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace plaf {
class Component;
}

struct SettingsHooks {
    // The local player's account fields that a save copies (Hero::username, password and
    // selectGUID).
    struct HeroAccountFields {
        std::string userName;
        std::string password;
        uint32_t selectChar = 0;
    };
    std::function<std::optional<HeroAccountFields>()> HeroAccount;  // default: none
    // CameraController::Instance's depth-copy component (CommandRRT); default null: no camera,
    // or a camera without one.
    std::function<plaf::Component*()> CameraDepthCopy;

    static SettingsHooks& Get();
    // Empties every slot.
    static void Reset();
};
