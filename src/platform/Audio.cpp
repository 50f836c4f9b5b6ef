/*
 * Keeps the state of a toolkit that makes no sound: bounded records of requests, the sounds that
 * count as playing, category volumes and the current music. One mutex guards all of it, and the
 * getters return copies, so a caller's list does not change while it is read. A sound started with
 * a callback joins mPlaying and stays until a newer one needs its place, CompletePlay ends it or
 * Reset clears the list. Notifications run after the mutex is released.
 */
#include "platform/Audio.h"

#include <algorithm>

namespace plaf {

namespace {

// Appends to a record that keeps its newest Audio::kMaxRecords entries.
template <class T> void Record(std::deque<T>& record, T entry) {
    // Making room first keeps the size within the limit: entry 8193 pushes out the first one.
    if (record.size() >= Audio::kMaxRecords) record.pop_front();
    record.push_back(std::move(entry));
}

template <class T> std::vector<T> Copy(const std::deque<T>& record) { return {record.begin(), record.end()}; }

} // namespace

Audio& Audio::Instance() {
    static Audio audio;
    return audio;
}

// Lets the playing sounds go without running their completely-played notifications.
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

// The fade time is only recorded; the current music is cleared at once.
void Audio::StopAll(float fadeTime) {
    std::lock_guard lock(mMutex);
    Record(mStopAlls, fadeTime);
    mCurrentMusic.clear();
}

std::vector<float> Audio::StopAlls() const {
    std::lock_guard lock(mMutex);
    return Copy(mStopAlls);
}

void Audio::UnloadClip(const std::string& name) {
    std::lock_guard lock(mMutex);
    Record(mUnloadedClips, name);
}

std::vector<std::string> Audio::UnloadedClips() const {
    std::lock_guard lock(mMutex);
    return Copy(mUnloadedClips);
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
    // Out-of-range volumes are pulled to the nearest end: 1.4 is stored as 1 and -0.2 as 0.
    mCategoryVolumes[category] = std::clamp(volume, 0.0f, 1.0f);
}

float Audio::CategoryVolume(const std::string& category) const {
    std::lock_guard lock(mMutex);
    // Looks the category up without operator[], which would add an entry for each one merely asked
    // about.
    auto it = mCategoryVolumes.find(category);
    return it == mCategoryVolumes.end() ? 1.0f : it->second;
}

// This form only records the request: the sound never enters mPlaying, so IsPlaying and
// PlayingObjects do not see it.
void Audio::Play(const std::string& name, const std::string& category, float volume,
                 std::optional<Vector3> position, const std::string& parent) {
    std::lock_guard lock(mMutex);
    Record(mPlays, AudioPlay{name, category, volume, position, parent});
}

// The lock covers only the inner block. Both the notification of a sound that gave way and
// onStarted may call back into Audio, and std::mutex cannot be locked again by the thread that
// holds it. The older sound's notification runs before onStarted.
void Audio::Play(const std::string& name, const std::string& category, float volume, std::optional<Vector3> position,
                 const std::string& parent, const StartedCallback& onStarted) {
    auto sound = std::make_shared<AudioObject>(name);
    std::vector<std::shared_ptr<AudioObject>> ended;
    {
        std::lock_guard lock(mMutex);
        Record(mPlays, AudioPlay{name, category, volume, position, parent});
        // New sounds are appended, so the front is the oldest: with 32 playing, the 33rd ends it.
        // It is copied to `ended` before the erase so that it survives for its notification.
        if (mPlaying.size() >= kMaxVoices) {
            ended.push_back(mPlaying.front());
            EndLocked(mPlaying.begin());
        }
        mPlaying.push_back(sound);
    }
    RunCompleted(ended);
    if (onStarted) onStarted(sound);
}

// The caller must hold mMutex, and must keep its own reference to the sound if it needs it
// afterwards, because the erase drops the list's. The iterator is invalid after the call.
void Audio::EndLocked(std::vector<std::shared_ptr<AudioObject>>::iterator playing) {
    (*playing)->mPlaying = false;
    mPlaying.erase(playing);
}

void Audio::RunCompleted(const std::vector<std::shared_ptr<AudioObject>>& ended) {
    for (const auto& sound : ended)
        if (sound->completelyPlayedDelegate) sound->completelyPlayedDelegate(*sound);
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
        // A sound not in the list has already ended or was dropped by Reset; returning here keeps
        // its notification from running twice.
        if (it == mPlaying.end()) return;
        EndLocked(it);
    }
    RunCompleted({sound});
}

std::vector<AudioPlay> Audio::Plays() const {
    std::lock_guard lock(mMutex);
    return Copy(mPlays);
}

void Audio::ClearPlays() {
    std::lock_guard lock(mMutex);
    mPlays.clear();
}

void Audio::Stop(const std::string& name) {
    std::lock_guard lock(mMutex);
    Record(mStops, name);
}

std::vector<std::string> Audio::Stops() const {
    std::lock_guard lock(mMutex);
    return Copy(mStops);
}

std::shared_ptr<AudioSource> Audio::CreateSceneSource(const std::string& name, float originalVolume) {
    auto source = std::make_shared<AudioSource>(name, originalVolume);
    std::lock_guard lock(mMutex);
    // Sweeping out dead sources at each creation keeps the list from growing as scenes come and
    // go.
    std::erase_if(mSceneSources, [](const auto& w) { return w.expired(); });
    mSceneSources.push_back(source);
    return source;
}

std::vector<std::shared_ptr<AudioSource>> Audio::SceneSources() const {
    std::lock_guard lock(mMutex);
    std::vector<std::shared_ptr<AudioSource>> alive;
    // Locking the weak reference yields an owning one, so the sources returned stay alive as long
    // as the caller holds the result.
    for (const auto& w : mSceneSources)
        if (auto s = w.lock()) alive.push_back(std::move(s));
    return alive;
}

void Audio::PlayMusic(const std::string& clipName) { PlayMusic(clipName, 1.0f); }

// Music shares the record of plays with the sounds. It becomes the current music at once, whatever
// the delay, and replaces the previous one without adding an entry to the stops.
void Audio::PlayMusic(const std::string& clipName, float volume, float delay, float startTime) {
    std::lock_guard lock(mMutex);
    Record(mPlays, AudioPlay{clipName, "Musics", volume, std::nullopt, {}, delay, startTime});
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
