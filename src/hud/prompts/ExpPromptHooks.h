// What the experience lines ask of the world and the cast bar; the combat module fills them.
#pragma once

#include "platform/HookSlot.h"

struct ExpPromptHooks : plaf::HookGroupOf<ExpPromptHooks> {
    ExpPromptHooks() : HookGroupOf("ExpPromptHooks") {}
    // Hero::IsLoading.
    HOOK_SLOT(IsHeroLoading, bool());
    // The hero's controller exists and is in combat (UnitController::IsInCombat).
    HOOK_SLOT(IsHeroInCombat, bool());
    // Castbar::Instance()->bIsDoing.
    HOOK_SLOT(IsCastbarDoing, bool());
};
HOOK_GROUP_EXTERN(ExpPromptHooks);
