/*
 * Plays named clips against the frame clock without adding up time each frame: the clip time is
 * worked out on demand from a base, a start time and the speed. Queries first call Advance, which
 * moves on to queued clips that are due, so even const methods can change the playing state.
 * OnFrame then fires the events between the last clip time it handled and the present one.
 */
#include "platform/LegacyAnimation.h"

#include <any>
#include <algorithm>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "platform/Messages.h"
#include "platform/Time.h"

namespace plaf {

// Keys that are absent keep the clip's defaults, so the wrap mode and events that Write leaves out
// come back as Default and an empty list.
AnimationClip fieldcodec::Codec<AnimationClip>::Read(const nlohmann::json& j, const TreeRefs& r) {
    if (!j.is_object()) TypeError("a clip object");
    AnimationClip clip;
    if (j.contains("name")) clip.name = Codec<std::string>::Read(j["name"], r);
    if (j.contains("length")) clip.length = Codec<float>::Read(j["length"], r);
    if (j.contains("wrapMode")) clip.wrapMode = static_cast<WrapMode>(Codec<int>::Read(j["wrapMode"], r));
    if (j.contains("events")) {
        if (!j["events"].is_array()) TypeError("a list of clip events");
        for (const auto& e : j["events"]) {
            if (!e.is_object()) TypeError("a clip event object");
            AnimationEvent event;
            if (e.contains("time")) event.time = Codec<float>::Read(e["time"], r);
            if (e.contains("functionName")) event.functionName = Codec<std::string>::Read(e["functionName"], r);
            if (e.contains("stringParameter")) event.stringParameter = Codec<std::string>::Read(e["stringParameter"], r);
            clip.events.push_back(std::move(event));
        }
    }
    return clip;
}

void fieldcodec::Codec<AnimationClip>::Write(const AnimationClip& v, TreeRefs&, nlohmann::json& out) {
    nlohmann::json j{{"name", v.name}, {"length", v.length}};
    if (v.wrapMode != WrapMode::Default) j["wrapMode"] = static_cast<int>(v.wrapMode);
    if (!v.events.empty()) {
        j["events"] = nlohmann::json::array();
        for (const auto& e : v.events)
            j["events"].push_back({{"time", e.time}, {"functionName", e.functionName}, {"stringParameter", e.stringParameter}});
    }
    out = std::move(j);
}

namespace {
bool PlaysOn(WrapMode mode) { return mode == WrapMode::Loop || mode == WrapMode::PingPong || mode == WrapMode::ClampForever; }
} // namespace

// The pointer aims into `clips`, so it can dangle once a clip is added or removed.
const AnimationClip* Animation::Find(const std::string& name) const {
    for (const auto& c : clips)
        if (c.name == name) return &c;
    return nullptr;
}

bool Animation::HasClip(const std::string& name) const { return Find(name) != nullptr; }

void Animation::Begin(const std::string& name, double start) const {
    mCurrent = name;
    mStart = start;
    mClipBase = 0;
    // Below 0, so that an event at clip time 0 still counts as not yet passed.
    mEventsDone = -1;
}

bool Animation::Play(const std::string& name) {
    if (!Find(name)) return false;
    Begin(name, Time::Now());
    mQueue.clear();
    // Only starts made through Play are counted; a clip that Advance takes from the queue goes
    // straight to Begin and is not.
    auto counted = std::find_if(mPlayCounts.begin(), mPlayCounts.end(), [&](const auto& c) { return c.first == name; });
    if (counted == mPlayCounts.end()) mPlayCounts.emplace_back(name, 1);
    else ++counted->second;
    return true;
}

int Animation::PlayCount(const std::string& name) const {
    for (const auto& [clip, count] : mPlayCounts)
        if (clip == name) return count;
    return 0;
}

bool Animation::Play() {
    // A default clip that is named but not found gives false; the first clip is used only when no
    // default is named.
    if (!defaultClip.empty()) return Play(defaultClip);
    return !clips.empty() && Play(clips.front().name);
}

bool Animation::PlayQueued(const std::string& name) {
    if (!Find(name)) return false;
    if (!IsPlaying()) return Play(name);
    mQueue.push_back(name);
    return true;
}

bool Animation::CrossFadeQueued(const std::string& name, float fadeLength) {
    if (!PlayQueued(name)) return false;
    mFadeLength = fadeLength;
    return true;
}

void Animation::AddClip(const AnimationClip& clip, const std::string& name) {
    AnimationClip added = clip;
    added.name = name;
    // Replacing in place keeps the clip's position, which matters because Play() falls back to the
    // first clip.
    for (AnimationClip& own : clips)
        if (own.name == name) {
            own = std::move(added);
            return;
        }
    clips.push_back(std::move(added));
}

bool Animation::CrossFade(const std::string& name, float fadeLength) {
    if (!Play(name)) return false;
    mFadeLength = fadeLength;
    return true;
}

void Animation::Rewind() {
    if (!mCurrent.empty()) Begin(mCurrent, Time::Now());
}


void Animation::Stop() {
    mCurrent.clear();
    mQueue.clear();
}

void Animation::SetSpeed(const std::string& name, float speed) {
    // Banks the time played so far before the new speed is stored, as ClipTime still has to use
    // the old one. After 3 seconds at speed 1 the base becomes 3; one second later at speed 2 the
    // clip time is 5, not 8.
    if (name == CurrentClip()) {
        mClipBase = ClipTime();
        mStart = Time::Now();
    }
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

void Animation::SetClipWrapMode(const std::string& name, WrapMode mode) {
    for (auto& c : clips)
        if (c.name == name) c.wrapMode = mode;
}

WrapMode Animation::ClipWrapMode(const std::string& name) const {
    if (wrapMode != WrapMode::Default) return wrapMode;
    const AnimationClip* clip = Find(name);
    return clip ? clip->wrapMode : WrapMode::Default;
}

double Animation::PlayedLength(const AnimationClip& clip) const {
    const float speed = Speed(clip.name);
    if (speed <= 0 || PlaysOn(ClipWrapMode(clip.name))) return std::numeric_limits<double>::infinity();
    // Counted from mStart, so only what is left after mClipBase matters: a clip of length 4 with
    // base 1 at speed 2 ends 1.5 seconds after mStart. The base belongs to the current clip, so
    // the result holds for that clip only.
    return (clip.length - mClipBase) / speed;
}

double Animation::ClipTime() const {
    if (mCurrent.empty()) return 0;
    const float speed = Speed(mCurrent);
    return speed <= 0 ? mClipBase : mClipBase + (Time::Now() - mStart) * speed;
}

void Animation::Advance() const {
    while (!mCurrent.empty() && !mQueue.empty()) {
        const AnimationClip* clip = Find(mCurrent);
        const double length = clip ? PlayedLength(*clip) : 0;
        // A clip that plays on has an infinite length here, so its queue waits until it is stopped
        // or its speed or wrap mode changes.
        if (Time::Now() - mStart <= length) return;
        const std::string next = mQueue.front();
        mQueue.erase(mQueue.begin());
        // The next clip starts when the last one ended, not now, so a long frame loses no time. If
        // A starts at 10 and lasts 2, and B lasts 1, then at time 15 B has run from 12 to 13 and C
        // started at 13.
        Begin(next, mStart + length);
    }
}

float Animation::NormalizedTime(const std::string& name) const {
    if (!IsPlaying(name)) return 0;
    const AnimationClip* clip = Find(name);
    return clip && clip->length > 0 ? static_cast<float>(ClipTime() / clip->length) : 0;
}

void Animation::SetNormalizedTime(const std::string& name, float normalizedTime) {
    const AnimationClip* clip = Find(name);
    // A clip that has ended but was not replaced is still current, so it can be moved back and
    // play again.
    if (!clip || name != CurrentClip()) return;
    mClipBase = normalizedTime * clip->length;
    mStart = Time::Now();
    // Events up to and including the new position count as done, so a jump does not fire those it
    // skips.
    mEventsDone = mClipBase;
}

void Animation::OnFrame() {
    if (CurrentClip().empty()) return;
    const AnimationClip* clip = Find(mCurrent);
    const double from = mEventsDone, to = ClipTime();
    // Stored before any event is sent, so that a handler that restarts or moves the clip keeps its
    // own mark.
    mEventsDone = to;
    if (!clip || clip->events.empty() || to < from) return;
    const bool loops = (ClipWrapMode(clip->name) == WrapMode::Loop || ClipWrapMode(clip->name) == WrapMode::PingPong) &&
                       clip->length > 0;
    // The events passed in (from, to], cycle by cycle for a looping clip (at most 64 cycles a frame).
    std::vector<AnimationEvent> due;
    // A clip that does not loop stops at its length, so a frame running from 0.9 to 1.1 still
    // fires an event at 1.0 of a clip of length 1.
    const double end = loops ? to : std::min<double>(to, clip->length);
    const double firstCycle = loops ? std::floor(std::max(0.0, from) / clip->length) : 0;
    // With length 2 and a frame from 1.5 to 4.5, the cycles start at 0, 2 and 4, and an event at
    // 0.5 is due twice, at 2.5 and 4.5.
    for (double cycle = firstCycle; cycle < firstCycle + 64; ++cycle) {
        const double offset = loops ? cycle * clip->length : 0;
        if (offset > end) break;
        for (const auto& e : clip->events) {
            const double at = offset + e.time;
            if (at > from && at <= end) due.push_back(e);
        }
        if (!loops) break;
    }
    const std::string playing = mCurrent;
    for (const auto& e : due) {
        // A handler may stop the clip or start another, which drops the events still due. They
        // were copied into `due` because a handler may also change `clips`.
        if (mCurrent != playing || !GetGameObject()) break;
        SendMessage(GetGameObject(), e.functionName, std::any(e.stringParameter));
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
