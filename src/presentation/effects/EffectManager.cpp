/*
 * Plays effects by name on pooled holder objects. A play request passes the checks, takes a holder
 * from the cache or creates one, places it, registers it under a new id and starts the load of its
 * template. When the load ends, the processor finds the holder again by that id, hangs the
 * instance under it and plays it, or removes the effect on failure. Removal takes the id out of
 * the map, unloads and resets the holder and gives it back to the cache. Because a holder serves
 * many effects in turn, callers keep the id, not the holder, and an id that is gone is simply
 * ignored.
 */
#include "presentation/effects/EffectManager.h"

#include <unordered_set>
#include <utility>

#include "app/AppGame.h"
#include "app/PlafHelper.h"
#include "app/TextFields.h"
#include "data/DataNames.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/Log.h"
#include "platform/QuotedText.h"
#include "platform/Transform.h"
#include "presentation/effects/EffectProxy.h"
#include "resources/ResourceManager.h"
#include "resources/ResourcePath.h"
#include "resources/SafeRelativePath.h"
#include "resources/SceneWalk.h"
#include "resources/SetRenderQueue.h"
#include "ui/widgets/UICharacter3DModel.h"
#include "world/Hero.h"
#include "world/LocatableController.h"

namespace effect_pool {

// Set by the constructor and cleared only by the manager it points to, so an older manager that
// goes away later does not unset a newer one.
EffectManager* gInstance = nullptr;

// The warning of a duplicate id.
constexpr uint32_t kDuplicateIdText = 6359;
// Names already found safe (effect names repeat: the check's file look-ups run once each).
constexpr size_t kMaxKnownNames = 1024;

// Whether `effectName` is a clean relative path that stays inside the effect bundles' folder;
// a refusal is logged once per call.
bool IsSafeName(const std::string& effectName) {
    static std::unordered_set<std::string> known;
    // Only accepted names are remembered, so a refused one is checked and logged again on its next
    // use. Once the set is full, further names still work but go through the full check each time.
    if (known.count(effectName)) return true;
    std::string reason;
    if (!SafeRelativePath(effectName, ResourcePath::PersistentPath() + ResourcePath::SFXDir(), &reason)) {
        plaf::Log::Warning("effect refused: " + plaf::QuotedText(effectName) + " (" + reason + ")");
        return false;
    }
    if (known.size() < kMaxKnownNames) known.insert(effectName);
    return true;
}

// Whether `target` is the scene object of the hero's own controller.
bool IsHeroObject(const plaf::GameObject& target) {
    const auto* controller = target.GetComponent<LocatableController>();
    return controller && controller->locatable() == &Hero::Instance();
}

// The first render-queue keeper on the instance or above it.
SetRenderQueue* RenderQueueAbove(plaf::GameObject* go) {
    for (; go; go = go->Parent())
        if (auto* keeper = go->GetComponent<SetRenderQueue>()) return keeper;
    return nullptr;
}

bool HasWindowModelAbove(plaf::GameObject* go) {
    // The search starts at the object itself and climbs to the root.
    for (; go; go = go->Parent())
        if (go->GetComponent<UICharacter3DModel>()) return true;
    return false;
}

// Runs `fn` on the live holder of `id`; false when the pool holds none.
template <class Fn> bool OnHolder(const EffectManager& pool, int64_t id, Fn fn) {
    // The holder is looked up anew on each call, so an effect that was removed or destroyed gives
    // false and `fn` does not run.
    EffectProxy* proxy = pool.GetEffectById(id);
    if (!proxy) return false;
    fn(*proxy);
    return true;
}

} // namespace effect_pool

// --- the load of a template ---

