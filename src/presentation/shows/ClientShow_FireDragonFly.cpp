/*
 * Moves its own object along the forward axis while an effect or a model hangs below the "model"
 * child. ReloadSFX and ReloadModel both begin with Unload and remember the new mLoadSerial, and
 * their callbacks compare it before they touch the component. An accepted arrival leads to
 * StartMove, which lets OnFrame move the object and books the delayed Stop. SetMoveData has to
 * come after Init, which clears the start and speed, and before the Reload call, because ReloadSFX
 * reads m_startPos at once.
 */
#include "presentation/shows/ClientShow_FireDragonFly.h"

#include "platform/Colliders.h"
#include "platform/GameObject.h"
#include "platform/LegacyAnimation.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "presentation/effects/EffectManager.h"
#include "resources/AssetBundleRefHolder.h"
#include "resources/LoadFinishedGameObject.h"
#include "world/Hero.h"
#include "world/ModelLoads.h"

namespace {

constexpr const char* kStopCall = "Stop";

// The object's first collider of any shape, depth first (inactive objects included).
plaf::Component* FirstCollider(plaf::GameObject& object) {
    // An object's own colliders are tried in this fixed order of kinds before its children's, so a
    // sphere on the object wins over a raycast collider on a child.
    if (auto* c = object.GetComponent<plaf::RaycastCollider>()) return c;
    if (auto* c = object.GetComponent<plaf::CapsuleCollider>()) return c;
    if (auto* c = object.GetComponent<plaf::SphereCollider>()) return c;
    for (size_t i = 0; i < object.ChildCount(); ++i)
        if (plaf::Component* c = FirstCollider(*object.Child(i))) return c;
    return nullptr;
}

// Used as a pair: off when the model arrives, on again when Unload gives it back. A null instance
// or one without such a collider is left alone, and further colliders keep their state.
void EnableFirstCollider(plaf::GameObject* instance, bool enable) {
    if (plaf::Component* collider = instance ? FirstCollider(*instance) : nullptr) collider->SetEnabled(enable);
}

// At its parent's origin, unturned, at unit scale.
void ResetLocal(plaf::Transform& t) {
    t.SetLocalPosition({0, 0, 0});
    t.SetLocalRotation(plaf::Quaternion{});
    t.SetLocalScale({1, 1, 1});
}

} // namespace

void ClientShow_FireDragonFly::Init() {
    plaf::Transform& t = GetTransform();
    t.SetPosition({0, 0, 0});
    t.SetLocalScale({1, 1, 1});
    t.SetLocalRotation(plaf::Quaternion{});
    m_startPos = {0, 0, 0};
    m_speed = 0;
    Unload();
    // A reused component keeps its holder; a second one would leave the first behind as an extra
    // child.
    if (!m_root) {
        plaf::GameObject* root = plaf::GameObject::Create("model", GetGameObject());
        ResetLocal(root->GetTransform());
        m_root = root;
    }
}

void ClientShow_FireDragonFly::SetMoveData(const plaf::Vector3& forward, const plaf::Vector3& startPos, float speed,
                                           float flyDuration) {
    // OnFrame moves along Forward(), so this rotation alone sets the direction of flight; the
    // length of the vector plays no part in the speed.
    GetTransform().SetRotation(plaf::LookRotation(forward));
    m_startPos = startPos;
    m_speed = speed;
    m_flyDuration = flyDuration;
}

void ClientShow_FireDragonFly::ReloadSFX() {
    Unload();
    EffectManager* pool = EffectManager::Instance();
    // Without a pool no flight starts: Unload has already cleared m_canMove.
    if (!pool) return;
    // Read after Unload, which raises it. If Unload makes it 5, this load carries 5; a later
    // reload makes it 6, and the arrival carrying 5 is then ignored.
    const uint64_t serial = mLoadSerial;
    plaf::Ref<ClientShow_FireDragonFly> self(this);
    m_sfxKey = pool->PlayEffect(kFlightEffect, m_startPos, plaf::Quaternion{}, [self, serial](plaf::GameObject& obj) {
        ClientShow_FireDragonFly* dragon = self.Get();
        if (dragon && dragon->mLoadSerial == serial) dragon->OnLoadSfxFinish(obj);
    });
}

