// Headless stand-in for the audio toolkit: it plays nothing and records the requests, so
// tests can read what the game asked for. Each record keeps its newest kMaxRecords entries
// and at most kMaxVoices sounds play at once (the oldest gives way), so a long run does not
// grow without bound.
#pragma once

#include "platform/Math.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace plaf {

// One recorded Play call.
struct AudioPlay {
    std::string name;
    std::string category;  // "Musics", "Sounds", ...
    float volume = 1.0f;
    std::optional<Vector3> position;
    std::string parent;  // name of the scene object it follows; empty for none
    // Music only: the wait before it starts and the clip time it starts at, in seconds.
    float delay = 0;
    float startTime = 0;
};

// An audio source placed in a scene: its authored volume and its current one.
class AudioSource {
public:
    AudioSource(std::string name, float originalVolume)
        : mName(std::move(name)), mOriginalVolume(originalVolume), mVolume(originalVolume) {}
    const std::string& Name() const { return mName; }
    float OriginalVolume() const { return mOriginalVolume; }
    float Volume() const { return mVolume; }
    void SetVolume(float volume) { mVolume = volume; }

private:
    std::string mName;
    float mOriginalVolume;
    float mVolume;
};

// One sound the toolkit started: its audio id, whether it still plays, and the notification
// the toolkit sends once it has been played completely.
class AudioObject {
public:
    explicit AudioObject(std::string audioId) : mAudioId(std::move(audioId)) {}
    const std::string& AudioId() const { return mAudioId; }
    bool IsPlaying() const { return mPlaying; }
    std::function<void(AudioObject&)> completelyPlayedDelegate;

private:
    friend class Audio;
    std::string mAudioId;
    bool mPlaying = true;
};

class Audio {
public:
    // The entries each record (plays, stops, stop-alls, unloaded clips) keeps, newest last.
    static constexpr size_t kMaxRecords = 8192;
    // The sounds started with an audio object that play at once, as a mixer's voices: a new
    // one past that ends the oldest as running out does (its completely-played notification
    // runs).
    static constexpr size_t kMaxVoices = 32;

    using StartedCallback = std::function<void(const std::shared_ptr<AudioObject>& started)>;

    static Audio& Instance();
    // Back to the start state: game mode off, no volumes, no plays or stops, no scene sources.
    void Reset();

    void SetGameMode(bool on);
    bool IsGameMode() const;

    // Category volumes, 0..1; a category never set plays at 1.
    void SetCategoryVolume(const std::string& category, float volume);
    float CategoryVolume(const std::string& category) const;

    void Play(const std::string& name, const std::string& category, float volume = 1.0f,
              std::optional<Vector3> position = std::nullopt, const std::string& parent = {});
    // The same, and the started sound reported as an audio object to `onStarted` (headless: at
    // once). The toolkit keeps the object while it plays.
    void Play(const std::string& name, const std::string& category, float volume, std::optional<Vector3> position,
              const std::string& parent, const StartedCallback& onStarted);
    std::vector<AudioPlay> Plays() const;
    void ClearPlays();
    // The sounds started with an audio object that still play, oldest first.
    std::vector<std::shared_ptr<AudioObject>> PlayingObjects() const;
    // Whether a sound of that audio id still plays.
    bool IsPlaying(const std::string& audioId) const;
    // Ends a playing sound as running out does: it stops, the toolkit lets it go and its
    // completely-played notification runs. Nothing for a sound that no longer plays.
    void CompletePlay(const std::shared_ptr<AudioObject>& sound);
    // Music by clip name: playing one records it (category "Musics") and makes it the
    // current music; StopMusic ends it (as when a clip runs out). Empty while none plays.
    void PlayMusic(const std::string& clipName);
    // The same at a volume, after `delay` seconds, from `startTime` seconds into the clip.
    void PlayMusic(const std::string& clipName, float volume, float delay = 0, float startTime = 0);
    void StopMusic();
    std::string CurrentMusic() const;
    // Stops every playing sound of that audio id (recorded; nothing plays here).
    void Stop(const std::string& name);
    std::vector<std::string> Stops() const;

    // Drops every clip the toolkit keeps loaded (counted: nothing is loaded here).
    void ClearClipCache();
    int ClipCacheClears() const;
    // Stops every playing sound and the music, fading over `fadeTime` seconds (recorded).
    void StopAll(float fadeTime);
    std::vector<float> StopAlls() const;
    // Drops one clip from the clip cache and unloads its asset (recorded).
    void UnloadClip(const std::string& name);
    std::vector<std::string> UnloadedClips() const;

    // A scene's audio source; the scene owns it, the toolkit only remembers it while it lives.
    std::shared_ptr<AudioSource> CreateSceneSource(const std::string& name, float originalVolume);
    std::vector<std::shared_ptr<AudioSource>> SceneSources() const;

private:
    // Ends a playing sound; the caller runs its notification once the lock is released.
    void EndLocked(std::vector<std::shared_ptr<AudioObject>>::iterator playing);
    void RunCompleted(const std::vector<std::shared_ptr<AudioObject>>& ended);

    mutable std::mutex mMutex;
    bool mGameMode = false;
    std::map<std::string, float> mCategoryVolumes;
    std::deque<AudioPlay> mPlays;
    std::vector<std::shared_ptr<AudioObject>> mPlaying;
    std::string mCurrentMusic;
    std::deque<std::string> mStops;
    std::vector<std::weak_ptr<AudioSource>> mSceneSources;
    int mClipCacheClears = 0;
    std::deque<float> mStopAlls;
    std::deque<std::string> mUnloadedClips;
};

} // namespace plaf
