// What the core runs once the table database has loaded (AppGame::OnDBLoadFinished). An
// empty slot does nothing.
#pragma once

#include "platform/HookSlot.h"

struct DataLoadHooks : plaf::HookGroupOf<DataLoadHooks> {
    DataLoadHooks() : HookGroupOf("DataLoadHooks") {}

    HOOK_SLOT(InitAnimationGlobal, void());                         // AnimationComponent::InitAnimationGlobal
};
HOOK_GROUP_EXTERN(DataLoadHooks);
