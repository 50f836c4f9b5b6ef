#include "presentation/EffectManager.h"

EffectManager& EffectManager::Instance() {
    static EffectManager instance;
    return instance;
}

int64_t EffectManager::PlayEffect(const std::string& name, plaf::GameObject* parent, bool follow, bool isFlush) {
    (void)isFlush;
    const int64_t handle = mNextHandle++;
    if (mNextHandle < 0) mNextHandle = 1;  // wrapped: -1 stays free
    mPlays.push_back({name, parent, follow, handle});
    return handle;
}
