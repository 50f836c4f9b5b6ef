#include "platform/Playable.h"

namespace plaf {

void PlayableGraph::Start() {
    if (mStarted) return;
    mStarted = true;
    auto behaviours = mBehaviours;
    for (auto& b : behaviours) b->OnGraphStart(*this);
}

void PlayableGraph::Play() {
    Start();
    auto behaviours = mBehaviours;
    for (auto& b : behaviours) b->OnBehaviourPlay();
}

void PlayableGraph::Pause() {
    auto behaviours = mBehaviours;
    for (auto& b : behaviours) b->OnBehaviourPause();
}

} // namespace plaf
