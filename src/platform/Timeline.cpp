/*
 * Plays a timeline asset by running its clips' behaviours and track mixers at the director's
 * current time. Play and SetTimeAndEvaluate build the graph on first need, OnFrame advances the
 * time, and EvaluateTracks switches clips on or off and passes them their weights. Stop ends in a
 * full teardown, so the next Play builds afresh from time 0. Behaviours may call back into the
 * director during evaluation, which mEvaluating and mStopPending handle.
 */
#include "platform/Timeline.h"

#include <algorithm>

#include "platform/Time.h"
#include "platform/ui/UiTools.h"

namespace plaf {

float TimelineClip::WeightAt(double time) const {
    if (time < start || time > end() || duration <= 0) return 0;
    double weight = 1;
    // Rises from 0 to 1: a clip starting at 2 with a blend-in of 1 has weight 0.5 at time 2.5.
    if (blendInDuration > 0 && time < start + blendInDuration) weight = (time - start) / blendInDuration;
    // Falls to 0 at the end. Where both blends overlap, the smaller weight counts.
    if (blendOutDuration > 0 && time > end() - blendOutDuration)
        weight = std::min(weight, (end() - time) / blendOutDuration);
    return static_cast<float>(std::clamp(weight, 0.0, 1.0));
}

double TimelineAsset::duration() const {
    // A positive fixed length wins; otherwise the latest clip end decides, or 0 without clips.
    if (fixedDuration > 0) return fixedDuration;
    double end = 0;
    for (const auto& track : tracks)
        if (track)
            for (const TimelineClip& clip : track->clips) end = std::max(end, clip.end());
    return end;
}

Object* PlayableDirector::GetGenericBinding(const TrackAsset* track) const {
    auto it = mBindings.find(track);
    return it == mBindings.end() ? nullptr : it->second.Get();
}

void PlayableDirector::SetReferenceValue(const std::string& name, Object* value) {
    // Kept for later builds as well as handed to a graph that already exists.
    mReferences[name] = Ref<Object>(value);
    if (mGraph) mGraph->SetReferenceValue(name, value);
}

int PlayableDirector::AddStopped(StoppedListener listener) {
    // Ids only count up, so removing a listener does not free its id for another.
    mStopped[++mNextListener] = std::move(listener);
    return mNextListener;
}

void PlayableDirector::RemoveStopped(int id) { mStopped.erase(id); }

void PlayableDirector::Build() {
    mGraph = std::make_unique<PlayableGraph>();
    // Set before any playable is created, so CreatePlayable can already find the references in the
    // graph.
    for (const auto& [name, value] : mReferences) mGraph->SetReferenceValue(name, value.Get());
    mTracks.clear();
    mBuiltAsset = playableAsset;
    if (mBuiltAsset) {
        for (const auto& track : mBuiltAsset->tracks) {
            if (!track) continue;
            TrackState state;
            state.track = track.get();
            for (const TimelineClip& clip : track->clips) {
                ClipState cs;
                // Points into the asset's own clip list, which must not be changed while this
                // graph exists.
                cs.clip = &clip;
                if (clip.asset) cs.behaviour = clip.asset->CreatePlayable(*mGraph, GetGameObject());
                if (cs.behaviour) mGraph->AddBehaviour(cs.behaviour);
                // Clips without a behaviour are kept too, so state and mixer input positions match
                // the clip positions.
                state.clips.push_back(std::move(cs));
            }
            state.mixer = track->CreateTrackMixer(*mGraph, GetGameObject(), static_cast<int>(track->clips.size()));
            if (state.mixer) mGraph->AddBehaviour(state.mixer);
            mTracks.push_back(std::move(state));
        }
    }
    mGraph->Start();
}

void PlayableDirector::Play() {
    if (!mGraph) Build();
    mState = PlayState::Playing;
    // Applies the current time at once instead of waiting for the next frame. Play does not
    // rewind, so it also continues from a pause.
    Evaluate(0);
}

void PlayableDirector::Pause() {
    if (mState != PlayState::Playing) return;
    mState = PlayState::Paused;
    // Marks the clips inactive, so the evaluation in Resume calls OnBehaviourPlay on them again.
    PauseActiveClips();
}

void PlayableDirector::Resume() {
    if (!mGraph || mState == PlayState::Playing) return;
    mState = PlayState::Playing;
    Evaluate(0);
}

void PlayableDirector::Stop() {
    if (!mGraph) return;
    // Tearing down now would destroy mTracks while EvaluateTracks is looping over it; Evaluate
    // calls Stop again when the pass is over.
    if (mEvaluating) {  // a behaviour asked: finish the frame first
        mStopPending = true;
        return;
    }
    mStopPending = false;
    PauseActiveClips();
    mState = PlayState::Paused;
    mTime = 0;
    mGraph.reset();
    mTracks.clear();
    // Iterates over a copy because listeners may add or remove entries; the count check skips one
    // removed by an earlier listener. The graph is already gone here, so a listener can call Play
    // and get a new one.
    auto listeners = mStopped;
    for (auto& [id, listener] : listeners)
        if (mStopped.count(id)) UiTools::SafeCall("timeline stopped", listener, *this);
}

void PlayableDirector::SetTimeAndEvaluate(double time) {
    if (!mGraph) Build();
    // The play state stays as it is, so a paused director can be moved to any time and still show
    // it.
    mTime = time;
    Evaluate(0);
}

void PlayableDirector::PauseActiveClips() {
    for (TrackState& track : mTracks)
        for (ClipState& clip : track.clips)
            if (clip.active) {
                // Cleared before the callback, so a nested pass does not pause the same clip
                // twice.
                clip.active = false;
                if (clip.behaviour) clip.behaviour->OnBehaviourPause();
            }
}

void PlayableDirector::Evaluate(float deltaTime) {
    // A nested call from a behaviour is ignored, since the outer pass is still using the track
    // states.
    if (!mGraph || mEvaluating) return;
    mEvaluating = true;
    EvaluateTracks(deltaTime);
    mEvaluating = false;
    if (mStopPending) Stop();
}

void PlayableDirector::EvaluateTracks(float deltaTime) {
    const PlayableGraph& graph = *mGraph;
    for (size_t t = 0; t < mTracks.size(); ++t) {
        TrackState& track = mTracks[t];
        Object* bound = GetGenericBinding(track.track);
        std::vector<Playable::Input> inputs;
        for (ClipState& clip : track.clips) {
            float weight = clip.clip->WeightAt(mTime);
            // The end is excluded: with clips at 0 to 2 and 2 to 4, only the second is active at
            // time 2.
            bool inside = mTime >= clip.clip->start && mTime < clip.clip->end();
            if (inside && !clip.active) {
                clip.active = true;
                // Comes before the clip's first ProcessFrame, so a behaviour can prepare itself
                // here.
                if (clip.behaviour) clip.behaviour->OnBehaviourPlay();
            } else if (!inside && clip.active) {
                clip.active = false;
                if (clip.behaviour) clip.behaviour->OnBehaviourPause();
            }
            if (clip.active)
                if (auto* frame = dynamic_cast<FramePlayableBehaviour*>(clip.behaviour.get()))
                    frame->ProcessFrame(Playable(graph), FrameData{deltaTime, weight}, bound);
            // WeightAt still counts the exact end as inside, so an inactive clip's weight is
            // forced to 0 for the mixer.
            inputs.push_back({clip.behaviour.get(), clip.active ? weight : 0.0f});
        }
        // Runs after the track's clips, so it sees what they did this frame and gets every input's
        // weight.
        if (auto* mixer = dynamic_cast<FramePlayableBehaviour*>(track.mixer.get()))
            mixer->ProcessFrame(Playable(graph, std::move(inputs)), FrameData{deltaTime, 1}, bound);
    }
}

void PlayableDirector::OnFirstFrame() {
    // An existing graph means that something already started or positioned the timeline, which
    // must not be overridden.
    if (playOnAwake && !mGraph) Play();
}

void PlayableDirector::OnFrame() {
    if (!mGraph || mState != PlayState::Playing) return;
    float delta = Time::DeltaTime();
    mTime += delta;
    // Reaching the end stops without evaluating that last time; active clips get their pause call
    // through Stop.
    if (mTime >= Duration()) {
        Stop();
        return;
    }
    Evaluate(delta);
}

void PlayableDirector::OnDestroyed() {
    // Cleared first, and Stop is not used, so destruction pauses the clips without reporting a
    // stop.
    mStopped.clear();
    PauseActiveClips();
    mGraph.reset();
    mTracks.clear();
}

} // namespace plaf
