// The timeline player on a stepped clock: clip start, frames and end in order, mixer input
// weights over blends, bindings and exposed references, pause and resume, and the stopped
// notification at the end (once, also when a behaviour stops the director mid-frame).
#include "platform/SceneTestSupport.h"
#include "platform/Timeline.h"

namespace {

using scenetest::Journal;

// Notes start, play and pause in the journal but merely counts frames, so the expected journals do
// not depend on how many frames ran.
class NoteBehaviour : public plaf::FramePlayableBehaviour {
public:
    NoteBehaviour(Journal& journal, std::string tag) : mJournal(journal), mTag(std::move(tag)) {}
    void OnGraphStart(const plaf::PlayableGraph& graph) override {
        // Looked up when the graph starts, so a director must have been given its reference values
        // before that.
        resolved = graph.GetReferenceValue("target");
        mJournal.push_back(mTag + ".start");
    }
    void OnBehaviourPlay() override { mJournal.push_back(mTag + ".play"); }
    void OnBehaviourPause() override { mJournal.push_back(mTag + ".pause"); }
    void ProcessFrame(const plaf::Playable&, const plaf::FrameData&, plaf::Object* playerData) override {
        bound = playerData;
        ++frames;
        // Called in place and not through a copy, so the work must not reassign onFrame while it
        // runs.
        if (onFrame) onFrame();
    }
    plaf::Object* resolved = nullptr;
    plaf::Object* bound = nullptr;
    int frames = 0;
    std::function<void()> onFrame;

private:
    Journal& mJournal;
    std::string mTag;
};

// Hands its behaviour to the graph and keeps a share of it, so a test can still inspect it after
// the graph is gone. `made` is null until a graph has been built, and a later graph would replace
// it.
class NoteAsset : public plaf::PlayableAsset {
public:
    NoteAsset(Journal& journal, std::string tag) : mJournal(journal), mTag(std::move(tag)) {}
    std::shared_ptr<plaf::PlayableBehaviour> CreatePlayable(plaf::PlayableGraph&, plaf::GameObject*) override {
        made = std::make_shared<NoteBehaviour>(mJournal, mTag);
        return made;
    }
    std::shared_ptr<NoteBehaviour> made;

private:
    Journal& mJournal;
    std::string mTag;
};

// Records the weights its inputs had each frame.
class WeightMixer : public plaf::FramePlayableBehaviour {
public:
    void ProcessFrame(const plaf::Playable& playable, const plaf::FrameData&, plaf::Object*) override {
        std::vector<float> w;
        for (int i = 0; i < playable.GetInputCount(); ++i) w.push_back(playable.GetInputWeight(i));
        weights.push_back(w);
    }
    // One entry for each processed frame, holding one weight per input in input order.
    std::vector<std::vector<float>> weights;
};

// Supplies a mixer that records weights and shares its ownership, so the record can be read after
// the director has stopped.
class MixedTrack : public plaf::TrackAsset {
public:
    std::shared_ptr<plaf::PlayableBehaviour> CreateTrackMixer(plaf::PlayableGraph&, plaf::GameObject*, int) override {
        mixer = std::make_shared<WeightMixer>();
        return mixer;
    }
    std::shared_ptr<WeightMixer> mixer;
};

class TimelineTest : public scenetest::SceneTest {
protected:
    plaf::TimelineClip Clip(std::shared_ptr<plaf::PlayableAsset> asset, double start, double duration) {
        plaf::TimelineClip clip;
        clip.asset = std::move(asset);
        clip.start = start;
        clip.duration = duration;
        return clip;
    }
    // The director starts by itself in the first step unless playOnAwake is turned off, so the
    // caller still has time to set bindings and references.
    plaf::PlayableDirector* MakeDirector(std::shared_ptr<plaf::TimelineAsset> timeline) {
        plaf::GameObject* go = plaf::GameObject::Create("Timeline");
        auto* director = go->AddComponent<plaf::PlayableDirector>();
        director->playableAsset = std::move(timeline);
        // Counts the notices instead of setting a flag, so that a repeated one would show.
        director->AddStopped([this](plaf::PlayableDirector&) { ++stopped; });
        return director;
    }
    int stopped = 0;
};

TEST_F(TimelineTest, ClipsStartRunAndEndInTimeAndTheEndStopsTheDirectorOnce) {
    auto first = std::make_shared<NoteAsset>(journal, "a");
    auto second = std::make_shared<NoteAsset>(journal, "b");
    auto track = std::make_shared<plaf::TrackAsset>();
    track->clips = {Clip(first, 0, 0.5), Clip(second, 0.5, 0.5)};
    auto timeline = std::make_shared<plaf::TimelineAsset>();
    timeline->tracks = {track};
    plaf::PlayableDirector* director = MakeDirector(timeline);
    plaf::GameObject* dialog = plaf::GameObject::Create("Dialog");
    // The binding is keyed by the track object and the reference by name. Both are set before the
    // first step because the graph starts there.
    director->SetGenericBinding(track.get(), dialog);
    director->SetReferenceValue("target", dialog);

    Step(0.25);  // first frame: plays on awake
    // Both behaviours hear of the graph's start, though b's clip begins at 0.5 s; only the clip
    // under the current time plays.
    EXPECT_EQ(journal, (Journal{"a.start", "b.start", "a.play"}));
    ASSERT_TRUE(first->made);
    EXPECT_EQ(first->made->resolved, dialog) << "the exposed reference";
    EXPECT_EQ(first->made->bound, dialog) << "the track's binding";
    // Together with the first step this makes 1.0 s, the end of the last clip. At 0.5 s a is
    // paused before b plays, and at the end b is paused as the director stops.
    for (int i = 0; i < 3; ++i) Step(0.25);
    EXPECT_EQ(journal, (Journal{"a.start", "b.start", "a.play", "a.pause", "b.play", "b.pause"}));
    EXPECT_EQ(stopped, 1);
    EXPECT_FALSE(director->IsStarted());
    Step(0.25);
    EXPECT_EQ(stopped, 1) << "stopped once";
    director->Stop();
    EXPECT_EQ(stopped, 1) << "a stop of a stopped director does nothing";
}

TEST_F(TimelineTest, MixerInputsCarryTheClipWeightsOverTheBlends) {
    auto track = std::make_shared<MixedTrack>();
    // Clip a covers 0 to 2 s and b covers 1 to 3 s, so both blends span the same second from 1 to
    // 2. At 1.5 s they are half done, giving 0.5 each; at 0.5 s and 2.5 s one clip has the full
    // weight.
    plaf::TimelineClip in = Clip(std::make_shared<NoteAsset>(journal, "a"), 0, 2);
    in.blendOutDuration = 1;
    plaf::TimelineClip out = Clip(std::make_shared<NoteAsset>(journal, "b"), 1, 2);
    out.blendInDuration = 1;
    track->clips = {in, out};
    auto timeline = std::make_shared<plaf::TimelineAsset>();
    timeline->tracks = {track};
    plaf::PlayableDirector* director = MakeDirector(timeline);
    director->playOnAwake = false;
    const struct {
        double time;
        float a, b;
    } cases[] = {{0.5, 1, 0}, {1.5, 0.5f, 0.5f}, {2.5, 0, 1}};
    for (const auto& c : cases) {
        // Evaluates at once, with no Play and no driver step, so the mixer's last entry belongs to
        // this case.
        director->SetTimeAndEvaluate(c.time);
        ASSERT_TRUE(track->mixer);
        // Both clips stay inputs of the mixer even when one is outside its time; that one has
        // weight 0 and is not dropped.
        ASSERT_EQ(track->mixer->weights.back().size(), 2u);
        EXPECT_FLOAT_EQ(track->mixer->weights.back()[0], c.a) << c.time;
        EXPECT_FLOAT_EQ(track->mixer->weights.back()[1], c.b) << c.time;
    }
}

TEST_F(TimelineTest, PauseHoldsTheTimeAndResumeGoesOn) {
    auto asset = std::make_shared<NoteAsset>(journal, "a");
    auto track = std::make_shared<plaf::TrackAsset>();
    track->clips = {Clip(asset, 0, 1)};
    auto timeline = std::make_shared<plaf::TimelineAsset>();
    timeline->tracks = {track};
    plaf::PlayableDirector* director = MakeDirector(timeline);
    Step(0.25);
    Step(0.25);
    director->Pause();
    EXPECT_EQ(director->state(), plaf::PlayableDirector::PlayState::Paused);
    const double held = director->time();
    // Eight steps are 2 s, longer than the whole clip, so a clock that still ran would have
    // reached the end and raised `stopped`.
    for (int i = 0; i < 8; ++i) Step(0.25);
    EXPECT_EQ(director->time(), held);
    EXPECT_EQ(stopped, 0);
    director->Resume();
    // Resume plays the behaviour again before any further step, and in the same graph: there is no
    // second "a.start".
    EXPECT_EQ(journal, (Journal{"a.start", "a.play", "a.pause", "a.play"}));
    // From the held 0.5 s two of these steps reach the end at 1 s; the other two would show a
    // second notice.
    for (int i = 0; i < 4; ++i) Step(0.25);
    EXPECT_EQ(stopped, 1);
}

TEST_F(TimelineTest, ABehaviourThatStopsTheDirectorFinishesItsFrameFirst) {
    auto asset = std::make_shared<NoteAsset>(journal, "a");
    auto track = std::make_shared<MixedTrack>();
    track->clips = {Clip(asset, 0, 5)};
    auto timeline = std::make_shared<plaf::TimelineAsset>();
    timeline->tracks = {track};
    plaf::PlayableDirector* director = MakeDirector(timeline);
    director->playOnAwake = false;
    // Builds the graph and processes a first frame right away, which is why `made` is already set
    // below.
    director->Play();
    ASSERT_TRUE(asset->made);
    // Set after Play, so the stop comes from inside the frame of the next step. The director must
    // put off the teardown until that frame is done, since the behaviour calling Stop and the
    // mixer after it are still in use.
    asset->made->onFrame = [director] { director->Stop(); };
    Step(0.25);
    EXPECT_EQ(stopped, 1);
    // One entry comes from Play and one from the step.
    EXPECT_EQ(track->mixer->weights.size(), 2u) << "the mixer still ran in the stopping frame";
    EXPECT_EQ(journal.back(), "a.pause");
}

} // namespace
