#include "platform/Animator.h"

#include <algorithm>

#include "platform/Time.h"

namespace plaf {

bool Animator::Play(const std::string& state) {
    if (std::find(states.begin(), states.end(), state) == states.end()) return false;
    mCurrent = state;
    mEnteredAt = Time::Now();
    return true;
}

void Animator::Rebind() {
    mCurrent = defaultState;
    mEnteredAt = Time::Now();
    ++mRestarts;
}

} // namespace plaf
