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
    void SetPosition(int64_t id, const plaf::Vector3& position);
    void RemoveEffect(int64_t id);
    bool HasEffect(int64_t id) const { return mPositions.count(id) != 0; }
    // The position of a free effect; none when it is not playing.
    std::optional<plaf::Vector3> EffectPosition(int64_t id) const;
    // Forgets the recorded plays and free effects (the handle counter goes on).
    void ClearPlays() {
        mPlays.clear();
        mPositions.clear();
    }

private:
    int64_t NextHandle();

    std::vector<EffectPlay> mPlays;
    std::map<int64_t, plaf::Vector3> mPositions;  // the free effects still playing
    int64_t mNextHandle = 1;
};
