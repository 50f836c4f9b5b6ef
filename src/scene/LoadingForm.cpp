// The loading window's pass: the state machine, the scene load and its notifications.
#include "scene/LoadingForm.h"

#include <memory>
#include <optional>
#include <string>

#include "app/AppGame.h"
#include "app/AppState.h"
#include "app/SceneHooks.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "platform/GameObject.h"
#include "platform/HookSlot.h"
#include "platform/Log.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Widget.h"
#include "resources/LoadFinishedProcessor.h"
#include "resources/LoadSceneProcessor.h"
#include "resources/ResourceManager.h"
#include "resources/ResourcePath.h"
#include "resources/web/UIWebTexture.h"
#include "scene/LoadComplete.h"
#include "scene/posteffect/PostEffectWaterWave.h"
#include "scene/streaming/SceneProxyManager.h"
#include "scene/SceneSetUpHooks.h"
#include "scene/TransportManager.h"
#include "ui/FormManager.h"
#include "ui/text/IconSet.h"

using State = LoadingForm::ELoadingState;

namespace {

// StartLoading holds activation back below this fraction, and StepSceneProgress releases it once
// the load reaches it.
constexpr float kActivationFraction = 0.9f;

ResourceManager* Resources() { return ResourceManager::Instance(); }

void LoadBundle(const std::string& bundlePath, LoadFinishedProcessorPtr processor = nullptr) {
    if (ResourceManager* resources = Resources()) resources->LoadObjectBundle(bundlePath, "", std::move(processor));
}

bool HasBundle(const std::string& bundlePath) {
    ResourceManager* resources = Resources();
    return resources && resources->IsHasAssetbundle(bundlePath);
}

// Without a resource manager this answers true, so the steps that wait on it go on instead of
// stalling.
bool ResourcesIdle() {
    ResourceManager* resources = Resources();
    return !resources || resources->IsLoadFinish();
}

} // namespace

// --- life ------------------------------------------------------------------------------

void LoadingForm::Awake() {
    // The listeners and the picture callback hold a reference that they test before use, because
    // they can be called after the window is gone.
    plaf::Ref<LoadingForm> self(this);
    mLoadedListener = plaf::SceneManager::AddSceneLoaded([self](const std::string& name, plaf::LoadSceneMode mode) {
        if (LoadingForm* form = self.Get()) form->LoadFinishedScene(name, mode);
    });
    mUnloadedListener = plaf::SceneManager::AddSceneUnloaded([self](const std::string& name) {
        if (LoadingForm* form = self.Get()) form->UnLoadFinishedScene(name);
    });
    if (CodeShare::FormManager* forms = CodeShare::FormManager::Instance())
        forms->SetCameraFlag(plaf::CameraClearFlags::SolidColor);
    ShowProgress(0);
    ShowPanelType(0);
    if (UIWebTexture* temp = m_TempWebTex.Get()) {
        // A success records the index, so ChoosePicture may show that picture from then on. The
        // index returns to -1 on failure too, otherwise no further download could start.
        temp->onLoadFinished = [self](bool ok) {
            LoadingForm* form = self.Get();
            if (ok && form && nLoadingValue != -1) form->bWebTexLoadSucSet.insert(nLoadingValue);
            nLoadingValue = -1;
        };
        temp->GetGameObject()->SetActive(false);
    }
}

void LoadingForm::OnDestroyed() {
    plaf::SceneManager::RemoveSceneLoaded(mLoadedListener);
    plaf::SceneManager::RemoveSceneUnloaded(mUnloadedListener);
    Form::OnDestroyed();
}

// Undoes the High priority that StartAddScene sets, so that background loading does not keep it
// once the window is hidden.
void LoadingForm::OnDisabled() {
    Form::OnDisabled();
    plaf::SceneManager::backgroundLoadingPriority(plaf::ThreadPriority::Normal);
}

void LoadingForm::OnFrame() {
    Form::OnFrame();
    // An empty scene name means that no pass runs. FailPass clears the name, which also stops the
    // state machine.
    if (!m_sNextScene.empty()) UpdateLoadLocalScene();
}

