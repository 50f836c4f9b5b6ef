// The sound gate: plays sound effects by audio id through the audio toolkit, sorted by kind.
// Monster and player sounds are capped by global value 287 (MonsterSoundConfig: `key`
// monster sounds, `value` player sounds at a time; uncapped until the tables have that row);
// a capped sound counts from the toolkit's start report until it has played completely, and a
// sound refused at its cap is dropped. Interface sounds are never capped. Made on first use;
// main thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/AudioHooks.h"
#include "app/PlayAudioType.h"
#include "data/rows/SystemRows.h"
#include "platform/Math.h"

namespace plaf {
class AudioObject;
class GameObject;
}

class AudioManager {
public:
    // Made on first use; reads the caps again while they are not known.
    static AudioManager& Instance();
    // Forgets the instance (module uninstall and tests): the next use makes a new one.
    static void ResetInstance();

    // Reads the caps once the global values are loaded; both lists are emptied with room for
    // their caps.
    void Init();

    void Play(const std::string& audioId, PlayAudioType type);
    // The sound follows `parent`.
    void Play(const std::string& audioId, plaf::GameObject* parent, PlayAudioType type);
    void Play(const std::string& audioId, float volume, PlayAudioType type);
    void Play(const std::string& audioId, const plaf::Vector3& position, PlayAudioType type);
    void Play(const std::string& audioId, const plaf::Vector3& position, plaf::GameObject* parent, PlayAudioType type);
    // The form the request's fields pick (AudioHooks::PlayAudio).
    static void PlayRequest(const AudioPlayRequest& request);

    bool CanPlayAudio(const std::string& audioId, PlayAudioType type);
    void AddAudioList(const std::shared_ptr<plaf::AudioObject>& ao, PlayAudioType type);
    void OnAudioPlayComplete(const plaf::AudioObject& ao);

    // The capped sounds now playing.
    size_t MonsterSoundCount() const { return m_monsterAudioName.size(); }
    size_t PlayerSoundCount() const { return m_playerAudioName.size(); }

private:
    void PlayThroughToolkit(const std::string& audioId, PlayAudioType type, float volume,
                            std::optional<plaf::Vector3> position, plaf::GameObject* parent);

    std::vector<std::weak_ptr<plaf::AudioObject>> m_monsterAudioName;
    std::vector<std::weak_ptr<plaf::AudioObject>> m_playerAudioName;
    // Global value 287: `key` caps monster sounds, `value` player sounds; none until read.
    std::optional<GlobalValue> m_monsterSoundConfig;
};
