// The engine's audio source on a scene object: it plays one clip at a time, by itself when it
// becomes enabled (`playOnAwake`) or when asked. Headless nothing sounds: a play is recorded
// with the toolkit (Audio.h) under the clip's name in the "Sounds" category.
#pragma once

#include <memory>

#include "platform/BundleAssets.h"
#include "platform/Component.h"

namespace plaf {

class ObjectAudioSource : public Component {
public:
    bool playOnAwake = true;
    float volume = 1;
    std::shared_ptr<AudioClip> clip;

    // Plays `clip` from its start; nothing without a clip.
    void Play();
    // Clips played so far.
    int PlayCount() const { return mPlays; }

protected:
    void OnEnabled() override {
        if (playOnAwake) Play();
    }

private:
    int mPlays = 0;
};

} // namespace plaf
