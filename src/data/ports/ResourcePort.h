// What the icon and model look-ups use of the resource subsystem: resource directories and
// the effect loader of UI effects.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "data/ports/SfxPort.h"

namespace plaf { class GameObject; }

struct ResourcePort {
    // ResourcePath::PlayerDir.
    std::function<std::string()> PlayerDir;
    // ResourcePath::GetResourceSubDir and GetBundleDirById.
    std::function<std::string(uint32_t resourceId)> GetResourceSubDir;
    std::function<std::string(uint32_t resourceId)> GetBundleDirById;
    // The SfxUILoader of a holder object, added when it has none; null when no loader can be made.
    std::function<UiSfxLoader*(plaf::GameObject& holder)> GetOrAddSfxLoader;

    static ResourcePort& Get();
    static void Reset();
};
