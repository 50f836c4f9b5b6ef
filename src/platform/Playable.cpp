#include "platform/Playable.h"

namespace plaf {

void PlayableGraph::Play() {
    auto behaviours = mBehaviours;
    if (!mStarted) {
        mStarted = true;
        for (auto& b : behaviours) b->OnGraphStart(*this);
    }
    for (auto& b : behaviours) b->OnBehaviourPlay();
}

void PlayableGraph::Pause() {
    auto behaviours = mBehaviours;
    for (auto& b : behaviours) b->OnBehaviourPause();
}

} // namespace plaf
