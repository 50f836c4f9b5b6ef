/*
 * Looks a name up in AudioClips, puts the first match on the object's ObjectAudioSource and starts
 * it; OnAnimEvent feeds two animation names into the same lookup.
 */
#include "presentation/sound/AudioSourceComponent.h"

#include "platform/BundleAssets.h"
#include "platform/GameObject.h"
#include "platform/ObjectAudioSource.h"

void AudioSourceComponent::OnCreated() {
    if (auto* source = GetGameObject()->GetComponent<plaf::ObjectAudioSource>()) source->playOnAwake = false;
}

void AudioSourceComponent::Play(const std::string& name) {
    auto* source = GetGameObject()->GetComponent<plaf::ObjectAudioSource>();
    if (!source) return;
    for (const std::shared_ptr<plaf::AudioClip>& clip : AudioClips) {
        // Null entries are skipped, and names must match exactly, including case.
        if (clip && clip->Name() == name) {
            source->clip = clip;
            source->Play();
            return;
        }
    }
}

void AudioSourceComponent::OnAnimEvent(plaf::GameObject*, const std::string& curAnim, const std::string&) {
    if (curAnim == "idle" || curAnim == "run") Play(curAnim);
}
