// Where the wardrobe reaches the hero's controller (player control: touch, actions, idle
// state, appearance, weapon effect and model assembly) and the NPC speech bubbles (quests).
// Empty, the controller counts as absent and nothing happens.
#pragma once

#include "platform/HookSlot.h"

class FashionComponet;

struct WardrobeHooks : plaf::HookGroupOf<WardrobeHooks> {
    WardrobeHooks() : HookGroupOf("WardrobeHooks") {}

    // --- the hero's controller (control) ---
    HOOK_SLOT(HeroHasController, bool());
    HOOK_SLOT(HeroHasAnimation, bool());
    // PlayerController::SetTouchRotateOnly / ResetTouchPos / StopAllAction / ResetAppearce.
    HOOK_SLOT(SetTouchRotateOnly, void());
    HOOK_SLOT(ResetTouchPos, void());
    HOOK_SLOT(StopAllAction, void());
    HOOK_SLOT(ResetAppearce, void());
    HOOK_SLOT(ResetWeaponEffect, void(bool isSpecialEquip));
    // The hero's animation enters the idle state.
    HOOK_SLOT(EnterIdle, void());
    // The hero controller's model assembly; null without one.
    HOOK_SLOT(HeroFashion, FashionComponet*());

    // --- the speech bubbles (quests) ---
    HOOK_SLOT(PauseBubbles, void());
    HOOK_SLOT(ResumeBubbles, void());

    static bool HasController() { return AskHook<bool>(Get().HeroHasController, false); }
    static FashionComponet* Fashion() { return AskHook<FashionComponet*>(Get().HeroFashion, nullptr); }
};
HOOK_GROUP_EXTERN(WardrobeHooks);
