// What the icon and model look-ups use of the resource subsystem: resource directories and
// the effect loader of UI effects.
#pragma once

#include <cstdint>
#include <string>

#include "data/ports/SfxPort.h"
#include "platform/HookSlot.h"

namespace plaf { class GameObject; }

struct ResourcePort : plaf::HookGroupOf<ResourcePort> {
    ResourcePort() : HookGroupOf("ResourcePort") {}

    // ResourcePath::PlayerDir.
    HOOK_SLOT(PlayerDir, std::string());
    // ResourcePath::GetResourceSubDir and GetBundleDirById.
    HOOK_SLOT(GetResourceSubDir, std::string(uint32_t resourceId));
    HOOK_SLOT(GetBundleDirById, std::string(uint32_t resourceId));
    // The SfxUILoader of a holder object, added when it has none; null when no loader can be made.
    HOOK_SLOT(GetOrAddSfxLoader, UiSfxLoader*(plaf::GameObject& holder));
};
HOOK_GROUP_EXTERN(ResourcePort);