void EffectManager::LoadEffectFinishedProcessor::OnLoadAssetFinished(const std::shared_ptr<AssetBundleRef>& assetBundleRef,
                                                                     const LoadedObject& assetObj) {
    // The load may end long after the request, so the pool and the id are both looked up again; an
    // id no longer in the map means there is nothing to finish.
    EffectManager* pool = EffectManager::Instance();
    if (!pool || !pool->HasEffect(sfxId)) return;  // removed meanwhile
    EffectProxy* proxy = pool->GetEffectById(sfxId);
    // The holder must still expect this very bundle. A file name that differs, a dead holder or a
    // missing bundle drops the effect instead of hanging the wrong template on it. The failure
    // callback is not run on this path.
    if (!proxy || !assetBundleRef || proxy->fileName != assetBundleRef->assetBundleFileName) {
        pool->RemoveEffect(sfxId);
        return;
    }
    auto prefab = assetObj.As<plaf::Prefab>();
    if (!prefab) {
        plaf::Log::Warning("effect " + proxy->fileName + " holds no template: removed");
        OnLoadAssetFailed();
        return;
    }
    plaf::GameObject* holder = proxy->GetGameObject();
    plaf::Transform& at = holder->GetTransform();
    // The holder keeps the bundle reference with the template, and the instance is read back from
    // it on the next line; a null there is handled as a failed load.
    proxy->HoldAssetBundleRef(assetBundleRef, prefab, assetName, at.Position(), at.Rotation());
    plaf::GameObject* instance = proxy->AssetInsGameObject.Get();
    if (!instance) {
        OnLoadAssetFailed();
        return;
    }
    instance->SetParent(holder, false);
    plaf::Transform& t = instance->GetTransform();
    // The instance sits exactly on its holder, so moving the effect means moving the holder. Its
    // own scale multiplies the holder's: a holder at 2 with m_Scale 0.5 shows the template at its
    // original size.
    t.SetLocalPosition({0, 0, 0});
    t.SetLocalRotation({});
    t.SetLocalScale({proxy->m_Scale, proxy->m_Scale, proxy->m_Scale});
    // This must follow the parenting, since the keeper may sit on an object above the holder.
    if (SetRenderQueue* keeper = effect_pool::RenderQueueAbove(instance)) {
        keeper->m_bResetScaleMode = true;
        keeper->Refresh();
    }
    // The layer is read from the holder now, so a layer set on it while the load was running
    // reaches the whole instance.
    scenewalk::SetLayerRecursively(*instance, holder->Layer());
    if (holder->Layer() == plaf::LayerMask::NameToLayer("GUILayer") && effect_pool::HasWindowModelAbove(instance)) {
        // For a model shown in a window the waiting scale is applied while the holder is off, then
        // it is switched on again. m_WaitScale returns to 1 so that it is not applied a second
        // time.
        holder->SetActive(false);
        proxy->SetScale(proxy->m_WaitScale);
        proxy->m_WaitScale = 1;
        holder->SetActive(true);
    }
    proxy->m_bLoadFinish = true;
    // The callback may destroy the holder, so it is reached through a Ref afterwards and played
    // only if it is still there. The finished flag is already set when the callback runs.
    plaf::Ref<EffectProxy> kept(proxy);
    if (_callBack) _callBack(LoadedObject(holder), *this);
    if (EffectProxy* live = kept.Get()) live->Play();
}

void EffectManager::LoadEffectFinishedProcessor::OnLoadAssetFailed() {
    // The callback comes first, while the id is still registered. It may remove the effect itself,
    // which is why the pool and the id are looked up only afterwards.
    if (_callBackFail) _callBackFail(*this);
    EffectManager* pool = EffectManager::Instance();
    if (pool && pool->HasEffect(sfxId)) pool->RemoveEffect(sfxId);
}

// --- the pool ---

EffectManager::EffectManager() { effect_pool::gInstance = this; }

EffectManager::~EffectManager() {
    if (effect_pool::gInstance == this) effect_pool::gInstance = nullptr;
}

EffectManager* EffectManager::Instance() { return effect_pool::gInstance; }