// e_LoadingNone counts as finished although BeginLoad leaves the window in it until the next
// frame's step. A second BeginLoad before that step is therefore accepted and starts the pass
// afresh.
bool LoadingForm::IsLoadingFinished() const {
    return m_LoadingState == State::e_LoadingNone || m_LoadingState == State::e_LoadingCount;
}

// The value is kept apart from the slider, so Progress() answers even when the template has no
// bar.
void LoadingForm::ShowProgress(float value) {
    mShown = value;
    if (plaf::Slider* bar = m_ProgressBar.Get()) bar->SetValue(value);
}

float LoadingForm::Progress() const { return mShown; }

// --- a pass ----------------------------------------------------------------------------

void LoadingForm::TakeMapScene() {
    // When the hook yields no scene id, AppState keeps the scene it already names.
    if (auto sceneId = AskHook<std::optional<uint32_t>>(SceneHooks::Get().CurrentMapSceneId, std::nullopt))
        AppState::SetSceneId(*sceneId);
}

// Resets the bar's shares and decides between panel and ripple. It loads nothing itself: storing a
// scene name is what lets OnFrame take the first step.
void LoadingForm::BeginLoad() {
    if (!IsLoadingFinished()) {
        plaf::Log::Error("Loading Controller Is Loading Now!!!");
        return;
    }
    m_BaseLoadingSceneTime = 1;
    m_BaseLoadingCSVTime = 0;
    m_basePrecent = 0;
    if (plaf::Label* tip = m_lbl_tip.Get()) tip->SetText("");
    ShowProgress(0);
    m_async.reset();
    m_LoadingState = State::e_LoadingNone;

    AppGame::m_CurSceneAudios.clear();
    if (CodeShare::FormManager* forms = CodeShare::FormManager::Instance()) forms->EnableCameraAdaptation(true);
    if (plaf::GameObject* background = m_imgBackground.Get()) background->SetActive(true);

    // Must come before SceneModelFile is used below, so that the map's scene decides the mode and
    // the name.
    TakeMapScene();
    const std::string& next = AppState::SceneModelFile;
    if (plaf::SceneManager::GetActiveSceneName() == next) {
        ShowPanelType(1);
    } else {
        ShowPanelType(0);
        // m_sNextScene still holds the previous pass's scene here, so its bundle is dropped before
        // the name is overwritten below.
        if (!m_sNextScene.empty() && m_sNextScene != next)
            if (ResourceManager* resources = Resources()) resources->RemoveSceneAssetBundle(m_sNextScene, false);
    }
    m_sNextScene = next;
    // OnFrame takes no step for an empty name, so without this the window would stay up with
    // nothing to end it.
    if (m_sNextScene.empty()) FailPass("no scene is named to load");
}

// Each call handles one state, and a new state is acted on in the next frame. A first pass with
// tables to load goes None, DataInit, DataLoad, DataCSVProgress, SceneInit, SceneUnLoad,
// SceneBegin, SceneProgress and Finished, then rests in Count. With the tables already loaded,
// None leads straight to SceneInit.
void LoadingForm::UpdateLoadLocalScene() {
    switch (m_LoadingState) {
    case State::e_LoadingNone:
        if (DataManager::Instance().HasLoadFinished()) {
            ShowLoadingTip();
            m_LoadingState = State::e_LoadingSceneInit;
        } else {
            m_LoadingState = State::e_LoadingDataInit;
        }
        break;
    case State::e_LoadingDataInit:
        RequestCommonBundles();
        m_LoadingState = State::e_LoadingDataLoad;
        break;
    case State::e_LoadingDataLoad: StepDataLoad(); break;
    case State::e_LoadingDataCSVProgress: StepTableProgress(); break;
    case State::e_LoadingSceneInit: m_LoadingState = State::e_LoadingSceneUnLoad; break;
    case State::e_LoadingSceneUnLoad: StartAddScene(); break;
    case State::e_LoadingSceneBegin: break;  // the scene bundle's callback moves on
    case State::e_LoadingSceneProgress: StepSceneProgress(); break;
    case State::e_LoadingFakeFadeProgress: StepSameScene(); break;
    case State::e_LoadingFinished:
        // The state stays e_LoadingFinished during this call, so a BeginLoad made from inside it
        // is refused. If the window closes meanwhile, the None set by OnClose is replaced by
        // Count, which also counts as finished.
        LoadComplete::SceneLoadFinished();
        m_LoadingState = State::e_LoadingCount;
        break;
    case State::e_LoadingCount: break;
    case State::e_LoadingCutScene: StepCutScene(); break;
    case State::e_LoadingBaseEffect: StepBaseEffect(); break;
    }
}

