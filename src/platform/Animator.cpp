/*
 * Tracks the current state's name, when it was entered and at what normalised time. Nothing
 * advances per frame: NormalizedTime works out the progress from the game clock when asked.
 */
#include "platform/Animator.h"

#include <algorithm>

#include "platform/Time.h"

namespace plaf {

bool Animator::Play(const std::string& state) {
    ++mPlayRequests;
    if (std::find(states.begin(), states.end(), state) == states.end()) return false;
    mCurrent = state;
    mEnteredAt = Time::Now();
    mNormalizedTime = 0;
    return true;
}

bool Animator::Play(const std::string& state, int layer, float normalizedTime) {
    if (layer != 0) {
        ++mPlayRequests;
        return false;
    }
    // This call counts the request and resets the normalised time to 0, so the given one must be
    // set after it.
    if (!Play(state)) return false;
    mNormalizedTime = normalizedTime;
    return true;
}

float Animator::NormalizedTime() const {
    auto length = stateLengths.find(mCurrent);
    if (length == stateLengths.end() || length->second <= 0) return mNormalizedTime;
    // Entered at 0.5 with length 4 and speed 2, a state is at 1.0 after one second; the result is
    // not wrapped and runs on past 1.
    return mNormalizedTime + static_cast<float>(Time::Now() - mEnteredAt) * speed / length->second;
}

void Animator::Update(float) { ++mUpdates; }

void Animator::Rebind() {
    mCurrent = defaultState;
    mEnteredAt = Time::Now();
    mNormalizedTime = 0;
    ++mRestarts;
}

} // namespace plaf
