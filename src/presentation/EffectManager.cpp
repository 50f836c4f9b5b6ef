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
    mEffects[handle].position = position;
    return handle;
}

int64_t EffectManager::PlayEffect(const std::string& name, plaf::GameObject* parent, bool follow,
                                  const plaf::Vector3& position, const plaf::Quaternion& rotation,
                                  const plaf::Vector3& scale, bool isFlush) {
    (void)isFlush;
    const int64_t handle = NextHandle();
    mPlays.push_back({name, parent, follow, handle});
    mEffects[handle] = {position, rotation, scale, std::nullopt};
    return handle;
}

void EffectManager::SetPosition(int64_t id, const plaf::Vector3& position) {
    if (auto it = mEffects.find(id); it != mEffects.end()) it->second.position = position;
}

void EffectManager::SetRotation(int64_t id, const plaf::Quaternion& rotation) {
    if (auto it = mEffects.find(id); it != mEffects.end()) it->second.rotation = rotation;
}

void EffectManager::SetEffectColor(int64_t id, const plaf::Vector4& color) {
    if (auto it = mEffects.find(id); it != mEffects.end()) it->second.color = color;
}

void EffectManager::RemoveEffect(int64_t id) { mEffects.erase(id); }

const EffectManager::KeptEffect* EffectManager::Find(int64_t id) const {
    auto it = mEffects.find(id);
    return it == mEffects.end() ? nullptr : &it->second;
}

std::optional<plaf::Vector3> EffectManager::EffectPosition(int64_t id) const {
    const KeptEffect* effect = Find(id);
    return effect ? std::optional(effect->position) : std::nullopt;
}

std::optional<plaf::Quaternion> EffectManager::EffectRotation(int64_t id) const {
    const KeptEffect* effect = Find(id);
    return effect ? std::optional(effect->rotation) : std::nullopt;
}

std::optional<plaf::Vector3> EffectManager::EffectScale(int64_t id) const {
    const KeptEffect* effect = Find(id);
    return effect ? std::optional(effect->scale) : std::nullopt;
}

std::optional<plaf::Vector4> EffectManager::EffectColor(int64_t id) const {
    const KeptEffect* effect = Find(id);
    return effect ? effect->color : std::nullopt;
}
