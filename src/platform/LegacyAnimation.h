// The engine's legacy animation component: named clips with a length and a play speed;
// playing one stops the others; a clip played once ends once the frame clock has passed its
// length over its speed (a speed of 0 or less holds it), a looping or clamped one plays on;
// a queued clip starts when the one before ends. A clip's events call a named method with a
// string on the components of the object (as a named message, Messages.h) when the playing
// clip's time passes them, checked once a frame.
#pragma once

#include <string>
#include <vector>

#include "platform/BundleAssets.h"
#include "platform/ComponentFactory.h"

namespace plaf {

// How a clip behaves at its end: Default and Once stop it, Loop and PingPong play it on,
// ClampForever holds its last frame and counts as playing.
enum class WrapMode : int { Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

// An event at `time` seconds of its clip: the method `functionName` with `stringParameter`.
struct AnimationEvent {
    float time = 0;
    std::string functionName;
    std::string stringParameter;
};

struct AnimationClip {
    AnimationClip(std::string name = {}, float length = 0, WrapMode wrapMode = WrapMode::Default,
                  std::vector<AnimationEvent> events = {})
        : name(std::move(name)), length(length), wrapMode(wrapMode), events(std::move(events)) {}

    std::string name;
    float length = 0;
    WrapMode wrapMode = WrapMode::Default;
    std::vector<AnimationEvent> events;
};

namespace fieldcodec {
template <> struct Codec<AnimationClip> {
    static AnimationClip Read(const nlohmann::json& j, const TreeRefs& r);
    static void Write(const AnimationClip& v, TreeRefs&, nlohmann::json& out);
};
} // namespace fieldcodec

// An animation clip shipped as an asset, added to clip players under its asset name.
class AnimationClipAsset final : public Asset {
public:
    AnimationClipAsset(std::string name, AnimationClip clip) : Asset(std::move(name), AssetKind::Clip), clip(std::move(clip)) {}
    AnimationClip clip;
};

class Animation : public Component {
public:
    std::vector<AnimationClip> clips;
    std::string defaultClip;           // played on activation when playAutomatically
    bool playAutomatically = true;
    bool animateWhenNotVisible = false;  // "always animate", set by UI effects
    // The wrap mode of every clip; Default leaves each clip's own.
    WrapMode wrapMode = WrapMode::Default;

    bool HasClip(const std::string& name) const;
    // Adds the clip under `name` (a shared clip; a clip of that name already there is replaced).
    void AddClip(const AnimationClip& clip, const std::string& name);
    // The clip of that name, or null.
    const AnimationClip* GetClip(const std::string& name) const { return Find(name); }
    // Plays the clip, stopping every other (and dropping the queue); false when there is no such clip.
    bool Play(const std::string& name);
    // Plays the default clip.
    bool Play();
    // The times Play (or CrossFade) started the clip so far.
    int PlayCount(const std::string& name) const;
    // Plays the clip after the current one (and the clips queued before it) has ended; at
    // once when nothing plays. False when there is no such clip.
    bool PlayQueued(const std::string& name);
    // Fades to the clip over `fadeLength` seconds: headless, it plays the clip as Play does
    // and keeps the fade length. False when there is no such clip (nothing changes then).
    bool CrossFade(const std::string& name, float fadeLength);
    float LastFadeLength() const { return mFadeLength; }
    // Fades to the clip once the current one (and those queued before it) has ended, as
    // PlayQueued does, keeping the fade length. False when there is no such clip.
    bool CrossFadeQueued(const std::string& name, float fadeLength);
    // The clip queued last ("" with none).
    std::string LastQueued() const { return mQueue.empty() ? std::string() : mQueue.back(); }
    // Poses the model at the playing clip's current time: headless, nothing to pose; the
    // clip and its normalised time are kept ("" and 0 when nothing plays).
    void Sample() {
        mSampledClip = CurrentClip();
        mSampledTime = NormalizedTime(mSampledClip);
    }
    const std::string& SampledClip() const { return mSampledClip; }
    float SampledNormalizedTime() const { return mSampledTime; }
    // Stops every clip and drops the queue.
    void Stop();
    // Moves the playing clip back to its start.
    void Rewind();
    bool IsPlaying(const std::string& name) const;
    // Whether any clip plays.
    bool IsPlaying() const;
    const std::string& CurrentClip() const;
    // The play speed of a clip (1 until set).
    // A change of the playing clip's speed takes effect from now on.
    void SetSpeed(const std::string& name, float speed);
    float Speed(const std::string& name) const;
    // Sets the clip's own wrap mode (nothing without such a clip).
    void SetClipWrapMode(const std::string& name, WrapMode mode);
    // The wrap mode the clip plays with: the component's when set, else the clip's own.
    WrapMode ClipWrapMode(const std::string& name) const;
    // The playing clip's time over its length (past 1 for a clip that plays on); 0 for a
    // clip that does not play or has no length. Setting it moves the playing clip there.
    float NormalizedTime(const std::string& name) const;
    void SetNormalizedTime(const std::string& name, float normalizedTime);

protected:
    void OnEnabled() override;
    // Fires the events the playing clip passed since the last frame.
    void OnFrame() override;

private:
    const AnimationClip* Find(const std::string& name) const;
    // The seconds the clip plays for at its speed (forever at a speed of 0 or less).
    double PlayedLength(const AnimationClip& clip) const;
    // Moves on to the queued clips whose turn has come.
    void Advance() const;
    // The playing clip's time in seconds of the clip (0 without one).
    double ClipTime() const;
    // Starts the clip at clip time 0 now (or at `start`).
    void Begin(const std::string& name, double start) const;

    mutable std::string mCurrent;
    mutable double mStart = 0;       // frame time at which the clip time was mClipBase
    mutable double mClipBase = 0;
    mutable double mEventsDone = -1;  // the clip time up to which events have fired
    mutable std::vector<std::string> mQueue;
    std::vector<std::pair<std::string, float>> mSpeeds;
    std::vector<std::pair<std::string, int>> mPlayCounts;
    float mFadeLength = 0;
    std::string mSampledClip;
    float mSampledTime = 0;
};

} // namespace plaf
