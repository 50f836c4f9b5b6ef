// The controller base's model: the holder, the lazy load, its completion, visibility,
// display and release.
#include "world/LocatableController.h"

#include <string>

#include "app/AppWorldHooks.h"
#include "app/PlafHelper.h"
#include "data/DataNames.h"
#include "platform/LegacyAnimation.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "resources/AssetBundleRefHolder.h"
#include "resources/LoadFinishedGameObject.h"
#include "resources/ResourceHooks.h"
#include "resources/ResourceLookups.h"
#include "resources/ResourceManager.h"
#include "resources/SceneWalk.h"
#include "world/ControllerHooks.h"
#include "world/Locatable.h"

namespace {

// A completion that no longer answers the current load: the instance placed for it goes
// again at once, with its bundle reference.
void DropLoad(LoadFinishedProcessor& params) {
    // A request of another type, or one whose bundle holder is already gone, leaves nothing to
    // destroy.
    auto* request = dynamic_cast<LoadFinishedGameObject*>(&params);
    if (AssetBundleRefHolder* holder = request ? request->mAssetBundleRefHolder.Get() : nullptr)
        plaf::GameObject::DestroyImmediate(holder);
}

} // namespace

void LocatableController::OnFrame() {
    if (!IsVisibleByPlayer() || m_eLoadMeshStep != LoadMeshStep::Check_Load) return;
    // The step moves on before the load starts, so later frames do not start a second one. It also
    // moves on for id 0 and when the load fails early, so nothing is retried until the step is set
    // back to Check_Load.
    m_eLoadMeshStep = LoadMeshStep::Begin_Load;
    if (m_ResourceModeId != 0) LoadResCoroutine(m_ResourceModeId);
}

void LocatableController::LoadResPathId(uint32_t resourceId, float protoScale) {
    m_ResourceModeId = resourceId;
    // Id 0 is recorded but keeps the present holder and scale; OnFrame then starts no load for it.
    if (resourceId == 0) return;
    plaf::GameObject* object = GetGameObject();
    // The old holder is remembered here because m_MeshObject is overwritten before the old one can
    // be destroyed.
    plaf::GameObject* old = m_MeshObject.Get();
    plaf::GameObject* holder = plaf::GameObject::Create("MeshGo", object);
    auto& t = holder->GetTransform();
    t.SetLocalPosition({0, 0, 0});
    t.SetLocalScale({1, 1, 1});
    // Picks up any direction or rotation that was set while there was no holder to turn.
    t.SetRotation(plaf::Multiply(AmendQuat, RotationReal()));
    holder->SetLayer(object->Layer());
    m_MeshObject = holder;
    ++mLoadSerial;  // a load into the old holder answers nothing now
    mScale = protoScale;
    ReInitSFXPos();  // the anchor moves over before its old holder goes
    if (old) plaf::GameObject::DestroyImmediate(old);
}

void LocatableController::ReInitSFXPos() {
    plaf::GameObject* holder = m_MeshObject.Get();
    if (!holder) return;
    plaf::GameObject* anchor = m_SFXPos.Get();
    if (!anchor) {
        anchor = plaf::GameObject::Create("SFXPoint", holder);
        m_SFXPos = anchor;
    } else {
        // The existing anchor is moved instead of made anew, so references to SFX_Point and
        // CenterGO, and effects attached below it, survive a change of model.
        anchor->SetParent(holder, false);
    }
    auto& t = anchor->GetTransform();
    t.SetLocalPosition({0, 0, 0});
    t.SetLocalScale({1, 1, 1});
    t.SetRotation(holder->GetTransform().Rotation());
    anchor->SetLayer(holder->Layer());
    // The effect anchor is also the unit's centre, where the server's hit effects play.
    m_centerGO = anchor;
}

void LocatableController::LoadResCoroutine(uint32_t resourceModeId) {
    ResourceManager* resources = ResourceManager::Instance();
    if (!resources) {
        plaf::Log::Error("LoadResCoroutine: no resource manager for the model " + std::to_string(resourceModeId));
        return;
    }
    std::string path = resources->GetBundlePath(resourceModeId);
    if (path.empty()) {
        plaf::Log::Error(DataNames::GetText4UI(Text4UI::ScriptText139) + std::to_string(resourceModeId));
        return;
    }
    auto request = std::make_shared<LoadFinishedGameObject>();
    request->_holder = m_MeshObject;
    request->assetBundleName = path;
    request->assetName = ResourceLookups::FileNameWithoutExtension(path);
    // Each load takes a new number and only the latest may complete. If a load starts as 1 and the
    // object then turns invisible, the counter becomes 2 and the completion carrying 1 is dropped.
    uint64_t serial = ++mLoadSerial;
    // The callback holds a reference instead of a bare pointer, because the controller may be
    // destroyed before the bundle arrives.
    request->_callBack = [self = plaf::Ref<LocatableController>(this), serial](const LoadedObject& obj,
                                                                                LoadFinishedProcessor& params) {
        LocatableController* controller = self.Get();
        if (!controller || controller->mLoadSerial != serial) return DropLoad(params);
        controller->LoadComplete(obj, params);
    };
    resources->LoadObjectBundle(path, request->assetName, request);
}

