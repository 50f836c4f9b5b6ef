/*
 * Runs one cutscene at a time, from the request to the return to the map. Play records the id and
 * scene name and loads the bundle, whose callback starts the scene load; the scene-loaded listener
 * then calls BeginPlay, which hands the view over from the follow camera. Stop puts things back,
 * whether called at the timeline's end, after a failed load or by a new Play. The counter mRequest
 * lets callbacks of superseded loads be ignored, and m_LoadComplete separates loading from
 * playing.
 */
#include "scene/CutSceneManager.h"

#include <exception>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/AppGame.h"
#include "app/PlafHelper.h"
#include "app/AppState.h"
#include "app/SettingsHooks.h"
#include "platform/Audio.h"
#include "platform/Camera.h"
#include "platform/ComponentFactory.h"
#include "platform/Layers.h"
#include "platform/Log.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "platform/Timeline.h"
#include "platform/ui/UiTools.h"
#include "resources/LoadSceneProcessor.h"
#include "resources/ResourceManager.h"
#include "scene/MapMusic.h"
#include "scene/SceneSetUpHooks.h"
#include "scene/TransportManager.h"
#include "scene/camera/CameraController.h"
#include "scene/camera/CameraHooks.h"
#include "scene/camera/CameraPreRender.h"
#include "scene/cutscene/CutSceneHooks.h"
#include "scene/posteffect/CommandRRT.h"
#include "ui/FormManager.h"

