// The effect pool: every particle effect of the game plays through it by template name,
// following a scene object or placed at a pose. It answers at once with an effect id (0, 1,
// 2, ... for the run; -1 when it refuses) and loads the template's bundle "SFX/" + name; until
// the template instance arrives the effect is an empty holder (EffectProxy). Holders are
// recycled (at most 21 cached), template instances by their bundles' pools. Without the flush
// option an effect on an inactive target is refused, and one on anything but the hero's own
// object while more than 100 live. A component on the start-up object; main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ObjectRef.h"
#include "resources/LoadFinishedProcessor.h"

class EffectProxy;

// Runs with the holder's scene object once its template instance is there (inside PlayEffect
// when the bundle is loaded already); its EffectProxy carries the id.
using EffectLoadCallback = std::function<void(plaf::GameObject& holder)>;
// Runs with the load's processor (an EffectManager::LoadEffectFinishedProcessor) when the
// template cannot be loaded; the effect is removed after it.
using EffectLoadFailedCallback = LoadFinishedProcessor::LoadEventCallback;

class EffectManager : public plaf::Component {
public:
    // The live cap: more than this many effects refuse new ones that are not flushed or on
    // the hero's own object.
    static constexpr size_t kMaxEffects = 100;
    // The holder cache keeps at most one more than this.
    static constexpr size_t kMaxCachedProxies = 20;

    // The load of one effect's template; `_callBack` gets the holder's scene object.
    class LoadEffectFinishedProcessor : public LoadFinishedProcessor {
    public:
        int64_t sfxId = -1;
        uint64_t parentId = 0;
        float sfxScale = 1;

        void OnLoadAssetFinished(const std::shared_ptr<AssetBundleRef>& assetBundleRef, const LoadedObject& assetObj) override;
        void OnLoadAssetFailed() override;
    };

    EffectManager();
    ~EffectManager() override;
    // The pool, or null before it is made or once it is destroyed.
    static EffectManager* Instance();

    // --- starting effects: the id, -1 when refused ---
    // On `target`: following it at its origin, or placed at its pose (the world origin without
    // one).
    int64_t PlayEffect(const std::string& effectName, plaf::GameObject* target, bool follow, bool isFlush,
                       EffectLoadCallback onFinished = {}, EffectLoadFailedCallback onFailed = {});
    // At a world pose.
    int64_t PlayEffect(const std::string& effectName, const plaf::Vector3& position, const plaf::Quaternion& rotation,
                       EffectLoadCallback onFinished = {}, EffectLoadFailedCallback onFailed = {});
    int64_t PlayEffect(const std::string& effectName, const plaf::Vector3& position, const plaf::Quaternion& rotation,
                       const plaf::Vector3& scale, EffectLoadCallback onFinished = {},
                       EffectLoadFailedCallback onFailed = {});
    // Following `target`, or (not following) at the given pose.
    int64_t PlayEffect(const std::string& effectName, plaf::GameObject* target, bool follow,
                       const plaf::Vector3& targetPos, const plaf::Quaternion& targetRot, const plaf::Vector3& scale,
                       bool isFlush, EffectLoadCallback onFinished = {}, EffectLoadFailedCallback onFailed = {});
    int64_t PlayEffectFromAssert(const std::string& effectName, plaf::GameObject* target, bool follow,
                                 const plaf::Vector3& targetPos, const plaf::Quaternion& targetRot,
                                 const plaf::Vector3& scale, bool isFlush, EffectLoadCallback onFinished,
                                 EffectLoadFailedCallback onFailed);
    // The admission of an effect that is not flushed (only the target matters); it drops at
    // most one destroyed holder from the map.
    bool CanPlayerEffect(const std::string& effectName, plaf::GameObject* target, bool follow, int64_t id);

    // --- live effects by id (ids the map does not hold are ignored) ---
    EffectProxy* GetEffectById(int64_t id) const;
    bool HasEffect(int64_t id) const { return m_Effects.count(id) != 0; }
    bool SetPosition(int64_t id, const plaf::Vector3& position);
    bool SetRotation(int64_t id, const plaf::Quaternion& rotation);
    bool SetlocalScale(int64_t id, const plaf::Vector3& scale);
    // False for an id the map does not hold.
    bool SetEffectColor(int64_t id, const plaf::Vector4& color);
    // Ends the effect at once and recycles its holder.
    void RemoveEffect(int64_t id);
    // Drops the id from the map only.
    void RemoveEffectId(int64_t id) { m_Effects.erase(id); }
    // Following effects on named nodes of `gameObject`: "node:effect|node:effect|...";
    // entries of other shapes are skipped, one whose node is missing starts nothing.
    void AddDefaultSfx(const std::string& defaultSfx, plaf::GameObject* gameObject, EffectLoadCallback onFinished = {});
    // The live effects by id (ordered), for look-ups and the window dump.
    const std::map<int64_t, plaf::Ref<EffectProxy>>& LiveEffects() const { return m_Effects; }

    // --- preloading and shutdown ---
    // False when "SFX/" + name is loaded already; otherwise starts loading that bundle.
    bool PreLoadEffectByName(const std::string& effectName);
    // Which effects a career preloads is not decided: nothing to wait for.
    bool PreLoadEffect(uint32_t career) const;
    // Destroys every live effect's holder and empties the map.
    void DeInit();

    // --- the holder cache ---
    EffectProxy* GetEffectProxy();
    void FreeEffectProxy(EffectProxy* proxy);
    size_t CachedProxyCount() const { return m_CacheEffectProxy.size(); }

protected:
    void OnDestroyed() override;

private:
    std::vector<plaf::Ref<EffectProxy>> m_CacheEffectProxy;
    std::map<int64_t, plaf::Ref<EffectProxy>> m_Effects;
    int64_t m_curSfxId = 0;
};
