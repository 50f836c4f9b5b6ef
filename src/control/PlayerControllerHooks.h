// What the player controllers call in subsystems built after them or not built yet: the
// local player's item storage and the speech bubbles. An empty slot does nothing.
#pragma once

#include "app/ObjGUID.h"
#include "platform/HookSlot.h"
#include "platform/Math.h"

class Hero;

struct PlayerControllerHooks : plaf::HookGroupOf<PlayerControllerHooks> {
    PlayerControllerHooks() : HookGroupOf("PlayerControllerHooks") {}

    // ItemStorage::AutoUseMedicine of the local player's storage: under auto control, an HP
    // or MP potion when the ratio is below the player's settings.
    HOOK_SLOT(AutoUseMedicine, void(Hero& hero));
    // NpcBubblingManager::CloseBox: fades out the speech bubble of the unit, when shown.
    HOOK_SLOT(CloseNpcBubble, void(ObjGUID unit));
};
HOOK_GROUP_EXTERN(PlayerControllerHooks);