namespace {

// Field values pass through as the objects themselves.
class PassThroughRefs final : public plaf::TreeRefs {
public:
    // The number is a position in mTargets, so it has meaning only for the PassThroughRefs that
    // encoded it. A value of another shape throws, which CopyRegisteredFields catches.
    plaf::Object* Resolve(const nlohmann::json& value) const override {
        if (value.is_null()) return nullptr;
        size_t index = value.at("ref").get<size_t>();
        return index < mTargets.size() ? mTargets[index] : nullptr;
    }
    nlohmann::json Encode(const plaf::Object* target) override {
        if (!target) return nullptr;
        // The pointer is stored and its position written: the first target becomes {"ref": 0},
        // which Resolve turns back into the same object.
        mTargets.push_back(const_cast<plaf::Object*>(target));
        return nlohmann::json{{"ref", mTargets.size() - 1}};
    }

private:
    std::vector<plaf::Object*> mTargets;
};

float CutSceneManagerRealNow() { return static_cast<float>(plaf::Time::RealtimeSinceStartup()); }

CodeShare::FormManager* Forms() { return CodeShare::FormManager::Instance(); }

plaf::GameObject* HeroControllerObject() {
    return AskHook<plaf::GameObject*>(CameraHooks::Get().HeroControllerObject, nullptr);
}

void SetUiCameraMask(const char* layer) {
    CodeShare::FormManager* forms = Forms();
    // The mask is replaced, not extended, so the UI camera draws just this one layer afterwards.
    if (plaf::Camera* ui = forms ? forms->GetUiCamera() : nullptr) ui->cullingMask = plaf::LayerMask::GetMask({layer});
}

void MoveFadeView(const char* layer) {
    if (CodeShare::FormManager* forms = Forms()) forms->ChangeFaveViewLayer(plaf::LayerMask::NameToLayer(layer));
}

void FadeOut(float speed) {
    if (CodeShare::FormManager* forms = Forms()) forms->FadeOut(speed);
}

std::string Trim(const std::string& text) {
    const char* space = " \t\r\n\f\v";
    size_t first = text.find_first_not_of(space);
    // Text made only of blanks ends here as an empty string; otherwise both ends are cut and inner
    // blanks stay, so " a b " gives "a b".
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

plaf::Camera* FindCutSceneCamera(plaf::GameObject& root) {
    return root.GetComponentInChildren<plaf::Camera>(true);
}

} // namespace

CutSceneManager& CutSceneManager::Instance() {
    static CutSceneManager manager;
    return manager;
}

bool CutSceneManager::IsCutSceneEnd() {
    const CutSceneManager& m = Instance();
    return m.m_LoadComplete && (!m.m_strSceneName || m.m_strSceneName->empty());
}

// The name is the model file of the resource row without extension and outer blanks.
// LoadFinishedScene compares it exactly with the loaded scene's name, so a stray blank would keep
// the cutscene from beginning.
std::optional<std::string> CutSceneManager::SceneNameOf(uint32_t id) {
    std::optional<std::string> model = AppState::SceneModelFileOf(id);
    if (!model) {
        plaf::Log::Warning("there is no resource row for cutscene " + std::to_string(id));
        return std::nullopt;
    }
    return Trim(AppState::WithoutExtension(*model));
}

// Copies by reading each registered field into JSON and setting it on the other component. A class
// the factory does not know copies nothing.
void CutSceneManager::CopyRegisteredFields(const plaf::Component& from, plaf::Component& to) {
    const plaf::ComponentClass* cls = plaf::ComponentFactory::Instance().ClassOf(from);
    if (!cls) return;
    for (const auto& [name, field] : cls->fields) {
        PassThroughRefs refs;
        // A field that throws is logged and the remaining ones are still copied.
        try {
            field.set(to, field.get(from, refs), refs);
        } catch (const std::exception& e) {
            plaf::Log::Warning("copy of field " + name + " failed: " + e.what());
        }
    }
}

// Starts a cutscene and ends a running one first. Id 0 and the id already running are ignored. An
// id without a resource row starts nothing, though the previous cutscene has been stopped by then.
void CutSceneManager::Play(uint32_t id, uint32_t questId) {
    if (id == 0 || id == m_nCutSceneId) return;
    if (m_strSceneName) Stop();
    // Refuses the cutscene that ended last until kReplayGuardSeconds have passed since its end.
    // Stop writes both values, so this test has to follow the call above.
    if (m_fLastPlayId == id && CutSceneManagerRealNow() < m_fPlayerTime + kReplayGuardSeconds) return;
    std::optional<std::string> name = SceneNameOf(id);
    if (!name) return;
    m_strSceneName = *name;
    m_fCutSceneBeginPlayTime = CutSceneManagerRealNow();
    CodeShare::FormManager* forms = Forms();
    if (forms) forms->FadeIn(1.0f);
    m_listPlayAudio.clear();
    m_nRelatedQuestId = questId;
    m_nCutSceneId = id;
    m_LoadComplete = false;
    plaf::Audio::Instance().StopAll(0);
    // For kPlainFadeId the fade view stays on its layer; for other ids it moves to the cutscene
    // layer until Stop moves it back.
    if (id != kPlainFadeId && forms) {
        forms->FadeIn(2.0f);
        MoveFadeView("GUICGLayer");
    }

    // Play, Stop and Reset each raise the counter, so a callback with an older number does
    // nothing. If Play takes 5 and Stop makes it 6, the late load for 5 fails the comparison.
    const uint64_t request = ++*mRequest;
    // Held weakly so that a callback outliving the manager finds the counter gone and never
    // touches the captured this.
    std::weak_ptr<uint64_t> current = mRequest;
    auto isCurrent = [current, request] {
        auto now = current.lock();
        return now && *now == request;
    };
    ResourceManager* resources = ResourceManager::Instance();
    AppGame* game = AppGame::Instance();
    if (!resources || !game) {
        plaf::Log::Warning("no resource manager: cutscene " + *m_strSceneName + " not loaded");
        // The id and name are already set and the fade has begun, so Stop is needed to clear them
        // and fade out again.
        Stop();
        return;
    }
    auto processor = std::make_shared<LoadSceneProcessor>();
    processor->_holder = plaf::Ref<plaf::GameObject>(game->GetGameObject());
    processor->_callBack = [this, isCurrent](const LoadedObject& obj, LoadFinishedProcessor&) {
        if (isCurrent()) LoadCutSceneFinishedCallBack(obj.bundle != nullptr);
    };
    processor->_callBackFailed = [this, isCurrent](const LoadedObject&) {
        if (isCurrent()) LoadCutSceneFailedCallBack();
    };
    resources->LoadScene(*m_strSceneName, processor);
}

void CutSceneManager::LoadCutSceneFailedCallBack() { Stop(); }

void CutSceneManager::LoadCutSceneFinishedCallBack(bool hasBundle) {
    // A load that finishes without a bundle counts as a failure.
    if (!hasBundle || !m_strSceneName) {
        Stop();
        return;
    }
    // Registered before the scene load below so that its event is not missed. The zero test keeps
    // one listener at most; a second would begin the same cutscene twice.
    if (mSceneLoadedListener == 0)
        mSceneLoadedListener = plaf::SceneManager::AddSceneLoaded(
            [this](const std::string& sceneName, plaf::LoadSceneMode) { LoadFinishedScene(sceneName); });
    plaf::Log::Info("Start load cutScene: " + *m_strSceneName);
    if (ResourceManager* resources = ResourceManager::Instance()) resources->LoadSceneAsset(*m_strSceneName, nullptr);
    TransportManager::Instance().m_nForcePlayNextCutSceneId = 0;
}

void CutSceneManager::LoadFinishedScene(const std::string& sceneName) {
    // The listener hears of every scene that loads, so those with another name are passed over.
    if (!m_strSceneName || sceneName != *m_strSceneName) return;
    plaf::GameObject* root = plaf::SceneManager::SceneRoot(sceneName);
    if (!root) return;
    WatchTimelineStop(*root);
    BeginPlay(root);
}

void CutSceneManager::WatchTimelineStop(plaf::GameObject& root) {
    // Drops the earlier listener first, so at most one director is watched at a time.
    UnwatchTimelineStop();
    auto* director = root.GetComponent<plaf::PlayableDirector>();
    if (!director) return;  // a scene run by its own script calls BeginPlay and Stop itself
    mTimelineObject = plaf::Ref<plaf::GameObject>(&root);
    mTimelineStopListener = director->AddStopped([this](plaf::PlayableDirector&) { Stop(); });
}

void CutSceneManager::UnwatchTimelineStop() {
    // The scene may be gone by now, hence the test of the held object. Clearing both fields makes
    // a repeated call do nothing.
    if (plaf::GameObject* held = mTimelineObject.Get())
        if (auto* director = held->GetComponent<plaf::PlayableDirector>()) director->RemoveStopped(mTimelineStopListener);
    mTimelineObject = {};
    mTimelineStopListener = 0;
}

// Switches from the map view to the cutscene. A null root is allowed: the effect copy is skipped,
// but the follow camera still goes off. Without a follow camera the work ends after the interface
// and hero steps.
void CutSceneManager::BeginPlay(plaf::GameObject* cutSceneRootObject) {
    m_LoadComplete = true;
    RunHook(CutSceneHooks::Get().ShowHeadPlates, false);
    FadeOut(m_fFadeOutScale);
    SetUiCameraMask("GUICGLayer");
    if (HeroControllerObject()) RunHook(CutSceneHooks::Get().HeroEnterCutScene);
    CameraController* follow = CameraController::Instance;
    if (!follow) return;
    plaf::GameObject* followObject = follow->GetGameObject();
    plaf::Camera* cutSceneCamera = cutSceneRootObject ? FindCutSceneCamera(*cutSceneRootObject) : nullptr;
    if (cutSceneCamera) {
        // The follow camera's post effects carry over to the cutscene's camera.
        if (const CommandRRT* rrt = followObject->GetComponent<CommandRRT>())
            if (CommandRRT* copy = CopyComponent(*rrt, *cutSceneCamera->GetGameObject())) copy->SetEnabled(rrt->Enabled());
    }
    // Off until Stop activates it again. This comes after the copy, which reads from the same
    // object.
    followObject->SetActive(false);
}

void CutSceneManager::Update() {
    if (!m_strSceneName || m_strSceneName->empty() || !m_LoadComplete) return;
    if (IsCutSceneEnd() && m_nForcePlayNextCutSceneId == 0) {
        plaf::Log::Info("Call stop");
        Stop();
        return;
    }
    // Checked on each update while the cutscene plays, so a water wave that begins partway through
    // is stopped too.
    if (CameraController* follow = CameraController::Instance)
        if (CameraPreRender* passes = follow->GetGameObject()->GetComponent<CameraPreRender>())
            if (passes->IsPostWaterWave()) passes->StopPostWaterWave();
}

// Ends the current cutscene, whether loading or playing. With neither an id nor a scene name set
// it returns at once, so a second call after a finished Stop changes nothing.
void CutSceneManager::Stop() {
    if (m_nCutSceneId == 0 && (!m_strSceneName || m_strSceneName->empty())) return;
    ++*mRequest;  // a load still on its way belongs to no cutscene now
    auto& hooks = CutSceneHooks::Get();
    SetUiCameraMask("GUILayer");
    CameraController* follow = CameraController::Instance;
    if (follow) {
        follow->ResetUnitIcon();
        follow->GetGameObject()->SetActive(true);
    }
    for (int64_t sfx : m_effectSfxList) RunHook(hooks.RemoveEffect, sfx);
    for (const std::string& audio : m_listPlayAudio) plaf::Audio::Instance().UnloadClip(audio);
    m_listPlayAudio.clear();
    MoveFadeView("GUILayer");
    m_effectSfxList.clear();
    DoHideHero(false);
    plaf::GameObject* hero = HeroControllerObject();
    // The field of view is set here only when there is no hero controller.
    if (!hero && follow)
        if (plaf::Camera* camera = follow->GetGameObject()->GetComponent<plaf::Camera>()) camera->fieldOfView = 30;
    if (CodeShare::FormManager* forms = Forms()) forms->HideCutSceneDialog();
    if (hero) RunHook(hooks.HeroLeaveCutScene);
    if (OnCutSceneEndHandler) {
        // Moved out and cleared before the call, so it runs once and can install a successor that
        // is not wiped afterwards. The id and scene name still describe the ended cutscene while
        // it runs.
        auto handler = std::move(OnCutSceneEndHandler);
        OnCutSceneEndHandler = nullptr;
        plaf::UiTools::SafeCall("cutscene end", handler);
    }
    // Both values feed the replay guard in Play and must be taken before the id is zeroed below.
    m_fLastPlayId = m_nCutSceneId;
    m_fPlayerTime = CutSceneManagerRealNow();
    m_nRelatedQuestId = 0;
    m_LoadComplete = false;
    m_nCutSceneId = 0;
    UnwatchTimelineStop();
    // The unload calls and the log text need the name, which is reset near the end.
    const std::string name = m_strSceneName.value_or("");
    if (ResourceManager* resources = ResourceManager::Instance()) resources->RemoveSceneAssetBundle(name, true);
    // An earlier unload may still be pending, so its listener is replaced, not doubled. The new
    // one is in place before UnLoadScene starts.
    if (mSceneUnloadedListener != 0) plaf::SceneManager::RemoveSceneUnloaded(mSceneUnloadedListener);
    mSceneUnloadedListener = plaf::SceneManager::AddSceneUnloaded([this](const std::string&) { UnLoadFinshedScene(); });
    // A failed unload is only logged, so the listener removal, name reset, volume and music below
    // still take place.
    try {
        if (ResourceManager* resources = ResourceManager::Instance()) resources->UnLoadScene(name, nullptr);
    } catch (const std::exception& e) {
        plaf::Log::Warning("unload scene " + name + " failed," + e.what());
    }
    if (mSceneLoadedListener != 0) plaf::SceneManager::RemoveSceneLoaded(mSceneLoadedListener);
    mSceneLoadedListener = 0;
    m_strSceneName.reset();
    AppGame::ChangeVolumeOfSceneAudios(AskHook<float>(SettingsHooks::Get().GetSFXVolume, 1.0f));
    RestoreMusic();
}

void CutSceneManager::RestoreMusic() {
    // Map music is asked for only when its clip is not already playing and a hero controller
    // exists; the fade out happens either way.
    if (!MapMusic::IsPlaying(MapMusic::Clip()) && HeroControllerObject()) RunHook(SceneSetUpHooks::Get().UpdateMapMusic);
    FadeOut(m_fFadeOutScale);
}

void CutSceneManager::UnLoadFinshedScene() {
    // Memory goes with the last reference to it: nothing is left to collect here.
    if (mSceneUnloadedListener != 0) plaf::SceneManager::RemoveSceneUnloaded(mSceneUnloadedListener);
    mSceneUnloadedListener = 0;
}

void CutSceneManager::DoHideHero(bool hide) {
    plaf::GameObject* hero = HeroControllerObject();
    if (!hero) return;
    int layer = plaf::LayerMask::NameToLayer(hide ? "UnActiveGUILayer" : "MyHeroLayer");
    // A negative index means there is no layer of that name, and the hero keeps the one it has.
    if (layer >= 0) plaf::UiTools::SetLayerRecursively(*hero, layer);
}

// For career 0, child 1 becomes the only active child of the body and of the effects object; other
// careers leave both as they are. Without the body, the effects object is not looked for.
void CutSceneManager::SelectHeroObject(int32_t heroCareer, plaf::GameObject* rootObj) {
    plaf::GameObject* body = PlafHelper::Find(rootObj, "zhujueweiyi");
    if (!body) return;
    if (heroCareer == 0) EnableExcluse(body, 1);
    plaf::GameObject* sfx = PlafHelper::Find(rootObj, "zhujueweiyi_sfx");
    if (sfx && heroCareer == 0) EnableExcluse(sfx, 1);
}

// Activates one child, deactivates its siblings and returns the chosen one. With three children,
// index 1 switches 0 and 2 off, while index 3 logs a warning, changes nothing and returns null.
plaf::GameObject* CutSceneManager::EnableExcluse(plaf::GameObject* objBody, int32_t index) {
    if (!objBody) return nullptr;
    if (index < 0 || static_cast<size_t>(index) >= objBody->ChildCount()) {
        plaf::Log::Warning(objBody->Name() + " child count is less than " + std::to_string(index));
        return nullptr;
    }
    plaf::GameObject* chosen = nullptr;
    for (size_t i = 0; i < objBody->ChildCount(); ++i) {
        plaf::GameObject* child = objBody->Child(i);
        if (!child) continue;
        child->SetActive(i == static_cast<size_t>(index));
        if (i == static_cast<size_t>(index)) chosen = child;
    }
    return chosen;
}

// Drops the state without the steps of Stop: cameras, hero and fade are left alone, and the end
// handler is cleared without being called.
void CutSceneManager::Reset() {
    UnwatchTimelineStop();
    if (mSceneLoadedListener != 0) plaf::SceneManager::RemoveSceneLoaded(mSceneLoadedListener);
    if (mSceneUnloadedListener != 0) plaf::SceneManager::RemoveSceneUnloaded(mSceneUnloadedListener);
    mSceneLoadedListener = mSceneUnloadedListener = 0;
    // Raised, not set back to 0, because a repeated number could let an old callback pass as
    // current.
    ++*mRequest;
    m_nCutSceneId = 0;
    m_fCutSceneBeginPlayTime = 0;
    m_nRelatedQuestId = 0;
    m_fFadeOutScale = 0.2f;
    OnCutSceneEndHandler = nullptr;
    m_LoadComplete = false;
    m_nForcePlayNextCutSceneId = 0;
    m_fPlayerTime = 0;
    m_fLastPlayId = 0;
    m_effectSfxList.clear();
    m_listPlayAudio.clear();
    m_strSceneName.reset();
}
