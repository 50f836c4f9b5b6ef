// The loading window's panel: normal and ripple mode, the background picture, the fixed
// background pictures, opening and closing.
#include <iterator>
#include <optional>
#include <string>

#include "app/AppGame.h"
#include "platform/DeviceInfo.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/TextureData.h"
#include "platform/Time.h"
#include "resources/web/UIItemTexture.h"
#include "resources/web/UIWebTexture.h"
#include "scene/LoadingForm.h"
#include "scene/posteffect/PostEffectWaterWave.h"
#include "scene/camera/CameraController.h"
#include "ui/FormManager.h"

// Indices into this list identify pictures in nLoadingValue and in bWebTexLoadSucSet, so
// reordering it would make recorded indices point at other pictures.
std::vector<std::string> LoadingForm::sLoadingTexUrlList;
int32_t LoadingForm::nLoadingValue = -1;

namespace {

// One generator shared by Draw and SeedRandom. It stays empty until the first draw, so a seed set
// before that is kept and no system seed replaces it.
std::optional<plaf::Random>& PictureRandom() {
    static std::optional<plaf::Random> random;
    return random;
}

// Uniform in [0, count).
int Draw(int count) {
    auto& random = PictureRandom();
    if (!random) random = plaf::Random::NewSeeded();
    return random->Next(0, count);
}

void SetActive(plaf::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}

} // namespace

void LoadingForm::SeedRandom(uint64_t seed) { PictureRandom() = plaf::Random(seed); }

// Any type other than 0 selects the ripple.
void LoadingForm::ShowPanelType(int32_t type) {
    if (type == 0) {
        SetActive(m_LoadingGo.Get(), true);
        // Close refuses to hide the window while the wave is enabled, so the panel mode switches
        // off a wave left from an earlier ripple.
        if (PostEffectWaterWave* wave = postEffectWaterWave.Get()) wave->SetEnabled(false);
        return;
    }
    SetActive(m_LoadingGo.Get(), false);
    SetActive(gbTextureObj.Get(), false);
    if (UIWebTexture* web = m_LoadingWebTex.Get()) web->GetGameObject()->SetActive(false);
    CameraController* camera = CameraController::Instance;
    // Without a camera the panel is still hidden, but no wave is started.
    if (!camera) return;
    plaf::GameObject* go = camera->GetGameObject();
    // The component is looked up first, so repeated ripples on one camera reuse it instead of
    // piling up new ones.
    PostEffectWaterWave* wave = go->GetComponent<PostEffectWaterWave>();
    if (!wave) wave = go->AddComponent<PostEffectWaterWave>();
    postEffectWaterWave = wave;
    wave->strength = kRippleStrength;
    wave->Init(kRippleTime);
}

void LoadingForm::OnOpen() {
    Form::OnOpen();
    ChoosePicture();
    // Holds the time of opening, not a duration; OnClose subtracts it to log how long the window
    // was shown.
    m_LoadNeedTime = static_cast<float>(plaf::Time::RealtimeSinceStartup());
}