// Only queues the loads; StepDataLoad waits for the resource manager to become idle before it
// touches the tables.
void LoadingForm::RequestCommonBundles() {
    LoadBundle("Role/skeletonanim");
    LoadBundle(ResourcePath::FashionDir() + "base_anim");
    LoadBundle(ResourcePath::CSVDir() + "csv");
    LoadBundle("Shader/shaders");
    LoadBundle("Shader/scene_shaders");
    LoadBundle("Shader/shader_sfx");
    auto audio = std::make_shared<LoadFinishedProcessor>();
    plaf::Ref<LoadingForm> self(this);
    audio->_callBack = [self](const LoadedObject&, LoadFinishedProcessor&) {
        if (LoadingForm* form = self.Get()) form->LoadAudioCallBack();
    };
    audio->_callBackFail = [self](LoadFinishedProcessor&) {
        if (LoadingForm* form = self.Get()) form->LoadAudioFailCallBack();
    };
    LoadBundle("AudioItem/audioitem", audio);
    // The first bundle of each pair stands for both: when it is present, neither is requested
    // again.
    if (!HasBundle("Gui/uiatlas")) {
        LoadBundle("Gui/uiatlas");
        LoadBundle("Gui/gui");
    }
    if (!HasBundle("Fashion/21000_body_male_001")) {
        LoadBundle("Fashion/21000_body_male_001");
        LoadBundle("Fashion/21000_body_female_001");
    }
}

void LoadingForm::LoadAudioCallBack() {
    if (AppGame* game = AppGame::Instance()) game->StartAudio();
}

// A missing audio bundle does not hold up the pass: the audio is started just as after a success.
void LoadingForm::LoadAudioFailCallBack() { LoadAudioCallBack(); }

// Returns without a change of state until the bundles are in, so the tables and the icon set are
// not read before their loads have ended.
void LoadingForm::StepDataLoad() {
    if (!ResourcesIdle()) return;
    if (DataManager::Instance().InitCSV()) {
        // Splits the bar between tables and scene. From a scene share of 1 the tables take 0.2 * 1
        // = 0.2 and the scene keeps 0.8; when InitCSV returns false the scene keeps the whole bar.
        m_BaseLoadingCSVTime = LoadCSVNeedTimePercent * m_BaseLoadingSceneTime;
        m_BaseLoadingSceneTime -= m_BaseLoadingCSVTime;
        StartTask(DBMgr::Instance().AsyncLoadDB());
        m_LoadingState = State::e_LoadingDataCSVProgress;
    } else {
        ShowLoadingTip();
        m_LoadingState = State::e_LoadingSceneInit;
    }
    IconSet::Instance().LoadIconSet();
}

