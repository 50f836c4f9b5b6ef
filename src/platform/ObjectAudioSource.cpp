/*
 * Counts each play and passes the clip's name, volume and owner's name to the shared audio
 * instance.
 */
#include "platform/ObjectAudioSource.h"

#include "platform/Audio.h"
#include "platform/GameObject.h"

namespace plaf {

void ObjectAudioSource::Play() {
    if (!clip) return;
    ++mPlays;
    Audio::Instance().Play(clip->Name(), "Sounds", volume, std::nullopt, GetGameObject() ? GetGameObject()->Name() : "");
}

} // namespace plaf
