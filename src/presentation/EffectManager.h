// The effect player as the controllers use it: plays a named effect on a scene object and
// gives its handle. The effects subsystem replaces this stand-in; until then every play is
// recorded and the handles come from a counter (-1, "no effect", is never given out).
// Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/Math.h"

namespace plaf {
class GameObject;
}

struct EffectPlay {
    std::string name;
    const plaf::GameObject* parent = nullptr;
    bool follow = false;
    int64_t handle = -1;
};

class EffectManager {
public:
    static EffectManager& Instance();

    int64_t PlayEffect(const std::string& name, plaf::GameObject* parent, bool follow, bool isFlush);
    const std::vector<EffectPlay>& Plays() const { return mPlays; }
    // A free effect at a world position (no parent, no rotation); its position is kept until
    // it is removed.
    int64_t PlayEffect(const std::string& name, const plaf::Vector3& position, bool isFlush);
    // An effect with a pose of its own: `position` and `rotation` are local to `parent` when
    // it follows, else world values; the pose is kept until it is removed.
    int64_t PlayEffect(const std::string& name, plaf::GameObject* parent, bool follow, const plaf::Vector3& position,
                       const plaf::Quaternion& rotation, const plaf::Vector3& scale, bool isFlush);
    // The pose and colour of a kept effect; an id that names none changes nothing.
    void SetPosition(int64_t id, const plaf::Vector3& position);
    void SetRotation(int64_t id, const plaf::Quaternion& rotation);
    void SetEffectColor(int64_t id, const plaf::Vector4& color);
    void RemoveEffect(int64_t id);
    bool HasEffect(int64_t id) const { return mEffects.count(id) != 0; }
    // The pose of a kept effect (free or posed); none when it is not playing.
    std::optional<plaf::Vector3> EffectPosition(int64_t id) const;
    std::optional<plaf::Quaternion> EffectRotation(int64_t id) const;
    std::optional<plaf::Vector3> EffectScale(int64_t id) const;
    // The last colour given; none when none was given or it is not playing.
    std::optional<plaf::Vector4> EffectColor(int64_t id) const;
    // Forgets the recorded plays and free effects (the handle counter goes on).
    void ClearPlays() {
        mPlays.clear();
        mEffects.clear();
    }

private:
    struct KeptEffect {
        plaf::Vector3 position{};
        plaf::Quaternion rotation{};
        plaf::Vector3 scale{1, 1, 1};
        std::optional<plaf::Vector4> color;
    };
    int64_t NextHandle();
    const KeptEffect* Find(int64_t id) const;

    std::vector<EffectPlay> mPlays;
    std::map<int64_t, KeptEffect> mEffects;  // the free and posed effects still playing
    int64_t mNextHandle = 1;
};
