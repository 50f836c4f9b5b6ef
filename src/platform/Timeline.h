// The engine's timeline player: a director component plays a timeline asset (tracks of
// clips over time) through a playable graph. Each track may be bound to an object, which
// its behaviours receive each frame; a track may make a mixer behaviour whose inputs are its
// clips with their current weights (1 inside a clip, ramping over the clip's blend-in and
// blend-out). Clip behaviours hear the graph start, their clip's start, each frame of the
// clip and the clip's pause or end. The graph's table of exposed references resolves the
// names clips store. The director advances with the scaled frame time while playing and
// stops itself at the end of the timeline (stopped notification). Main thread only.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/ObjectRef.h"
#include "platform/Playable.h"

namespace plaf {

class GameObject;
class TrackAsset;

// What a behaviour's frame step receives: the graph and the mixer inputs with their
// weights (empty for a clip behaviour).
class Playable {
public:
    struct Input {
        PlayableBehaviour* behaviour = nullptr;
        float weight = 0;
    };
    explicit Playable(const PlayableGraph& graph, std::vector<Input> inputs = {})
        : mGraph(graph), mInputs(std::move(inputs)) {}
    const PlayableGraph& GetGraph() const { return mGraph; }
    int GetInputCount() const { return static_cast<int>(mInputs.size()); }
    float GetInputWeight(int index) const { return InRange(index) ? mInputs[index].weight : 0.0f; }
    template <class T> T* GetInputBehaviour(int index) const {
        return InRange(index) ? dynamic_cast<T*>(mInputs[index].behaviour) : nullptr;
    }

private:
    bool InRange(int index) const { return index >= 0 && index < GetInputCount(); }
    const PlayableGraph& mGraph;
    std::vector<Input> mInputs;
};

struct FrameData {
    float deltaTime = 0;
    float weight = 1;
};

// A behaviour that also runs each frame of its clip (or, as a mixer, of its track).
class FramePlayableBehaviour : public PlayableBehaviour {
public:
    // `playerData` is the track's bound object (null when unbound).
    virtual void ProcessFrame(const Playable& playable, const FrameData& info, Object* playerData) {
        (void)playable, (void)info, (void)playerData;
    }
};

// A clip's asset: makes the clip's behaviour when the graph is built.
class PlayableAsset {
public:
    virtual ~PlayableAsset() = default;
    virtual std::shared_ptr<PlayableBehaviour> CreatePlayable(PlayableGraph& graph, GameObject* owner) = 0;
};

struct TimelineClip {
    std::shared_ptr<PlayableAsset> asset;
    double start = 0;
    double duration = 0;
    double blendInDuration = 0;
    double blendOutDuration = 0;
    std::string displayName;
    double end() const { return start + duration; }
    // 0 outside the clip, 1 inside, linear over the blend-in and blend-out.
    float WeightAt(double time) const;
};

class TrackAsset {
public:
    virtual ~TrackAsset() = default;
    std::string name;
    std::vector<TimelineClip> clips;
    // The track's mixer with one input per clip, or null (the clips run on their own).
    virtual std::shared_ptr<PlayableBehaviour> CreateTrackMixer(PlayableGraph& graph, GameObject* owner, int inputCount) {
        (void)graph, (void)owner, (void)inputCount;
        return nullptr;
    }
};

class TimelineAsset {
public:
    std::vector<std::shared_ptr<TrackAsset>> tracks;
    // Seconds; when 0, the end of the last clip.
    double fixedDuration = 0;
    double duration() const;
};

class PlayableDirector : public Component {
public:
    enum class PlayState { Paused = 0, Playing = 1 };
    using StoppedListener = std::function<void(PlayableDirector& director)>;

    std::shared_ptr<TimelineAsset> playableAsset;
    // Seconds of a director without timeline asset (a scene's director that only runs time).
    double duration = 0;
    bool playOnAwake = true;

    void Play();
    void Pause();
    void Resume();
    // Ends the playback: the active clips pause, the time goes back to 0, the graph is
    // dropped and the stopped listeners run. Nothing when not started.
    void Stop();
    PlayState state() const { return mState; }
    bool IsStarted() const { return mGraph != nullptr; }
    double time() const { return mTime; }
    double Duration() const { return playableAsset ? playableAsset->duration() : duration; }
    // Moves the time and evaluates the graph at once, building it when needed (scrubbing).
    void SetTimeAndEvaluate(double time);

    void SetGenericBinding(const TrackAsset* track, Object* value) { mBindings[track] = Ref<Object>(value); }
    Object* GetGenericBinding(const TrackAsset* track) const;
    // The exposed-reference table of the graph the director builds.
    void SetReferenceValue(const std::string& name, Object* value);

    int AddStopped(StoppedListener listener);
    void RemoveStopped(int id);

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    struct ClipState {
        const TimelineClip* clip = nullptr;
        std::shared_ptr<PlayableBehaviour> behaviour;
        bool active = false;
    };
    struct TrackState {
        const TrackAsset* track = nullptr;
        std::shared_ptr<PlayableBehaviour> mixer;
        std::vector<ClipState> clips;
    };

    void Build();
    void Evaluate(float deltaTime);
    void EvaluateTracks(float deltaTime);
    void PauseActiveClips();

    std::unique_ptr<PlayableGraph> mGraph;
    std::shared_ptr<TimelineAsset> mBuiltAsset;  // kept alive while its clips are referenced
    std::vector<TrackState> mTracks;
    std::map<const TrackAsset*, Ref<Object>> mBindings;
    std::map<std::string, Ref<Object>> mReferences;
    std::map<int, StoppedListener> mStopped;
    int mNextListener = 0;
    PlayState mState = PlayState::Paused;
    double mTime = 0;
    bool mEvaluating = false;
    bool mStopPending = false;
};

} // namespace plaf
