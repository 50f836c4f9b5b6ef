#include "platform/LegacyAnimation.h"

#include <limits>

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
    mQueue.clear();
    return true;
}

bool Animation::Play() {
    if (!defaultClip.empty()) return Play(defaultClip);
    return !clips.empty() && Play(clips.front().name);
}

bool Animation::PlayQueued(const std::string& name) {
    if (!Find(name)) return false;
    if (!IsPlaying()) return Play(name);
    mQueue.push_back(name);
    return true;
}

bool Animation::CrossFade(const std::string& name, float fadeLength) {
    if (!Play(name)) return false;
    mFadeLength = fadeLength;
    return true;
}

void Animation::Rewind() {
    if (!mCurrent.empty()) mStart = Time::Now();
}


void Animation::Stop() {
    mCurrent.clear();
    mQueue.clear();
}

void Animation::SetSpeed(const std::string& name, float speed) {
    for (auto& [clip, value] : mSpeeds)
        if (clip == name) {
            value = speed;
            return;
        }
    mSpeeds.emplace_back(name, speed);
}

float Animation::Speed(const std::string& name) const {
    for (const auto& [clip, value] : mSpeeds)
        if (clip == name) return value;
    return 1.0f;
}

double Animation::PlayedLength(const AnimationClip& clip) const {
    const float speed = Speed(clip.name);
    if (speed <= 0) return std::numeric_limits<double>::infinity();
    return clip.length / speed;
}

void Animation::Advance() const {
    while (!mCurrent.empty() && !mQueue.empty()) {
        const AnimationClip* clip = Find(mCurrent);
        const double length = clip ? PlayedLength(*clip) : 0;
        if (Time::Now() - mStart <= length) return;
        mStart += length;
        mCurrent = mQueue.front();
        mQueue.erase(mQueue.begin());
    }
}

const std::string& Animation::CurrentClip() const {
    Advance();
    return mCurrent;
}

bool Animation::IsPlaying(const std::string& name) const { return !name.empty() && CurrentClip() == name && IsPlaying(); }

bool Animation::IsPlaying() const {
    Advance();
    if (mCurrent.empty()) return false;
    const AnimationClip* clip = Find(mCurrent);
    return clip && Time::Now() - mStart <= PlayedLength(*clip);
}

void Animation::OnEnabled() {
    if (playAutomatically) Play();
}

} // namespace plaf