void LocatableController::LoadComplete(const LoadedObject& obj, LoadFinishedProcessor&) {
    m_eLoadMeshStep = LoadMeshStep::Load_Finished;
    plaf::GameObject* object = GetGameObject();
    if (plaf::GameObject* instance = obj.gameObject) {
        // The instance takes the object's layer throughout, because camera culling and
        // CanSeeLocatable go by layer.
        scenewalk::SetLayerRecursively(*instance, object->Layer());
        instance->GetTransform().SetLocalScale({mScale, mScale, mScale});
    }
    // Static objects take no fake shadow. (The turn of a loot model whose prize item is of
    // third class 8 comes with the static object's data class.)
    if (!m_locatable || !m_locatable->IsType(ObjectDef::OBJECT_TYPE::TYPE_STATICOBJECT)) CheckFakeShadow();
    if (LocatableController* hero = AskHook<LocatableController*>(AppWorldHooks::Get().HeroController, nullptr))
        RunHook(ControllerHooks::Get().ResetChoosedRingSize, *hero, *this);
    CollectHitPoints();
    // The show flag may have changed while the model was loading, so it is applied again now that
    // the instance and its animations exist.
    DisplaySelf();
    RunHook(ControllerHooks::Get().EnableShadow, *object, false);
    // SetRaiseMesh works on mModleParent, so it has no effect until the instance is recorded here.
    if (plaf::GameObject* holder = m_MeshObject.Get())
        if (auto* assets = holder->GetComponent<AssetBundleRefHolder>()) mModleParent = assets->AssetInsGameObject;
}

void LocatableController::CollectHitPoints() {
    plaf::GameObject* hit = PlafHelper::Find(GetGameObject(), "hit");
    // A model without a "hit" child leaves m_points as it was.
    if (!hit) return;
    m_points.clear();
    scenewalk::ForEach(*hit, false, [this, hit](plaf::GameObject& point) {
        // The walk visits its starting object too, which is only the container and not a hit
        // point.
        if (&point != hit) m_points.emplace_back(&point);
    });
}

void LocatableController::VisibleByPlayer(bool isVisible) {
    bool old = m_visibleByPlayer;
    m_visibleByPlayer = isVisible;
    // Repeating the current value does nothing, so a model that is loaded or loading is not
    // requested twice.
    if (old == isVisible) return;
    if (isVisible) {
        m_eLoadMeshStep = LoadMeshStep::Check_Load;
        return;
    }
    ++mLoadSerial;  // a load still on its way is dropped when it arrives
    // Only the asset component is destroyed, not the holder, so the holder and the effect anchor
    // are ready for the next load. The step stays as it is, since OnFrame loads nothing while
    // invisible and turning visible resets it.
    if (plaf::GameObject* holder = m_MeshObject.Get())
        if (auto* assets = holder->GetComponent<AssetBundleRefHolder>()) plaf::GameObject::DestroyImmediate(assets);
}

void LocatableController::DisplaySelf() {
    bool show = m_bShowSelfMesh;
    if (plaf::GameObject* holder = m_MeshObject.Get(); holder && holder->ActiveSelf() != show) holder->SetActive(show);
    plaf::GameObject* object = GetGameObject();
    auto& hooks = ControllerHooks::Get();
    if (auto* fashion = object->GetComponent<FashionComponetBase>()) RunHook(hooks.ShowFashionMesh, *fashion, show);
    // A hook that answers true has handled the animations itself, and the loop below is skipped.
    if (AskHook<bool>(hooks.DisplayAnimation, false, *object, show)) return;
    // Inactive objects are included because the holder may just have been switched off above, and
    // its animations would otherwise be missed.
    for (plaf::Animation* animation : scenewalk::ComponentsInChildren<plaf::Animation>(*object, true))
        animation->SetEnabled(show);
}

void LocatableController::UnLoadAssetBundle() {
    UnVisibleFakeShadow();
    for (AssetBundleRefHolder* holder : scenewalk::ComponentsInChildren<AssetBundleRefHolder>(*GetGameObject(), true))
        holder->UnLoadAssetBundle();
}

void LocatableController::CheckFakeShadow() {}

void LocatableController::UnVisibleFakeShadow() {
    plaf::GameObject* shadow = ShadowGo.Get();
    // The reference is cleared before the shadow goes back, so a second call finds none and cannot
    // return the same shadow to the pool twice.
    ShadowGo = {};
    if (!shadow) return;
    if (ResourceManager* resources = ResourceManager::Instance()) resources->FreeShadowGo(shadow);
}
