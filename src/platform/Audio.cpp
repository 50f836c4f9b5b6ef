#include "platform/Audio.h"

#include <algorithm>

namespace plaf {

Audio& Audio::Instance() {
    static Audio audio;
    return audio;
}

void Audio::Reset() {
    std::lock_guard lock(mMutex);
    mGameMode = false;
    mCurrentMusic.clear();
    mCategoryVolumes.clear();
    mPlays.clear();
    mPlaying.clear();
    mStops.clear();
    mSceneSources.clear();
    mClipCacheClears = 0;
    mStopAlls.clear();
    mUnloadedClips.clear();
}

void Audio::StopAll(float fadeTime) {
    std::lock_guard lock(mMutex);
    mStopAlls.push_back(fadeTime);
    mCurrentMusic.clear();
}

std::vector<float> Audio::StopAlls() const {
    std::lock_guard lock(mMutex);
    return mStopAlls;
}

void Audio::UnloadClip(const std::string& name) {
    std::lock_guard lock(mMutex);
    mUnloadedClips.push_back(name);
}

std::vector<std::string> Audio::UnloadedClips() const {
    std::lock_guard lock(mMutex);
    return mUnloadedClips;
}

void Audio::ClearClipCache() {
    std::lock_guard lock(mMutex);
    ++mClipCacheClears;
}

int Audio::ClipCacheClears() const {
    std::lock_guard lock(mMutex);
    return mClipCacheClears;
}

void Audio::SetGameMode(bool on) {
    std::lock_guard lock(mMutex);
    mGameMode = on;
}

bool Audio::IsGameMode() const {
    std::lock_guard lock(mMutex);
    return mGameMode;
}

void Audio::SetCategoryVolume(const std::string& category, float volume) {
    std::lock_guard lock(mMutex);
    mCategoryVolumes[category] = std::clamp(volume, 0.0f, 1.0f);
}

float Audio::CategoryVolume(const std::string& category) const {
    std::lock_guard lock(mMutex);
    auto it = mCategoryVolumes.find(category);
    return it == mCategoryVolumes.end() ? 1.0f : it->second;
}

void Audio::Play(const std::string& name, const std::string& category, float volume,
                 std::optional<Vector3> position, const std::string& parent) {
    std::lock_guard lock(mMutex);
    mPlays.push_back({name, category, volume, position, parent});
}

void Audio::Play(const std::string& name, const std::string& category, float volume, std::optional<Vector3> position,
                 const std::string& parent, const StartedCallback& onStarted) {
    auto sound = std::make_shared<AudioObject>(name);
    {
        std::lock_guard lock(mMutex);
        mPlays.push_back({name, category, volume, position, parent});
        mPlaying.push_back(sound);
    }
    if (onStarted) onStarted(sound);
}

std::vector<std::shared_ptr<AudioObject>> Audio::PlayingObjects() const {
    std::lock_guard lock(mMutex);
    return mPlaying;
}

bool Audio::IsPlaying(const std::string& audioId) const {
    std::lock_guard lock(mMutex);
    return std::any_of(mPlaying.begin(), mPlaying.end(),
                       [&](const std::shared_ptr<AudioObject>& sound) { return sound->AudioId() == audioId; });
}

void Audio::CompletePlay(const std::shared_ptr<AudioObject>& sound) {
    if (!sound) return;
    {
        std::lock_guard lock(mMutex);
        auto it = std::find(mPlaying.begin(), mPlaying.end(), sound);
        if (it == mPlaying.end()) return;
        mPlaying.erase(it);
        sound->mPlaying = false;
    }
    if (sound->completelyPlayedDelegate) sound->completelyPlayedDelegate(*sound);
}

std::vector<AudioPlay> Audio::Plays() const {
    std::lock_guard lock(mMutex);
    return mPlays;
}

void Audio::ClearPlays() {
    std::lock_guard lock(mMutex);
    mPlays.clear();
}

void Audio::Stop(const std::string& name) {
    std::lock_guard lock(mMutex);
    mStops.push_back(name);
}

std::vector<std::string> Audio::Stops() const {
    std::lock_guard lock(mMutex);
    return mStops;
}

std::shared_ptr<AudioSource> Audio::CreateSceneSource(const std::string& name, float originalVolume) {
    auto source = std::make_shared<AudioSource>(name, originalVolume);
    std::lock_guard lock(mMutex);
    std::erase_if(mSceneSources, [](const auto& w) { return w.expired(); });
    mSceneSources.push_back(source);
    return source;
}

std::vector<std::shared_ptr<AudioSource>> Audio::SceneSources() const {
    std::lock_guard lock(mMutex);
    std::vector<std::shared_ptr<AudioSource>> alive;
    for (const auto& w : mSceneSources)
        if (auto s = w.lock()) alive.push_back(std::move(s));
    return alive;
}

void Audio::PlayMusic(const std::string& clipName) { PlayMusic(clipName, 1.0f); }

void Audio::PlayMusic(const std::string& clipName, float volume, float delay, float startTime) {
    std::lock_guard lock(mMutex);
    mPlays.push_back({clipName, "Musics", volume, std::nullopt, {}, delay, startTime});
    mCurrentMusic = clipName;
}

void Audio::StopMusic() {
    std::lock_guard lock(mMutex);
    mCurrentMusic.clear();
}

std::string Audio::CurrentMusic() const {
    std::lock_guard lock(mMutex);
    return mCurrentMusic;
}

} // namespace plaf
