/*
 * Runs one transport cutscene at a time: Play creates a root object and asks for the named bundle,
 * and the load callbacks then either switch hero and camera over or give up through Stop. Stop is
 * the common exit, reached from a failed load, the director's stopped event, a Play with another
 * id, and a scene load with no forced cutscene pending. Play, Stop and Reset share a request
 * counter, which lets the answer to an outdated load be dropped. The hero steps go through hooks
 * and are left out when there is no hero controller.
 */
#include "scene/TransportManager.h"

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/Log.h"
#include "platform/Timeline.h"
#include "resources/ResourceManager.h"
#include "scene/CutSceneManager.h"
#include "scene/camera/CameraController.h"
#include "scene/camera/CameraHooks.h"
#include "scene/cutscene/CutSceneHooks.h"
#include "ui/FormManager.h"

namespace {

plaf::GameObject* TransportManagerHeroControllerObject() {
    return AskHook<plaf::GameObject*>(CameraHooks::Get().HeroControllerObject, nullptr);
}

plaf::Camera* FollowCamera() {
    CameraController* follow = CameraController::Instance;
    return follow ? follow->GetGameObject()->GetComponent<plaf::Camera>() : nullptr;
}

} // namespace

TransportManager& TransportManager::Instance() {
    static TransportManager manager;
    return manager;
}

bool TransportManager::IsCutSceneEnd() {
    const TransportManager& m = Instance();
    return m.m_loadComplete && (!m.m_strTransportName || m.m_strTransportName->empty());
}

// Id 0 and the id already playing are ignored. Another id stops the current cutscene before its
// own name is looked up, so an unknown id still ends what was playing.
void TransportManager::Play(uint32_t id) {
    if (id == 0 || id == m_nCutSceneId) return;
    if (m_strTransportName) Stop();
    std::optional<std::string> name = CutSceneManager::SceneNameOf(id);
    if (!name) {
        ReleaseForcedId(id);
        return;
    }
    m_strTransportName = *name;
    m_nCutSceneId = m_nLastId = id;
    m_loadComplete = false;
    plaf::GameObject* root = plaf::GameObject::Create("TransportRoot");
    root->GetTransform().SetLocalPosition({});
    root->GetTransform().SetLocalRotation({});
    root->GetTransform().SetLocalScale({1, 1, 1});
    m_playableRoot = plaf::Ref<plaf::GameObject>(root);
    // Read before the load begins, because Stop writes this value back to the follow camera when
    // there is a hero.
    if (plaf::Camera* camera = FollowCamera()) m_lastFOV = camera->fieldOfView;
    plaf::Log::Info("Play transport timeline: " + *m_strTransportName);
    CodeShare::FormManager* forms = CodeShare::FormManager::Instance();
    if (id == kFadeId && forms) {
        forms->FadeIn(2.0f);
        forms->ChangeFaveViewLayer(plaf::LayerMask::NameToLayer("GUICGLayer"));
    }

    ResourceManager* resources = ResourceManager::Instance();
    if (!resources) {
        LoadFailedCallBack();
        return;
    }
    // With request 4 pending, Stop raises the counter to 5; the callbacks of request 4 then
    // compare 4 with 5 and do nothing. They hold the counter weakly, so once it is gone they
    // return without touching this object.
    const uint64_t request = ++*mRequest;
    std::weak_ptr<uint64_t> current = mRequest;
    auto isCurrent = [current, request] {
        auto now = current.lock();
        return now && *now == request;
    };
    resources->LoadGameObjectBundle(
        root, "Transport/" + *m_strTransportName, *m_strTransportName,
        [this, isCurrent](const LoadedObject& obj, LoadFinishedProcessor&) {
            if (isCurrent()) LoadFinishedCallBack(obj.gameObject);
        },
        [this, isCurrent](LoadFinishedProcessor&) {
            if (isCurrent()) LoadFailedCallBack();
        },
        false);
}

void TransportManager::LoadFinishedCallBack(plaf::GameObject* obj) {
    if (!obj) {
        // Nothing to play: the hero must stay free.
        ReleaseForcedId(m_nCutSceneId);
        Stop();
        return;
    }
    m_nForcePlayNextCutSceneId = 0;
    CodeShare::FormManager* forms = CodeShare::FormManager::Instance();
    if (m_nCutSceneId == kFadeId && forms) forms->FadeOut(0.1f);
    m_loadComplete = true;
    plaf::Log::Info("load transport: " + m_strTransportName.value_or("") + " Success!");
    if (TransportManagerHeroControllerObject()) {
        auto& hooks = CutSceneHooks::Get();
        RunHook(hooks.HeroEnterCutScene);
        RunHook(hooks.HeroSwitchMoveMethod, CHAR_CLONE);
        if (CameraController* follow = CameraController::Instance) {
            // The distance is taken before the camera changes to its cutscene type; Stop passes it
            // to SetCameraDistance.
            m_lastCamDistance = follow->m_CameraTargetDistance;
            follow->SetType(camera_CutScene);
        }
    }
    // The director's stopped event is what ends the cutscene by itself. An object without a
    // director gets no listener and stays until Stop or Reset runs.
    if (auto* director = obj->GetComponent<plaf::PlayableDirector>()) {
        mTimelineObject = plaf::Ref<plaf::GameObject>(obj);
        mTimelineStopListener = director->AddStopped([this](plaf::PlayableDirector&) { Stop(); });
    }
}

