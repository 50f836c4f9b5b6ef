/*
 * Derives the play position from the unscaled clock instead of summing frame times, and ends
 * playback before telling the listeners.
 */
#include "platform/VideoPlayer.h"

#include <vector>

#include "platform/Time.h"

namespace plaf {

void VideoPlayer::Play() {
    if (!clip) return;
    mPlaying = true;
    // Backdated by the position: resuming at 3 when the clock says 10 stores 7.
    mStartedAt = Time::UnscaledNow() - time;
}

void VideoPlayer::Stop() {
    mPlaying = false;
    time = 0;
}

int VideoPlayer::AddLoopPointReached(std::function<void(VideoPlayer&)> listener) {
    int id = mNextListener++;
    mLoopPointReached[id] = std::move(listener);
    return id;
}

void VideoPlayer::RemoveLoopPointReached(int id) { mLoopPointReached.erase(id); }

void VideoPlayer::OnFrame() {
    if (!mPlaying || !clip) return;
    time = Time::UnscaledNow() - mStartedAt;
    if (time < clip->length) return;
    time = clip->length;
    mPlaying = false;
    std::vector<std::function<void(VideoPlayer&)>> listeners;  // a listener may unsubscribe
    for (const auto& [id, listener] : mLoopPointReached) listeners.push_back(listener);
    // A listener may destroy this player, so the ref is tested before each call.
    Ref<VideoPlayer> self = this;
    for (const auto& listener : listeners)
        if (self && listener) listener(*this);
}

} // namespace plaf