void LoadingForm::StepTableProgress() {
    DataManager& data = DataManager::Instance();
    // The loader sets its outcome before it signals its end: read the end first, so that a
    // load that ends between the two reads is not taken for a failed one.
    const bool ended = DBMgr::Instance().IsLoaderEnded();
    const bool loaded = data.IsLoadFinished();
    const float c = data.UpdateInitCSV();
    // With a table share of 0.2 and a base of 0, c = 0.5 shows 0.1.
    ShowProgress(c * m_BaseLoadingCSVTime + m_basePrecent);
    // The scene goes on once the load-finished call has run too (the animation clips it sets
    // up are read as the scene's models are built); the loader queues it after the state.
    if (c >= 1 && loaded && data.HasFinishCallRun()) {
        // The finished table share becomes the base from which the scene's progress counts, so the
        // bar goes on from 0.2 instead of falling back to 0.
        m_basePrecent += m_BaseLoadingCSVTime;
        ShowLoadingTip();
        m_LoadingState = State::e_LoadingSceneInit;
    } else if (ended && !loaded) {
        // Reached only when the loader has ended without success. A successful load whose fraction
        // or finish call is still behind simply waits for another frame.
        FailPass("the table database did not load");
    }
}

void LoadingForm::ShowLoadingTip() {
    if (plaf::Label* tip = m_lbl_tip.Get()) tip->SetText(DataManager::Instance().GetLoadingTip());
}

// Asks for the map's scene again, since frames have passed since BeginLoad and the map may have
// changed. The choice between a real load and the same-scene path is made here, not by the panel
// type shown earlier.
void LoadingForm::StartAddScene() {
    TakeMapScene();
    m_sNextScene = AppState::SceneModelFile;
    plaf::SceneManager::backgroundLoadingPriority(plaf::ThreadPriority::High);
    if (plaf::SceneManager::GetActiveSceneName() == m_sNextScene) {
        // Cuts from the mark to the end of the name, so "a_20LV" becomes "a". It must follow the
        // comparison above, which needs the full name.
        if (size_t cut = m_sNextScene.find("_20LV"); cut != std::string::npos) m_sNextScene.erase(cut);
        ShowProgress(1);
        m_LoadingState = State::e_LoadingFakeFadeProgress;
        return;
    }
    // Set before the load is requested: a callback that ran at once would move on to
    // e_LoadingSceneProgress, and setting this state afterwards would put the pass back into a
    // step that does nothing.
    m_LoadingState = State::e_LoadingSceneBegin;
    auto processor = std::make_shared<LoadSceneProcessor>();
    processor->_holder = GetGameObject();
    plaf::Ref<LoadingForm> self(this);
    processor->_callBack = [self](const LoadedObject& loaded, LoadFinishedProcessor&) {
        if (LoadingForm* form = self.Get()) form->LoadFinishedCallBack(loaded.bundle);
    };
    // Without a bundle the pass cannot go on: it ends instead of waiting for ever.
    const std::string scene = m_sNextScene;
    // The callback takes its own copy of the scene name, because m_sNextScene can be changed or
    // cleared before it runs.
    processor->_callBackFailed = [self, scene](const LoadedObject&) {
        if (LoadingForm* form = self.Get()) form->FailPass("the scene bundle of " + scene + " did not load");
    };
    if (ResourceManager* resources = Resources()) resources->LoadScene(m_sNextScene, processor);
    else FailPass("no resource manager for the scene " + scene);
}

void LoadingForm::LoadFinishedCallBack(const std::shared_ptr<plaf::AssetBundle>& bundle) { StartLoading(bundle); }

// The bundle argument is not used, as the scene is loaded by name. Being called from the bundle's
// success callback is what ensures that the bundle is there first.
void LoadingForm::StartLoading(const std::shared_ptr<plaf::AssetBundle>&) {
    m_LoadingState = State::e_LoadingSceneProgress;
    m_async = plaf::SceneManager::LoadSceneAsync(m_sNextScene, plaf::LoadSceneMode::Single);
    if (m_async->progress() < kActivationFraction) m_async->allowSceneActivation(false);
}