void TransportManager::ReleaseForcedId(uint32_t id) {
    // A forced transport that cannot play ends the loading window's wait for it.
    if (id != 0 && m_nForcePlayNextCutSceneId == id) m_nForcePlayNextCutSceneId = 0;
}

void TransportManager::LoadFailedCallBack() {
    plaf::Log::Info("load transport: " + m_strTransportName.value_or("") + " failed!");
    // The release must come first: Stop sets m_nCutSceneId to 0, and ReleaseForcedId ignores 0.
    ReleaseForcedId(m_nCutSceneId);
    Stop();
}

void TransportManager::Stop() {
    // A repeated call finds id 0 and no name and returns here, so the hero hooks do not run twice
    // for one cutscene.
    if (m_nCutSceneId == 0 && (!m_strTransportName || m_strTransportName->empty())) return;
    ++*mRequest;
    CodeShare::FormManager* forms = CodeShare::FormManager::Instance();
    if (forms) forms->ChangeFaveViewLayer(plaf::LayerMask::NameToLayer("GUILayer"));
    auto& hooks = CutSceneHooks::Get();
    const bool hero = TransportManagerHeroControllerObject() != nullptr;
    if (hero) {
        if (CameraController* follow = CameraController::Instance) {
            follow->SetType(Camera_Follow);
            if (plaf::Camera* camera = FollowCamera()) camera->fieldOfView = m_lastFOV;
            follow->SetInitDirection(AskHook<plaf::Vector3>(hooks.HeroForward, plaf::Vector3{0, 0, 1}));
            follow->SetCameraDistance(m_lastCamDistance);
            follow->SetCurFrameMoving();
        }
        RunHook(hooks.HeroDestroyTransformClone);
        RunHook(hooks.HeroSwitchMoveMethod, CHAR_CONTROL);
        RunHook(hooks.HeroCheckFakeShadow);
        RunHook(hooks.ShowHeroHeadPlate, true);
        RunHook(hooks.HeroDisMountInCutScene);
        // -1 stands for no noted body; any other value, 0 included, is passed to the hook.
        if (m_lastFashionBody != -1) RunHook(hooks.HeroLoadBodyFashion, m_lastFashionBody);
        RunHook(hooks.HeroLeaveCutScene);
        // Passes on the id of the cutscene that is ending, so it has to run before m_nCutSceneId
        // is cleared below.
        RunHook(hooks.TriggerTutorial, TTT_PLAYER_CUTSCENE_END, m_nCutSceneId);
    }
    // The listener is removed before the root is destroyed, so tearing down the director cannot
    // call Stop again through it. The object may already be gone, hence the test.
    if (plaf::GameObject* held = mTimelineObject.Get())
        if (auto* director = held->GetComponent<plaf::PlayableDirector>()) director->RemoveStopped(mTimelineStopListener);
    mTimelineObject = {};
    mTimelineStopListener = 0;
    m_loadComplete = false;
    m_lastFashionBody = -1;
    m_nCutSceneId = 0;
    m_nLastId = 0;
    m_strTransportName.reset();
    if (plaf::GameObject* root = m_playableRoot.Get()) plaf::GameObject::Destroy(root);
    m_playableRoot = {};
}

// A pending forced cutscene survives the scene load, and only the interface camera is narrowed to
// GUILayer. With none pending, the current cutscene ends here.
void TransportManager::BeforeLoadScene() {
    if (m_nForcePlayNextCutSceneId == 0) {
        Stop();
        return;
    }
    CodeShare::FormManager* forms = CodeShare::FormManager::Instance();
    if (plaf::Camera* ui = forms ? forms->GetUiCamera() : nullptr) ui->cullingMask = plaf::LayerMask::GetMask({"GUILayer"});
}

// Clears the playing state as Stop does, but runs no hero hooks and leaves the camera and the
// window layer alone. It also drops the forced id and the saved camera values, which Stop keeps.
void TransportManager::Reset() {
    ++*mRequest;
    if (plaf::GameObject* held = mTimelineObject.Get())
        if (auto* director = held->GetComponent<plaf::PlayableDirector>()) director->RemoveStopped(mTimelineStopListener);
    mTimelineObject = {};
    mTimelineStopListener = 0;
    if (plaf::GameObject* root = m_playableRoot.Get()) plaf::GameObject::Destroy(root);
    m_playableRoot = {};
    m_nCutSceneId = 0;
    m_loadComplete = false;
    m_nForcePlayNextCutSceneId = 0;
    m_nLastId = 0;
    m_strTransportName.reset();
    m_lastFOV = 0;
    m_lastFashionBody = -1;
    m_lastCamDistance = 0;
}
