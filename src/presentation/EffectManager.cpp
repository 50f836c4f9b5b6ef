/*
 * Runs the table of playing effects, keyed by handle. The PlayEffect overloads fill an EffectPlay
 * and pass it to Play, which admits or refuses it, records it and sets up a proxy with placement,
 * callback and time left. Scene instances are made lazily, so the placement setters write the
 * proxy first and the instance only if there is one. Update follows parents, runs load callbacks
 * and counts durations down; RemoveEffect ends an effect together with its instance.
 */
#include "presentation/EffectManager.h"

#include <utility>

#include "platform/FrameDriver.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"

plaf::GameObject* EffectProxy::GameObject() {
    // mMade is set only once a frame driver exists, so a call made too early can be repeated,
    // while a proxy never makes a second instance.
    if (!mMade && plaf::FrameDriver::Instance()) {
        mMade = true;
        plaf::GameObject* object = plaf::GameObject::Create(mName);
        object->GetTransform().SetPosition(mPosition);
        object->GetTransform().SetRotation(mRotation);
        object->GetTransform().SetLocalScale(mScale);
        mInstance = object;
    }
    return mInstance.Get();
}

plaf::Transform* EffectProxy::Transform() {
    plaf::GameObject* object = GameObject();
    return object ? &object->GetTransform() : nullptr;
}

EffectManager& EffectManager::Instance() {
    static EffectManager instance;
    return instance;
}

int64_t EffectManager::NextHandle() {
    const int64_t handle = mNextHandle++;
    if (mNextHandle < 0) mNextHandle = 1;  // wrapped: -1 stays free
    return handle;
}

int64_t EffectManager::Play(EffectPlay play, EffectLoadCallback onLoaded) {
    // With a cap of 2 and two effects running, a play without flush is refused: it is recorded
    // with handle -1 and its callback is dropped. Flush plays skip the test but still count
    // towards the size.
    if (!play.isFlush && mCap && mEffects.size() >= *mCap) {
        mPlays.push_back(std::move(play));
        return -1;
    }
    play.handle = NextHandle();
    EffectProxy& proxy = mEffects[play.handle];
    proxy.mId = play.handle;
    proxy.mName = play.name;
    proxy.mParent = const_cast<plaf::GameObject*>(play.parent);
    proxy.mFollow = play.follow;
    proxy.mPosition = play.position;
    proxy.mRotation = play.rotation;
    proxy.mScale = play.scale;
    proxy.mOnLoaded = std::move(onLoaded);
    proxy.mPlayedFrame = plaf::Time::FrameCount();
    // The duration is copied now, so a later SetDuration does not touch this effect; without one
    // mTimeLeft stays empty and the effect runs until removed.
    if (auto it = mDurations.find(play.name); it != mDurations.end()) proxy.mTimeLeft = it->second;
    mPlays.push_back(std::move(play));
    return mPlays.back().handle;
}

int64_t EffectManager::PlayEffect(const std::string& name, plaf::GameObject* parent, bool follow, bool isFlush,
                                  EffectLoadCallback onLoaded) {
    EffectPlay play{name, parent, follow};
    if (parent) {
        play.position = parent->GetTransform().Position();
        play.rotation = parent->GetTransform().Rotation();
    }
    play.isFlush = isFlush;
    return Play(std::move(play), std::move(onLoaded));
}

int64_t EffectManager::PlayEffect(const std::string& name, const plaf::Vector3& position,
                                  const plaf::Quaternion& rotation, EffectLoadCallback onLoaded) {
    return PlayEffect(name, position, rotation, {1, 1, 1}, std::move(onLoaded));
}

int64_t EffectManager::PlayEffect(const std::string& name, const plaf::Vector3& position,
                                  const plaf::Quaternion& rotation, const plaf::Vector3& scale,
                                  EffectLoadCallback onLoaded) {
    EffectPlay play{name, nullptr, false};
    play.position = position;
    play.rotation = rotation;
    play.scale = scale;
    return Play(std::move(play), std::move(onLoaded));
}

int64_t EffectManager::PlayEffect(const std::string& name, plaf::GameObject* parent, bool follow,
                                  const plaf::Vector3& position, const plaf::Quaternion& rotation,
                                  const plaf::Vector3& scale, bool isFlush, EffectLoadCallback onLoaded) {
    EffectPlay play{name, parent, follow};
    // A follower starts at its parent, where the next Update would move it anyway; the given
    // rotation and scale are used either way.
    play.position = follow && parent ? parent->GetTransform().Position() : position;
    play.rotation = rotation;
    play.scale = scale;
    play.isFlush = isFlush;
    return Play(std::move(play), std::move(onLoaded));
}

void EffectManager::RemoveEffect(int64_t id) {
    auto it = mEffects.find(id);
    if (it == mEffects.end()) return;
    // Read through mInstance, not GameObject(), which could make an instance just to destroy it.
    // The entry is erased before the destruction, so code run by it no longer finds the id.
    plaf::GameObject* instance = it->second.mInstance.Get();
    mEffects.erase(it);
    if (instance) plaf::GameObject::DestroyImmediate(instance);
}

