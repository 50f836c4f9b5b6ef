// The engine's legacy animation component: named clips with a length; playing one stops
// the others; a clip ends once the frame clock has passed its length.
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
    // Plays the clip, stopping every other; false when there is no such clip.
    bool Play(const std::string& name);
    // Plays the default clip.
    bool Play();
    void Stop();
    // Moves the playing clip back to its start.
    void Rewind();
    bool IsPlaying(const std::string& name) const;
    // Whether any clip plays.
    bool IsPlaying() const;
    const std::string& CurrentClip() const { return mCurrent; }

protected:
    void OnEnabled() override;

private:
    const AnimationClip* Find(const std::string& name) const;
    std::string mCurrent;
    double mStart = 0;
};

} // namespace plaf
