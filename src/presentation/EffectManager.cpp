#include "presentation/EffectManager.h"

EffectManager& EffectManager::Instance() {
    static EffectManager instance;
    return instance;
}

int64_t EffectManager::PlayEffect(const std::string& name, plaf::GameObject* parent, bool follow, bool isFlush) {
    (void)isFlush;
    const int64_t handle = NextHandle();
    mPlays.push_back({name, parent, follow, handle});
    return handle;
}

int64_t EffectManager::NextHandle() {
    const int64_t handle = mNextHandle++;
    if (mNextHandle < 0) mNextHandle = 1;  // wrapped: -1 stays free
    return handle;
}

int64_t EffectManager::PlayEffect(const std::string& name, const plaf::Vector3& position, bool isFlush) {
    (void)isFlush;
    const int64_t handle = NextHandle();
    mPlays.push_back({name, nullptr, false, handle});
    mPositions[handle] = position;
    return handle;
}

void EffectManager::SetPosition(int64_t id, const plaf::Vector3& position) {
    auto it = mPositions.find(id);
    if (it != mPositions.end()) it->second = position;
}

void EffectManager::RemoveEffect(int64_t id) { mPositions.erase(id); }

std::optional<plaf::Vector3> EffectManager::EffectPosition(int64_t id) const {
    auto it = mPositions.find(id);
    if (it == mPositions.end()) return std::nullopt;
    return it->second;
}
