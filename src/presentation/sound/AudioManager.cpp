/*
 * Limits how many monster and player sounds play at once. The Play forms all end in
 * PlayThroughToolkit, which asks CanPlayAudio first and then starts the sound. The toolkit's start
 * callback enters the sound in the list of its kind, and its completion delegate takes it out
 * again. The lists hold weak pointers, so they do not keep a sound alive. Both callbacks look the
 * manager up through Instance(), so they hold no pointer that ResetInstance could leave dangling.
 */
#include "presentation/sound/AudioManager.h"

#include <algorithm>

#include "app/AppGame.h"
#include "data/DataRules.h"
#include "data/rows/GlobalValueId.h"
#include "platform/Audio.h"
#include "platform/GameObject.h"

namespace sound_gate {

std::unique_ptr<AudioManager> gInstance;

// Drops the sounds whose audio object is gone (they no longer play).
void Prune(std::vector<std::weak_ptr<plaf::AudioObject>>& list) {
    std::erase_if(list, [](const std::weak_ptr<plaf::AudioObject>& w) { return w.expired(); });
}

// Compares by object address, and clears out expired entries on the same pass.
void Forget(std::vector<std::weak_ptr<plaf::AudioObject>>& list, const plaf::AudioObject& ao) {
    std::erase_if(list, [&ao](const std::weak_ptr<plaf::AudioObject>& w) {
        auto held = w.lock();
        return !held || held.get() == &ao;
    });
}

} // namespace sound_gate

AudioManager& AudioManager::Instance() {
    if (!sound_gate::gInstance) sound_gate::gInstance = std::make_unique<AudioManager>();
    // Tried again on each call until the row is found; after that the caps stay fixed for the life
    // of the instance.
    if (!sound_gate::gInstance->m_monsterSoundConfig) sound_gate::gInstance->Init();
    return *sound_gate::gInstance;
}

void AudioManager::ResetInstance() { sound_gate::gInstance.reset(); }

void AudioManager::Init() {
    const GlobalValue* row = DataRules::GetGlobalValue(global_value_Id::MonsterSoundConfig);
    if (!row) return;
    m_monsterSoundConfig = *row;
    // Sounds counted before the caps were known are dropped from the count here, though they play
    // on.
    m_monsterAudioName.clear();
    // This only reserves room; the limit itself is enforced in CanPlayAudio.
    m_monsterAudioName.reserve(row->key);
    m_playerAudioName.clear();
    m_playerAudioName.reserve(row->value);
}

void AudioManager::Play(const std::string& audioId, PlayAudioType type) {
    PlayThroughToolkit(audioId, type, 1, std::nullopt, nullptr);
}

void AudioManager::Play(const std::string& audioId, plaf::GameObject* parent, PlayAudioType type) {
    PlayThroughToolkit(audioId, type, 1, std::nullopt, parent);
}

void AudioManager::Play(const std::string& audioId, float volume, PlayAudioType type) {
    PlayThroughToolkit(audioId, type, volume, std::nullopt, nullptr);
}

void AudioManager::Play(const std::string& audioId, const plaf::Vector3& position, PlayAudioType type) {
    PlayThroughToolkit(audioId, type, 1, position, nullptr);
}

void AudioManager::Play(const std::string& audioId, const plaf::Vector3& position, plaf::GameObject* parent,
                        PlayAudioType type) {
    PlayThroughToolkit(audioId, type, 1, position, parent);
}

void AudioManager::PlayRequest(const AudioPlayRequest& request) {
    AudioManager& gate = Instance();
    // The order of the tests decides the form. Volume is considered only when there is neither
    // position nor parent; the other forms play at volume 1.
    if (request.position && request.parent) gate.Play(request.audioName, *request.position, request.parent, request.type);
    else if (request.position) gate.Play(request.audioName, *request.position, request.type);
    else if (request.parent) gate.Play(request.audioName, request.parent, request.type);
    else if (request.volume) gate.Play(request.audioName, *request.volume, request.type);
    else gate.Play(request.audioName, request.type);
}

void AudioManager::PlayThroughToolkit(const std::string& audioId, PlayAudioType type, float volume,
                                      std::optional<plaf::Vector3> position, plaf::GameObject* parent) {
    if (!CanPlayAudio(audioId, type)) return;
    // The toolkit receives the parent's name, not a pointer to the object.
    plaf::Audio::Instance().Play(audioId, AppGame::kSoundsCategory, volume, position, parent ? parent->Name() : "",
                                 [type](const std::shared_ptr<plaf::AudioObject>& started) {
                                     AudioManager::Instance().AddAudioList(started, type);
                                 });
}

bool AudioManager::CanPlayAudio(const std::string& audioId, PlayAudioType type) {
    // An empty id is refused for interface sounds too.
    if (audioId.empty()) return false;
    if (!m_monsterSoundConfig) return true;  // caps not known yet: nothing is held back
    switch (type) {
    case PlayAudioType::Player:
        // Pruned before counting, or sounds already gone would still take up places. With a cap of
        // 3, a request passes while 2 are counted and is refused at 3; a cap of 0 refuses them
        // all.
        sound_gate::Prune(m_playerAudioName);
        return m_playerAudioName.size() < m_monsterSoundConfig->value;
    case PlayAudioType::Monster:
        sound_gate::Prune(m_monsterAudioName);
        return m_monsterAudioName.size() < m_monsterSoundConfig->key;
    case PlayAudioType::UI:
        break;
    }
    return true;
}

void AudioManager::AddAudioList(const std::shared_ptr<plaf::AudioObject>& ao, PlayAudioType type) {
    if (!ao) return;
    if (type == PlayAudioType::Player) m_playerAudioName.push_back(ao);
    else if (type == PlayAudioType::Monster) m_monsterAudioName.push_back(ao);
    // Interface sounds get the delegate too, although they are in neither list; their completion
    // then just removes nothing that is still alive.
    ao->completelyPlayedDelegate = [](plaf::AudioObject& done) { AudioManager::Instance().OnAudioPlayComplete(done); };
}

void AudioManager::OnAudioPlayComplete(const plaf::AudioObject& ao) {
    // The finished object does not tell its kind, so both lists are searched.
    sound_gate::Forget(m_monsterAudioName, ao);
    sound_gate::Forget(m_playerAudioName, ao);
}
