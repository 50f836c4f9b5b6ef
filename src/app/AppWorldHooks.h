// What the core asks of the hero and the world. An empty slot does nothing; a query gives
// the default named beside it.
#pragma once

#include <string>

#include "app/ObjGUID.h"
#include "platform/HookSlot.h"

class LocatableController;

struct AppWorldHooks : plaf::HookGroupOf<AppWorldHooks> {
    AppWorldHooks() : HookGroupOf("AppWorldHooks") {}

    HOOK_SLOT(HeroGuid, ObjGUID());                                 // default null
    HOOK_SLOT(HeroController, LocatableController*());              // default null
    HOOK_SLOT(SetAutoCombatStatePause, void());                     // GameState::autoCombatState = Pause
    HOOK_SLOT(ReloadPrototype, void(LocatableController&));         // PlayerController::ReloadPrototype
    HOOK_SLOT(TakeHeroReturnLoginMsg, std::string());               // Hero::ReturnLoginMsg, emptied; default ""
    HOOK_SLOT(HeroClear, void(bool isReconnection));                // Hero::Clear
};
