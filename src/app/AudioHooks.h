// What the core's sound effects ask of the cutscenes and of the sound gate. An empty slot
// does nothing; a query gives the default named beside it.
#pragma once

#include <optional>
#include <string>

#include "app/PlayAudioType.h"
#include "platform/HookSlot.h"
#include "platform/Math.h"

namespace plaf {
class GameObject;
}

// One sound for the sound gate (AudioManager::Play); what is set picks its form.
struct AudioPlayRequest {
    std::string audioName;
    PlayAudioType type = PlayAudioType::UI;
    std::optional<float> volume;
    plaf::GameObject* parent = nullptr;      // the sound follows this object
    std::optional<plaf::Vector3> position;  // the sound plays there
};

struct AudioHooks : plaf::HookGroupOf<AudioHooks> {
    AudioHooks() : HookGroupOf("AudioHooks") {}

    HOOK_SLOT(HasCutSceneManager, bool());                          // default false
    HOOK_SLOT(IsPlayCutScene, bool());                              // default false
    HOOK_SLOT(AddCutSceneAudio, void(const std::string& name));     // CutSceneManager::AddPlayAudio
    // AudioManager::Play in the request's form.
    HOOK_SLOT(PlayAudio, void(const AudioPlayRequest& request));
};
HOOK_GROUP_EXTERN(AudioHooks);
