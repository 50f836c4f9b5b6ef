// The effect player as the controllers use it: plays a named effect on a scene object and
// gives its handle. The effects subsystem replaces this stand-in; until then every play is
// recorded and the handles come from a counter (-1, "no effect", is never given out).
// Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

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
    // Forgets the recorded plays (the handle counter goes on).
    void ClearPlays() { mPlays.clear(); }

private:
    std::vector<EffectPlay> mPlays;
    int64_t mNextHandle = 1;
};
