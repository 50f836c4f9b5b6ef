#include "platform/LegacyAnimation.h"

#include "platform/Time.h"

namespace plaf {

AnimationClip fieldcodec::Codec<AnimationClip>::Read(const nlohmann::json& j, const TreeRefs& r) {
    if (!j.is_object()) TypeError("a clip object");
    AnimationClip clip;
    if (j.contains("name")) clip.name = Codec<std::string>::Read(j["name"], r);
    if (j.contains("length")) clip.length = Codec<float>::Read(j["length"], r);
    return clip;
}

const AnimationClip* Animation::Find(const std::string& name) const {
    for (const auto& c : clips)
        if (c.name == name) return &c;
    return nullptr;
}

bool Animation::HasClip(const std::string& name) const { return Find(name) != nullptr; }

bool Animation::Play(const std::string& name) {
    if (!Find(name)) return false;
    mCurrent = name;
    mStart = Time::Now();
    return true;
}

bool Animation::Play() {
    if (!defaultClip.empty()) return Play(defaultClip);
    return !clips.empty() && Play(clips.front().name);
}

void Animation::Stop() { mCurrent.clear(); }

void Animation::Rewind() {
    if (!mCurrent.empty()) mStart = Time::Now();
}

bool Animation::IsPlaying(const std::string& name) const { return !name.empty() && mCurrent == name && IsPlaying(); }

bool Animation::IsPlaying() const {
    if (mCurrent.empty()) return false;
    const AnimationClip* clip = Find(mCurrent);
    return clip && Time::Now() - mStart <= clip->length;
}

void Animation::OnEnabled() {
    if (playAutomatically) Play();
}

} // namespace plaf
