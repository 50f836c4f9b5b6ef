// The engine's legacy animation component: named clips with a length and a play speed;
// playing one stops the others; a clip ends once the frame clock has passed its length over
// its speed (a speed of 0 or less holds it); a queued clip starts when the one before ends.
#pragma once

#include <string>
#include <vector>

#include "platform/ComponentFactory.h"

namespace plaf {

struct AnimationClip {
    std::string name;
    float length = 0;
};

namespace fieldcodec {
template <> struct Codec<AnimationClip> {
    static AnimationClip Read(const nlohmann::json& j, const TreeRefs& r);
    static nlohmann::json Write(const AnimationClip& v, TreeRefs&) { return {{"name", v.name}, {"length", v.length}}; }
};
} // namespace fieldcodec

class Animation : public Component {
public:
    std::vector<AnimationClip> clips;
    std::string defaultClip;           // played on activation when playAutomatically
    bool playAutomatically = true;
    bool animateWhenNotVisible = false;  // "always animate", set by UI effects

    bool HasClip(const std::string& name) const;
    // The clip of that name, or null.
    const AnimationClip* GetClip(const std::string& name) const { return Find(name); }
    // Plays the clip, stopping every other (and dropping the queue); false when there is no such clip.
    bool Play(const std::string& name);
    // Plays the default clip.
    bool Play();
    // Plays the clip after the current one (and the clips queued before it) has ended; at
    // once when nothing plays. False when there is no such clip.
    bool PlayQueued(const std::string& name);
    // Fades to the clip over `fadeLength` seconds: headless, it plays the clip as Play does
    // and keeps the fade length. False when there is no such clip (nothing changes then).
    bool CrossFade(const std::string& name, float fadeLength);
    float LastFadeLength() const { return mFadeLength; }
    // Stops every clip and drops the queue.
    void Stop();
    // Moves the playing clip back to its start.
    void Rewind();
    bool IsPlaying(const std::string& name) const;
    // Whether any clip plays.
    bool IsPlaying() const;
    const std::string& CurrentClip() const;
    // The play speed of a clip (1 until set).
    void SetSpeed(const std::string& name, float speed);
    float Speed(const std::string& name) const;

protected:
    void OnEnabled() override;

private:
    const AnimationClip* Find(const std::string& name) const;
    // The seconds the clip plays for at its speed (forever at a speed of 0 or less).
    double PlayedLength(const AnimationClip& clip) const;
    // Moves on to the queued clips whose turn has come.
    void Advance() const;

    mutable std::string mCurrent;
    mutable double mStart = 0;
    mutable std::vector<std::string> mQueue;
    std::vector<std::pair<std::string, float>> mSpeeds;
    float mFadeLength = 0;
};

} // namespace plaf