void EffectManager::OnDestroyed() {
    // From here Instance() no longer returns this manager, even if its destructor has yet to run.
    if (effect_pool::gInstance == this) effect_pool::gInstance = nullptr;
}

int64_t EffectManager::PlayEffect(const std::string& effectName, plaf::GameObject* target, bool follow, bool isFlush,
                                  EffectLoadCallback onFinished, EffectLoadFailedCallback onFailed) {
    plaf::Vector3 position{};
    plaf::Quaternion rotation{};
    // A following effect needs no position, because its holder is put at the parent's local
    // origin. With neither a target nor following, the effect starts at the world origin.
    if (target && !follow) {
        position = target->GetTransform().Position();
        rotation = target->GetTransform().Rotation();
    }
    return PlayEffectFromAssert(effectName, target, follow, position, rotation, {1, 1, 1}, isFlush,
                                std::move(onFinished), std::move(onFailed));
}

int64_t EffectManager::PlayEffect(const std::string& effectName, const plaf::Vector3& position,
                                  const plaf::Quaternion& rotation, EffectLoadCallback onFinished,
                                  EffectLoadFailedCallback onFailed) {
    return PlayEffectFromAssert(effectName, nullptr, false, position, rotation, {1, 1, 1}, false, std::move(onFinished),
                                std::move(onFailed));
}

int64_t EffectManager::PlayEffect(const std::string& effectName, const plaf::Vector3& position,
                                  const plaf::Quaternion& rotation, const plaf::Vector3& scale,
                                  EffectLoadCallback onFinished, EffectLoadFailedCallback onFailed) {
    return PlayEffectFromAssert(effectName, nullptr, false, position, rotation, scale, false, std::move(onFinished),
                                std::move(onFailed));
}

int64_t EffectManager::PlayEffect(const std::string& effectName, plaf::GameObject* target, bool follow,
                                  const plaf::Vector3& targetPos, const plaf::Quaternion& targetRot,
                                  const plaf::Vector3& scale, bool isFlush, EffectLoadCallback onFinished,
                                  EffectLoadFailedCallback onFailed) {
    return PlayEffectFromAssert(effectName, target, follow, targetPos, targetRot, scale, isFlush, std::move(onFinished),
                                std::move(onFailed));
}

int64_t EffectManager::PlayEffectFromAssert(const std::string& effectName, plaf::GameObject* target, bool follow,
                                            const plaf::Vector3& targetPos, const plaf::Quaternion& targetRot,
                                            const plaf::Vector3& scale, bool isFlush, EffectLoadCallback onFinished,
                                            EffectLoadFailedCallback onFailed) {
    // All refusals come before a holder is taken, so -1 leaves the pool's holders untouched.
    // `isFlush` skips only the first check; the target and the name are tested in any case.
    if (!isFlush && !CanPlayerEffect(effectName, target, follow, m_curSfxId)) return -1;
    if (follow && !target) return -1;
    if (!effect_pool::IsSafeName(effectName)) return -1;

    EffectProxy* proxy = GetEffectProxy();
    if (!proxy) return -1;
    plaf::GameObject* holder = proxy->GetGameObject();
    holder->SetName(effectName);
    plaf::Transform& t = holder->GetTransform();
    if (follow) {
        // Parented without keeping the world pose and then zeroed, so the holder lands on the
        // target and moves with it. `targetPos` and `targetRot` are not used in this branch.
        holder->SetParent(target, false);
        t.SetLocalPosition({0, 0, 0});
        t.SetLocalRotation({});
    } else {
        // A reused holder may still hang under the cache root, so it is detached before its world
        // pose is set.
        holder->SetParent(nullptr, true);
        t.SetPosition(targetPos);
        t.SetRotation(targetRot);
    }
    t.SetLocalScale(scale);
    // A reused holder may still carry the layer of its last use, so it starts again from 0.
    holder->SetLayer(0);

    // The local copy is what gets returned: m_curSfxId moves on below, and a callback may start
    // further effects that move it again.
    const int64_t id = m_curSfxId;
    const std::string path = ResourcePath::SFXDir() + effectName;
    proxy->sfxId = id;
    proxy->fileName = path;
    proxy->effectName = effectName;
    // The holder's fields and its map entry must be in place before the load starts, because the
    // processor checks both and may be called at once.
    proxy->m_bLoadFinish = false;
    if (m_Effects.count(id)) plaf::Log::Warning(DataNames::GetText4UI(effect_pool::kDuplicateIdText));
    else m_Effects.emplace(id, plaf::Ref<EffectProxy>(proxy));

    auto processor = std::make_shared<LoadEffectFinishedProcessor>();
    if (onFinished) {
        // The wrapper turns the loader's callback into the caller's simpler one and skips it when
        // there is no object.
        processor->_callBack = [onFinished = std::move(onFinished)](const LoadedObject& obj, LoadFinishedProcessor&) {
            if (obj.gameObject) onFinished(*obj.gameObject);
        };
    }
    processor->_callBackFail = std::move(onFailed);
    processor->sfxId = id;
    processor->parentId = 0;
    processor->sfxScale = 1;
    ++m_curSfxId;  // taken before the load, which may start another effect from its callback
    if (ResourceManager* resources = ResourceManager::Instance()) resources->LoadObjectBundle(path, processor);
    else processor->OnLoadAssetFailed();
    return id;
}

