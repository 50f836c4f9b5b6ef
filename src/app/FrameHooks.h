// What the frame loop (AppGame::OnFrame) and the root's repeating calls run in later
// subsystems. An empty slot does nothing.
#pragma once

#include "platform/HookSlot.h"

struct FrameHooks : plaf::HookGroupOf<FrameHooks> {
    FrameHooks() : HookGroupOf("FrameHooks") {}

    HOOK_SLOT(FrameRateMonitor, void());
    HOOK_SLOT(CutSceneUpdate, void());                              // CutSceneManager::Update
    HOOK_SLOT(SessionUpdate, void());                               // Session::Update (packet drain)
    HOOK_SLOT(HeroUpdate, void(float realDelta));                   // Hero::Update
    HOOK_SLOT(RedDotUpdate, void());                                // RedDotManager::Update, after event delivery
    HOOK_SLOT(CheckPlayerVisible, void());                          // every 5 s
    HOOK_SLOT(RefreshLocatableInteractiveBtn, void());              // every 0.1 s
};
HOOK_GROUP_EXTERN(FrameHooks);
