// Test support: the core's sounds (AppGame::PlayAudio) handed on to the sound gate for one
// test, as the presentation module does; the gate is forgotten afterwards.
#pragma once

#include "app/AudioHooks.h"
#include "presentation/sound/AudioManager.h"

namespace effecttest {

struct SoundGateScope {
    SoundGateScope() {
        AudioManager::ResetInstance();
        AudioHooks::Get().PlayAudio = &AudioManager::PlayRequest;
    }
    ~SoundGateScope() {
        AudioHooks::Get().PlayAudio = nullptr;
        AudioManager::ResetInstance();
    }
    SoundGateScope(const SoundGateScope&) = delete;
    SoundGateScope& operator=(const SoundGateScope&) = delete;
};

} // namespace effecttest
