// What the core's sound effects ask of the cutscenes. An empty slot does nothing; a query
// gives the default named beside it.
#pragma once

#include <string>

#include "platform/HookSlot.h"

struct AudioHooks : plaf::HookGroupOf<AudioHooks> {
    AudioHooks() : HookGroupOf("AudioHooks") {}

    HOOK_SLOT(HasCutSceneManager, bool());                          // default false
    HOOK_SLOT(IsPlayCutScene, bool());                              // default false
    HOOK_SLOT(AddCutSceneAudio, void(const std::string& name));     // CutSceneManager::AddPlayAudio
};