bool EffectManager::SetPosition(int64_t id, const plaf::Vector3& position) {
    auto it = mEffects.find(id);
    if (it == mEffects.end()) return false;
    // Stored even without an instance, because GameObject() places a new one from these values.
    it->second.mPosition = position;
    if (plaf::GameObject* object = it->second.mInstance.Get()) object->GetTransform().SetPosition(position);
    return true;
}

bool EffectManager::SetRotation(int64_t id, const plaf::Quaternion& rotation) {
    auto it = mEffects.find(id);
    if (it == mEffects.end()) return false;
    it->second.mRotation = rotation;
    if (plaf::GameObject* object = it->second.mInstance.Get()) object->GetTransform().SetRotation(rotation);
    return true;
}

bool EffectManager::SetlocalScale(int64_t id, const plaf::Vector3& scale) {
    auto it = mEffects.find(id);
    if (it == mEffects.end()) return false;
    it->second.mScale = scale;
    if (plaf::GameObject* object = it->second.mInstance.Get()) object->GetTransform().SetLocalScale(scale);
    return true;
}

bool EffectManager::SetEffectColor(int64_t id, const plaf::Vector4& color) {
    auto it = mEffects.find(id);
    if (it == mEffects.end()) return false;
    // Only remembered here; the instance is not touched.
    it->second.mColor = color;
    return true;
}

std::optional<plaf::Vector4> EffectManager::EffectColor(int64_t id) const {
    auto it = mEffects.find(id);
    return it == mEffects.end() ? std::nullopt : it->second.mColor;
}

EffectProxy* EffectManager::GetEffectById(int64_t id) {
    auto it = mEffects.find(id);
    // Points into the map: valid until this effect is removed, and not disturbed by other plays or
    // removals.
    return it == mEffects.end() ? nullptr : &it->second;
}

std::optional<plaf::Vector3> EffectManager::EffectPosition(int64_t id) const {
    auto it = mEffects.find(id);
    if (it == mEffects.end()) return std::nullopt;
    const EffectProxy& proxy = it->second;
    // The live transform wins, as it may have been moved directly.
    if (plaf::GameObject* object = proxy.mInstance.Get()) return object->GetTransform().Position();
    return proxy.mPosition;
}

std::optional<plaf::Quaternion> EffectManager::EffectRotation(int64_t id) const {
    auto it = mEffects.find(id);
    if (it == mEffects.end()) return std::nullopt;
    const EffectProxy& proxy = it->second;
    if (plaf::GameObject* object = proxy.mInstance.Get()) return object->GetTransform().Rotation();
    return proxy.mRotation;
}

std::optional<plaf::Vector3> EffectManager::EffectScale(int64_t id) const {
    auto it = mEffects.find(id);
    if (it == mEffects.end()) return std::nullopt;
    const EffectProxy& proxy = it->second;
    if (plaf::GameObject* object = proxy.mInstance.Get()) return object->GetTransform().LocalScale();
    return proxy.mScale;
}

void EffectManager::Update(float dt) {
    const int64_t frame = plaf::Time::FrameCount();
    // Ids are copied because callbacks may add or remove effects while the loop runs; effects
    // added by one wait for the next Update.
    std::vector<int64_t> ids;
    for (const auto& entry : mEffects) ids.push_back(entry.first);
    for (int64_t id : ids) {
        EffectProxy* proxy = GetEffectById(id);
        if (!proxy) continue;  // removed by an earlier callback
        if (proxy->mFollow) {
            // Only the position follows, and before loading, so an instance made below appears at
            // the parent's current place.
            if (plaf::GameObject* parent = proxy->mParent.Get()) SetPosition(id, parent->GetTransform().Position());
        }
        // Played in frame 10, an effect loads in frame 11 at the earliest.
        if (!proxy->mLoaded && proxy->mPlayedFrame < frame) {
            proxy->mLoaded = true;
            // Moved out first, so a callback that removes its own effect does not destroy the
            // function being run; the proxy is then looked up again.
            EffectLoadCallback onLoaded = std::move(proxy->mOnLoaded);
            plaf::GameObject* instance = proxy->GameObject();
            if (onLoaded && instance) onLoaded(*instance);
            proxy = GetEffectById(id);
            if (!proxy) continue;
        }
        // The countdown runs whether or not loading is done: 1 second at steps of 0.5 ends on the
        // second Update. After NotRemoveByDurationTime it goes on without removing.
        if (proxy->mTimeLeft) {
            *proxy->mTimeLeft -= dt;
            if (*proxy->mTimeLeft <= 0 && proxy->mRemoveByDuration) RemoveEffect(id);
        }
    }
}

void EffectManager::ClearPlays() {
    // RemoveEffect erases from the map, so the ids are gathered first.
    std::vector<int64_t> ids;
    for (const auto& entry : mEffects) ids.push_back(entry.first);
    for (int64_t id : ids) RemoveEffect(id);
    mPlays.clear();
    mDurations.clear();
    mCap.reset();
}

void EffectManagerDriver::OnFrame() { EffectManager::Instance().Update(plaf::Time::DeltaTime()); }