bool EffectManager::CanPlayerEffect(const std::string&, plaf::GameObject* target, bool, int64_t) {
    // Only the target counts; the other parameters are ignored. No target is always accepted, and
    // an inactive one is always refused.
    if (!target) return true;
    if (!target->ActiveSelf()) return false;
    // The hero's own effects are exempt from the limit below, and without a hero controller it
    // applies to nobody.
    if (!Hero::Instance().Controller() || effect_pool::IsHeroObject(*target)) return true;
    for (auto it = m_Effects.begin(); it != m_Effects.end(); ++it) {
        if (!it->second) {
            // Erasing invalidates the iterator, so the walk ends here. Each call therefore clears
            // at most one entry whose holder was destroyed, and further ones wait for later calls.
            m_Effects.erase(it);
            break;
        }
    }
    return m_Effects.size() <= kMaxEffects;
}

// --- live effects ---

EffectProxy* EffectManager::GetEffectById(int64_t id) const {
    auto it = m_Effects.find(id);
    // Null stands for an unknown id as well as for an entry whose holder was destroyed without
    // RemoveEffect.
    return it == m_Effects.end() ? nullptr : it->second.Get();
}

bool EffectManager::SetPosition(int64_t id, const plaf::Vector3& position) {
    return effect_pool::OnHolder(*this, id, [&](EffectProxy& p) { p.GetTransform().SetPosition(position); });
}

bool EffectManager::SetRotation(int64_t id, const plaf::Quaternion& rotation) {
    return effect_pool::OnHolder(*this, id, [&](EffectProxy& p) { p.GetTransform().SetRotation(rotation); });
}

bool EffectManager::SetlocalScale(int64_t id, const plaf::Vector3& scale) {
    return effect_pool::OnHolder(*this, id, [&](EffectProxy& p) { p.GetTransform().SetLocalScale(scale); });
}

bool EffectManager::SetEffectColor(int64_t id, const plaf::Vector4& color) {
    return effect_pool::OnHolder(*this, id, [&](EffectProxy& p) { p.SetColor(color); });
}

void EffectManager::RemoveEffect(int64_t id) {
    auto it = m_Effects.find(id);
    if (it == m_Effects.end()) return;
    EffectProxy* proxy = it->second.Get();
    // The entry goes first, so a second removal of the same id during the clean-up finds nothing.
    // An unknown id returned above, which lets callers pass ids of effects that have already
    // ended.
    m_Effects.erase(it);
    if (!proxy) return;
    proxy->sfxId = -1;
    // Unloading and resetting must come before the holder is freed, because the cache may hand it
    // to the next effect straight away.
    proxy->UnLoadAssetBundle();
    proxy->Reset();
    FreeEffectProxy(proxy);
}