void LoadingForm::StepSceneProgress() {
    if (!m_async) return;
    const float fraction = m_async->progress();
    ShowProgress(fraction * m_BaseLoadingSceneTime + m_basePrecent);
    if (fraction >= kActivationFraction && !m_async->allowSceneActivation()) m_async->allowSceneActivation(true);
    if (fraction < 1) return;
    // The outcome has to be read before the operation is released on the next line.
    const bool ok = m_async->Succeeded();
    m_async.reset();
    if (!ok) {
        FailPass("the scene " + m_sNextScene + " did not activate");
        return;
    }
    TransportManager& transports = TransportManager::Instance();
    // A nonzero id means that a cut scene is waiting. It plays before the hero's effects are
    // preloaded, and StepCutScene makes that choice later.
    if (transports.m_nForcePlayNextCutSceneId != 0) {
        transports.Stop();
        transports.Play(transports.m_nForcePlayNextCutSceneId);
        m_LoadingState = State::e_LoadingCutScene;
    } else {
        // The hero is a singleton of the whole run: it always exists here.
        m_LoadingState = AskHook<bool>(SceneSetUpHooks::Get().PreLoadHeroEffects, false) ? State::e_LoadingBaseEffect
                                                                                         : State::e_LoadingFinished;
    }
    if (ResourceManager* resources = Resources()) resources->RemoveSceneAssetBundle(m_sNextScene, false);
}

// No scene is loaded on this path, so no scene-loaded notification arrives to call
// onSceneLoadAwake. It is called here by hand, ahead of SceneLoadFinished.
void LoadingForm::StepSameScene() {
    LoadComplete::onSceneLoadAwake();
    LoadComplete::SceneLoadFinished();
    RunHook(SceneSetUpHooks::Get().LiftHeroOntoGround);
    m_LoadingState = State::e_LoadingCount;
}

void LoadingForm::StepCutScene() {
    // The id returning to 0 is the sign that the cut scene is over; until then the pass waits
    // here.
    if (TransportManager::Instance().m_nForcePlayNextCutSceneId != 0) return;
    m_LoadingState = AskHook<bool>(SceneSetUpHooks::Get().PreLoadHeroEffects, false) ? State::e_LoadingBaseEffect
                                                                                     : State::e_LoadingFinished;
}

// Entered when the preload hook answered true; the set-up waits until the resource manager has no
// loads left.
void LoadingForm::StepBaseEffect() {
    if (ResourcesIdle()) m_LoadingState = State::e_LoadingFinished;
}

void LoadingForm::FailPass(const std::string& cause) {
    // Compared before the name is cleared below, since the result decides both the log text and
    // whether to go back to login.
    const bool loginScene = m_sNextScene == AppGame::LOGIN_SCENE_NAME;
    plaf::Log::Error("Loading Controller failed: " + cause +
                     (loginScene ? ", the login scene cannot be shown" : ", back to the login scene"));
    m_async.reset();
    m_sNextScene.clear();
    // Back to None before LoginOut, so that a pass started from there is not refused by BeginLoad.
    m_LoadingState = State::e_LoadingNone;
    if (CodeShare::FormManager* forms = CodeShare::FormManager::Instance()) forms->HideLoadingForm();
    if (!IsClosed()) Close();
    // Skipped when the login scene itself failed, because going back to it would repeat the same
    // failure.
    if (AppGame* game = AppGame::Instance(); game && !loginScene) game->LoginOut();
}

// --- scene notifications -----------------------------------------------------------------

void LoadingForm::LoadFinishedScene(const std::string& sceneName, plaf::LoadSceneMode mode) {
    plaf::Log::Info("Load " + sceneName + plaf::LoadSceneModeName(mode));
    // A Single load replaces the scene and starts its set-up here, while e_LoadingFinished runs
    // the rest. Any other mode adds a part of a scene, which is handed to the proxy manager.
    if (mode == plaf::LoadSceneMode::Single) {
        LoadSceneShaderFinished();
        LoadSfxShaderFinished();
        LoadComplete::onSceneLoadAwake();
    } else if (SceneProxyManager* parts = SceneProxyManager::Instance()) {
        parts->OnSceneLoadFinished(sceneName);
    }
}

void LoadingForm::UnLoadFinishedScene(const std::string& sceneName) { plaf::Log::Info("UnLoad " + sceneName); }
