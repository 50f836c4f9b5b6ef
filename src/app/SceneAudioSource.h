// The record by which the application core scales a scene's own audio sources with the
// sound-effect volume: the source and its volume at full setting.
#pragma once

#include <memory>

namespace plaf {
class AudioSource;
}

struct SceneAudioSource {
    std::weak_ptr<plaf::AudioSource> m_src;
    float OriginalVolume = 1;
};