void EffectManager::AddDefaultSfx(const std::string& defaultSfx, plaf::GameObject* gameObject,
                                  EffectLoadCallback onFinished) {
    if (defaultSfx.empty()) return;
    for (std::string_view entry : SplitText(defaultSfx, '|')) {
        const std::vector<std::string_view> parts = SplitText(entry, ':');
        // "head:glow|foot:dust" plays "glow" on the node "head" and "dust" on "foot". An entry
        // without exactly two parts is skipped and the others still play.
        if (parts.size() != 2) continue;
        plaf::GameObject* node = PlafHelper::Find(gameObject, parts[0]);
        // A node that is not found gives a null target, and PlayEffect answers that with -1
        // because following needs one. The callback is copied, not moved, since each entry needs
        // it again.
        PlayEffect(std::string(parts[1]), node, true, false, onFinished);
    }
}

// --- preloading and shutdown ---

bool EffectManager::PreLoadEffectByName(const std::string& effectName) {
    ResourceManager* resources = ResourceManager::Instance();
    const std::string path = ResourcePath::SFXDir() + effectName;
    // False also covers a bundle that is already there. True says only that a load was started,
    // not that it has finished.
    if (!resources || resources->HasResourcebundle(path)) return false;
    if (!effect_pool::IsSafeName(effectName)) return false;
    resources->LoadObjectBundle(path, "", nullptr);
    return true;
}

bool EffectManager::PreLoadEffect(uint32_t) const { return false; }

void EffectManager::DeInit() {
    for (auto& [id, ref] : m_Effects) {
        if (EffectProxy* proxy = ref.Get()) {
            // Live holders are destroyed here instead of going back to the cache, and their id is
            // cleared first so that none still names an entry of the map.
            proxy->sfxId = -1;
            plaf::GameObject::Destroy(proxy->GetGameObject());
        }
    }
    m_Effects.clear();
}

// --- the holder cache ---

EffectProxy* EffectManager::GetEffectProxy() {
    while (!m_CacheEffectProxy.empty()) {
        plaf::Ref<EffectProxy> ref = m_CacheEffectProxy.back();
        m_CacheEffectProxy.pop_back();
        // The newest cached holder is tried first. One that was destroyed meanwhile, or is about
        // to be, is dropped and the search goes on; a new object is created only when the cache
        // runs out.
        if (EffectProxy* proxy = ref.Get(); proxy && !proxy->GetGameObject()->IsBeingDestroyed()) {
            // FreeEffectProxy switched it off, so it is switched on before use.
            proxy->GetGameObject()->SetActive(true);
            return proxy;
        }
    }
    plaf::GameObject* go = plaf::GameObject::Create("EffectProxy");
    return go->AddComponent<EffectProxy>();
}

void EffectManager::FreeEffectProxy(EffectProxy* proxy) {
    if (!proxy) return;
    plaf::GameObject* go = proxy->GetGameObject();
    // Above the limit the holder is destroyed, which keeps a burst of effects from leaving its
    // idle objects behind.
    if (m_CacheEffectProxy.size() > kMaxCachedProxies) {
        plaf::GameObject::Destroy(go);
        return;
    }
    AppGame* app = AppGame::Instance();
    // The holder moves away from its old parent so that it is not destroyed along with it. While
    // the application quits it stays where it is; with no game object at all it is only detached.
    if (!app || !app->IsApplicationQuit) go->SetParent(app ? app->_CacheRoot : nullptr, false);
    go->SetActive(false);
    m_CacheEffectProxy.emplace_back(proxy);
}