void ClientShow_FireDragonFly::OnLoadSfxFinish(plaf::GameObject& obj) {
    // Below m_root the effect travels with the component, so its own offset is cleared and only
    // the component is moved.
    obj.SetParent(m_root.Get(), false);
    ResetLocal(obj.GetTransform());
    StartMove();
}

void ClientShow_FireDragonFly::ReloadModel(uint32_t resID) {
    Unload();
    const uint64_t serial = mLoadSerial;
    plaf::Ref<ClientShow_FireDragonFly> self(this);
    modelloads::StartLoad(
        resID, m_root.Get(),
        [self, serial](const LoadedObject& obj, LoadFinishedProcessor& params) {
            ClientShow_FireDragonFly* dragon = self.Get();
            // A late model is handed back through ReleaseLoad, as this component never stored a
            // holder for it and Unload could not reach it.
            if (!dragon || dragon->mLoadSerial != serial) return modelloads::ReleaseLoad(obj, params);
            dragon->OnLoadFinished(obj, params);
        },
        "ClientShow_FireDragonFly");
}

void ClientShow_FireDragonFly::OnLoadFinished(const LoadedObject& obj, LoadFinishedProcessor& params) {
    // The cast relies on the loader passing a LoadFinishedGameObject here. The holder is kept
    // because Unload needs it to give the model back.
    m_bundleHolder = static_cast<LoadFinishedGameObject&>(params).mAssetBundleRefHolder;
    // Only the model's own object is searched for the animation; without one the model still
    // flies, with no clip playing.
    plaf::Animation* clips = obj.gameObject ? obj.gameObject->GetComponent<plaf::Animation>() : nullptr;
    m_animation = clips;
    if (clips) {
        clips->wrapMode = plaf::WrapMode::Loop;
        clips->CrossFade(kFlyClip, 0);
    }
    EnableFirstCollider(obj.gameObject, false);
    StartMove();
}

void ClientShow_FireDragonFly::StartMove() {
    m_canMove = true;
    GetTransform().SetPosition(m_startPos);
    plaf::Ref<ClientShow_FireDragonFly> self(this);
    Invoke(kStopCall, m_flyDuration, [self] {
        if (ClientShow_FireDragonFly* dragon = self.Get()) dragon->Stop();
    });
}

void ClientShow_FireDragonFly::OnFrame() {
    // Frames skipped here are not made up for later.
    if (!m_canMove || Hero::Instance().Guid().IsNull()) return;
    plaf::Transform& t = GetTransform();
    // Scaled by frame time: at speed 10 a frame of 0.02 seconds moves the object 0.2 units.
    t.SetPosition(t.Position() + t.Forward() * (plaf::Time::DeltaTime() * m_speed));
}

void ClientShow_FireDragonFly::Stop() {
    // Movement ends before the callback runs. The model or effect stays loaded until the next
    // Unload, Init or reload.
    m_canMove = false;
    if (m_onStop) {
        auto onStop = m_onStop;  // the manager may set a new one for the next flight
        onStop();
    }
    StopAllTasks();
    CancelInvoke();
}

void ClientShow_FireDragonFly::Unload() {
    ++mLoadSerial;
    // -1 means no effect is held; the key is cleared even when the pool no longer exists.
    if (m_sfxKey != -1) {
        if (EffectManager* pool = EffectManager::Instance()) pool->RemoveEffect(m_sfxKey);
        m_sfxKey = -1;
    }
    if (AssetBundleRefHolder* holder = m_bundleHolder.Get()) {
        // The collider is switched back on first, while the holder still leads to the instance.
        EnableFirstCollider(holder->AssetInsGameObject.Get(), true);
        holder->UnLoadAssetBundle();
        plaf::GameObject::Destroy(holder);
    }
    m_canMove = false;
    m_bundleHolder = nullptr;
    m_animation = nullptr;
}