// Shows a downloaded picture if one is ready, otherwise a packaged one. With three URLs, index 0
// downloaded and 2 drawn, it starts fetching 2 into the hidden texture and shows 0 meanwhile. If
// another download is already running, an index not yet downloaded leads to the packaged picture.
void LoadingForm::ChoosePicture() {
    bool useWeb = false;
    const int count = static_cast<int>(sLoadingTexUrlList.size());
    if (count > 0) {
        const int i = Draw(count);
        if (bWebTexLoadSucSet.count(i)) {
            if (UIWebTexture* web = m_LoadingWebTex.Get()) web->LoadWebTexture(sLoadingTexUrlList[static_cast<size_t>(i)]);
            useWeb = true;
        } else if (nLoadingValue == -1) {
            // Set before the request, so that the completion callback finds the index even if it
            // runs at once.
            nLoadingValue = i;
            if (UIWebTexture* temp = m_TempWebTex.Get()) temp->LoadWebTexture(sLoadingTexUrlList[static_cast<size_t>(i)]);
            if (!bWebTexLoadSucSet.empty()) {
                auto it = std::next(bWebTexLoadSucSet.begin(), Draw(static_cast<int>(bWebTexLoadSucSet.size())));
                // Recorded indices can outlast a shorter URL list, so the index is checked against
                // the current size.
                if (*it < count) {
                    if (UIWebTexture* web = m_LoadingWebTex.Get())
                        web->LoadWebTexture(sLoadingTexUrlList[static_cast<size_t>(*it)]);
                    useWeb = true;
                }
            }
        }
    }
    UIWebTexture* web = m_LoadingWebTex.Get();
    if (useWeb) {
        if (web) web->GetGameObject()->SetActive(true);
        SetActive(gbTextureObj.Get(), false);
        return;
    }
    if (web) web->GetGameObject()->SetActive(false);
    plaf::GameObject* holder = gbTextureObj.Get();
    SetActive(holder, true);
    // A picture that is still present is kept; OnClose destroys it, so the next opening draws a
    // new one.
    if (!holder || m_ItemTexture.Get()) return;
    UIItemTexture* picture = holder->AddComponent<UIItemTexture>();
    picture->ScaleToScreenSize();
    m_ItemTexture = picture;
    // Draw(9) gives 0 to 8, so n lies in 1 to 9.
    int n = Draw(kPackagedPictures) + 1;
    // A number left in the game object replaces the drawn one a single time: it is reset to -1,
    // meaning none, as soon as it is taken.
    if (AppGame* game = AppGame::Instance(); game && game->nUpdateResRandomVal != -1) {
        n = game->nUpdateResRandomVal;
        game->nUpdateResRandomVal = -1;
    }
    picture->LoadBoundUI("tazo_loading_" + std::to_string(n), nullptr);
}

void LoadingForm::ShowOrHideAllBg(bool show, bool first) {
    plaf::GameObject* container = m_imgBackground.Get();
    if (!container) return;
    const auto& device = plaf::DeviceInfo::Current();
    // A height of 0 gives an aspect of 1 instead of a division by zero, and the check below then
    // keeps to the height-based branch.
    const float screenAspect =
        device.screenHeight > 0 ? static_cast<float>(device.screenWidth) / static_cast<float>(device.screenHeight) : 1.0f;
    for (size_t i = 0; i < container->ChildCount(); ++i) {
        plaf::GameObject* child = container->Child(i);
        if (first) {
            if (auto* texture = child->GetComponent<plaf::UITextureData>()) {
                // Makes the picture cover the screen. On a 2000 x 1000 screen (aspect 2) a picture
                // of aspect 1.5 gets twice the standard height as its width, and its own height
                // follows from the ratio; a wider picture is fitted by height.
                if (texture->AspectRatio() < screenAspect && device.screenHeight > 0) {
                    texture->SetKeepAspectRatio(plaf::UITextureData::AspectRatioSource::BasedOnWidth);
                    texture->SetWidth(AppGame::standard_height * device.screenWidth / device.screenHeight);
                } else {
                    texture->SetKeepAspectRatio(plaf::UITextureData::AspectRatioSource::BasedOnHeight);
                    texture->SetHeight(AppGame::GetAdaptationHeight());
                }
            }
        }
        child->SetActive(show);
    }
}

void LoadingForm::Close() {
    // Keeps OnClose from running twice for one opening.
    if (IsClosed()) return;
    if (PostEffectWaterWave* wave = postEffectWaterWave.Get(); wave && wave->Enabled()) return;
    OnClose();
    GetGameObject()->SetActive(false);
}

void LoadingForm::OnClose() {
    Form::OnClose();
    if (CodeShare::FormManager* forms = CodeShare::FormManager::Instance())
        forms->SetCameraFlag(plaf::CameraClearFlags::Depth);
    const double shown = plaf::Time::RealtimeSinceStartup() - m_LoadNeedTime;
    plaf::Log::Info("Loading Controller Close " + std::to_string(shown));
    // Leaves the window ready for another BeginLoad, whatever step it was closed in.
    m_LoadingState = ELoadingState::e_LoadingNone;
    ShowOrHideAllBg(false, false);
    if (UIItemTexture* picture = m_ItemTexture.Get()) plaf::GameObject::DestroyImmediate(picture);
    m_ItemTexture = nullptr;
}
