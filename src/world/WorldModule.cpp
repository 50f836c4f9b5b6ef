#include "world/WorldModule.h"

#include "platform/HookSlot.h"
#include "world/WorldHooks.h"

// --- controllers ---
#include "world/ControllerClasses.h"
#include "world/ControllerHooks.h"
#include "world/WorldRegistrySteps.h"

namespace WorldModule {

namespace {
plaf::HookFills gFills;
}

void Install() {
    // --- controllers: their classes and the registry's steps ---
    ControllerClasses::RegisterClientClasses();
    WorldRegistrySteps::Fill(gFills);
}

void Uninstall() {
    WorldHooks::Get().Clear();
    // --- controllers ---
    gFills.ClearAll();
    ControllerClasses::Clear();
    ControllerHooks::Get().Clear();
}

std::vector<plaf::HookGroup*> SlotGroups() {
    return {&WorldHooks::Get(),
            &ControllerHooks::Get()};  // controllers
}

} // namespace WorldModule
