// The loading window: it covers every change of scene and drives the switch from a state
// machine that takes one step per frame: the common bundles, the table database on the first
// pass, the scene bundle, the scene's load and activation, and then the scene set-up
// (LoadComplete). A map on the scene already active ripples the screen instead of showing
// the panel. The window manager holds the one window ("LoadingForm"); it is never on a
// stack. A scene or table load that fails ends the pass: one error line, the window hides
// and the client goes back to the login scene (a failing login scene stops there).
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/ObjectRef.h"
#include "platform/SceneManager.h"
#include "ui/Form.h"

namespace plaf {
class AssetBundle;
class GameObject;
class Label;
class Slider;
}
class PostEffectWaterWave;
class UIItemTexture;
class UIWebTexture;

class LoadingForm : public CodeShare::Form {
public:
    enum class ELoadingState : int32_t {
        e_LoadingNone = 0,
        e_LoadingDataInit = 1,
        e_LoadingDataLoad = 2,
        e_LoadingDataCSVProgress = 3,
        e_LoadingSceneInit = 4,
        e_LoadingSceneUnLoad = 5,
        e_LoadingSceneBegin = 6,
        e_LoadingSceneProgress = 7,
        e_LoadingFakeFadeProgress = 8,
        e_LoadingFinished = 9,
        e_LoadingCount = 10,
        e_LoadingCutScene = 11,
        e_LoadingBaseEffect = 12,
    };
    // The share of the bar the first pass moves from the scene load to the table load.
    static constexpr float LoadCSVNeedTimePercent = 0.2f;
    static constexpr float kRippleStrength = 0.04f;
    static constexpr float kRippleTime = 1.5f;
    static constexpr int kPackagedPictures = 9;

    // Template fields.
    plaf::Ref<plaf::GameObject> m_LoadingGo;
    plaf::Ref<plaf::Slider> m_ProgressBar;
    plaf::Ref<plaf::GameObject> m_imgBackground;
    plaf::Ref<plaf::Label> m_lbl_tip;
    plaf::Ref<plaf::GameObject> gbTextureObj;
    plaf::Ref<UIWebTexture> m_LoadingWebTex;
    plaf::Ref<UIWebTexture> m_TempWebTex;

    // URLs of downloadable pictures (nothing fills it: the packaged pictures show).
    static std::vector<std::string> sLoadingTexUrlList;
    // The index being downloaded into m_TempWebTex; -1 when none.
    static int32_t nLoadingValue;
    // Seeds the picture choice (tests); the default source is seeded from the system.
    static void SeedRandom(uint64_t seed);

    void BeginLoad();
    bool IsLoadingFinished() const;
    void ShowProgress(float value);
    void ComputeProgress(float value) { ShowProgress(value); }
    void StartAddScene();
    void LoadFinishedCallBack(const std::shared_ptr<plaf::AssetBundle>& bundle);
    void StartLoading(const std::shared_ptr<plaf::AssetBundle>& bundle);
    // 0 normal mode (the panel), 1 ripple mode.
    void ShowPanelType(int32_t type);
    void ShowOrHideAllBg(bool show, bool first);
    void LoadFinishedScene(const std::string& sceneName, plaf::LoadSceneMode mode);
    void UnLoadFinishedScene(const std::string& sceneName);
    void LoadSceneShaderFinished() {}
    void LoadSfxShaderFinished() {}
    void LoadAudioCallBack();
    void LoadAudioFailCallBack();
    // Hides the window unless it is closed already or the ripple runs.
    void Close() override;
    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_LOADING; }

    ELoadingState LoadingState() const { return m_LoadingState; }
    const std::string& NextScene() const { return m_sNextScene; }
    float Progress() const;
    PostEffectWaterWave* WaterWave() const { return postEffectWaterWave.Get(); }
    // The packaged picture's component while one is shown.
    UIItemTexture* ItemTexture() const { return m_ItemTexture.Get(); }

protected:
    void Awake() override;
    void OnFrame() override;
    void OnOpen() override;
    void OnClose() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    void UpdateLoadLocalScene();
    void RequestCommonBundles();
    void StepDataLoad();
    void StepTableProgress();
    void StepSceneProgress();
    void StepSameScene();
    void StepCutScene();
    void StepBaseEffect();
    void ShowLoadingTip();
    // The scene of the in-world state's map, when it knows one, into AppState.
    static void TakeMapScene();
    void ChoosePicture();
    // Ends a pass that cannot finish: one error line, the window hidden, and back to the
    // login scene unless the login scene is what failed.
    void FailPass(const std::string& cause);

    std::shared_ptr<plaf::SceneManager::SceneOperation> m_async;
    std::string m_sNextScene;
    float m_basePrecent = 0;
    plaf::Ref<UIItemTexture> m_ItemTexture;
    float m_BaseLoadingSceneTime = 1;
    float m_BaseLoadingCSVTime = 0;
    ELoadingState m_LoadingState = ELoadingState::e_LoadingNone;
    float m_LoadNeedTime = 0;
    plaf::Ref<PostEffectWaterWave> postEffectWaterWave;
    std::set<int32_t> bWebTexLoadSucSet;
    float mShown = 0;
    int mLoadedListener = 0;
    int mUnloadedListener = 0;
};
