// The effect pool as the game code uses it: plays a named effect on a scene object or at a
// place and gives its id. The effects subsystem replaces this stand-in; until then every
// play is recorded, ids come from a counter (-1, "no effect", is never given out), an
// effect's instance is a plain scene object of the effect's name (a scene root), made when
// first asked for, and a load callback runs with that instance in a later frame (the pool's
// Update). An admission cap refuses plays without the flush option (-1) while that many
// effects run; an effect whose name has a duration is removed once it has run that long,
// unless its proxy says otherwise. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ObjectRef.h"

namespace plaf {
class GameObject;
class Transform;
}

// Runs with the loaded instance.
using EffectLoadCallback = std::function<void(plaf::GameObject& instance)>;

struct EffectPlay {
    std::string name;
    const plaf::GameObject* parent = nullptr;
    bool follow = false;
    int64_t handle = -1;  // -1: refused by the admission cap
    plaf::Vector3 position{};
    plaf::Quaternion rotation{};
    plaf::Vector3 scale{1, 1, 1};
    bool isFlush = false;
};

// One running effect.
class EffectProxy {
public:
    int64_t Id() const { return mId; }
    const std::string& Name() const { return mName; }
    // The instance, made on first use (null without a scene).
    plaf::GameObject* GameObject();
    plaf::Transform* Transform();
    // Cancels the pending stop at the end of the effect's own duration.
    void NotRemoveByDurationTime() { mRemoveByDuration = false; }
    bool RemovesByDuration() const { return mRemoveByDuration; }
    bool Loaded() const { return mLoaded; }

private:
    friend class EffectManager;
    int64_t mId = -1;
    std::string mName;
    plaf::Ref<plaf::GameObject> mParent;  // followed when mFollow
    bool mFollow = false;
    plaf::Vector3 mPosition{};
    plaf::Quaternion mRotation{};
    plaf::Vector3 mScale{1, 1, 1};
    std::optional<plaf::Vector4> mColor;  // the last colour given
    plaf::Ref<plaf::GameObject> mInstance;
    bool mMade = false;
    EffectLoadCallback mOnLoaded;
    int64_t mPlayedFrame = 0;
    bool mLoaded = false;
    std::optional<float> mTimeLeft;
    bool mRemoveByDuration = true;
};

class EffectManager {
public:
    static EffectManager& Instance();

    // On `parent`, following it or placed once at its position.
    int64_t PlayEffect(const std::string& name, plaf::GameObject* parent, bool follow, bool isFlush,
                       EffectLoadCallback onLoaded = {});
    // At a place.
    int64_t PlayEffect(const std::string& name, const plaf::Vector3& position, const plaf::Quaternion& rotation,
                       EffectLoadCallback onLoaded = {});
    int64_t PlayEffect(const std::string& name, const plaf::Vector3& position, const plaf::Quaternion& rotation,
                       const plaf::Vector3& scale, EffectLoadCallback onLoaded = {});
    // On `parent` (following it) or, not following, at `position`.
    int64_t PlayEffect(const std::string& name, plaf::GameObject* parent, bool follow, const plaf::Vector3& position,
                       const plaf::Quaternion& rotation, const plaf::Vector3& scale, bool isFlush,
                       EffectLoadCallback onLoaded = {});

    // Ends the effect and destroys its instance; unknown ids are ignored.
    void RemoveEffect(int64_t id);
    // Move, turn or scale a running effect; false for an unknown id.
    bool SetPosition(int64_t id, const plaf::Vector3& position);
    bool SetRotation(int64_t id, const plaf::Quaternion& rotation);
    bool SetlocalScale(int64_t id, const plaf::Vector3& scale);
    bool SetEffectColor(int64_t id, const plaf::Vector4& color);
    bool HasEffect(int64_t id) const { return mEffects.count(id) != 0; }
    EffectProxy* GetEffectById(int64_t id);

    // One frame of the pool: load callbacks of effects played in an earlier frame, followers
    // moved to their targets, durations counted down.
    void Update(float dt);

    // --- the stand-in's settings and records ---
    void SetAdmissionCap(std::optional<size_t> cap) { mCap = cap; }
    // Effects of this name stop after `seconds`.
    void SetDuration(const std::string& name, float seconds) { mDurations[name] = seconds; }
    const std::vector<EffectPlay>& Plays() const { return mPlays; }
    // The position of a running effect; none when it is not playing.
    std::optional<plaf::Vector3> EffectPosition(int64_t id) const;
    std::optional<plaf::Quaternion> EffectRotation(int64_t id) const;
    std::optional<plaf::Vector3> EffectScale(int64_t id) const;
    // The last colour given; none when none was given or it is not playing.
    std::optional<plaf::Vector4> EffectColor(int64_t id) const;
    size_t RunningCount() const { return mEffects.size(); }
    // Forgets the plays and ends every effect and setting (the id counter goes on).
    void ClearPlays();

private:
    int64_t Play(EffectPlay play, EffectLoadCallback onLoaded);
    int64_t NextHandle();

    std::vector<EffectPlay> mPlays;
    std::map<int64_t, EffectProxy> mEffects;
    std::map<std::string, float> mDurations;
    std::optional<size_t> mCap;
    int64_t mNextHandle = 1;
};

// Drives the pool's frame step from the start-up object.
class EffectManagerDriver : public plaf::Component {
protected:
    void OnFrame() override;
};
