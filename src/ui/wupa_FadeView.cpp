#include "ui/wupa_FadeView.h"

#include <cmath>

#include "platform/Camera.h"
#include "platform/DeviceInfo.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Panel.h"
#include "platform/ui/RefSetters.h"
#include "ui/FormManager.h"

namespace CodeShare {

namespace {
constexpr const char* kFadeInClip = "PanelFadeIn";
constexpr const char* kFadeOutClip = "PanelFadeOut";

} // namespace

void wupa_FadeView::RenderLastTexture(plaf::Camera* camera) {
    if (!camera) {
        plaf::Log::Error("wupa_FadeView: no camera to take the last frame from");
        return;
    }
    int width = 640, height = 1136;
    FormManager* manager = FormManager::Instance();
    const auto& device = plaf::DeviceInfo::Current();
    if (plaf::UiRoot* root = manager ? manager->uiRoot() : nullptr; root && device.screenHeight > 0) {
        const double scale = static_cast<double>(root->activeHeight()) / device.screenHeight;
        height = static_cast<int>(std::ceil(scale * device.screenHeight));
        width = static_cast<int>(std::ceil(scale * device.screenWidth));
    }
    if (!rt) rt = std::make_shared<plaf::RenderTexture>(width / 2, height / 2, 24);
    auto previous = camera->targetTexture;
    camera->targetTexture = rt;
    camera->Render();
    camera->targetTexture = previous;
    if (!screenShot) {
        screenShot = std::make_shared<plaf::Texture2D>("ScreenShot", width / 2, height / 2, plaf::TextureFormat::RGB24, false);
        if (plaf::UITextureData* tex = texUI.Get()) tex->mainTexture = screenShot;
    }
    if (plaf::UITextureData* tex = texUI.Get()) {
        tex->width = width;
        tex->height = height;
    }
    plaf::RenderTexture::SetActive(rt);
    screenShot->ReadPixels();
    screenShot->Apply();
    plaf::RenderTexture::SetActive(nullptr);
    bUseRenderOnNext = true;
}

void wupa_FadeView::ChooseCover() {
    plaf::SetActive(texUI, bUseRenderOnNext);
    plaf::SetActive(m_TexBack, !bUseRenderOnNext);
    bUseRenderOnNext = false;
}

void wupa_FadeView::Play(const char* clip, float speed) {
    plaf::Animation* anim = m_PanelAnim.Get();
    if (!anim) return;
    anim->Stop();
    anim->SetSpeed(clip, speed);
    anim->Play(clip);
}

void wupa_FadeView::FadeIn(bool keepIn, float speed) {
    ChooseCover();
    bFadeInKeep = keepIn;
    if (plaf::Panel* panel = m_Panel.Get()) panel->alpha = 0.1f;
    m_state = State::FadeIn;
    Play(kFadeInClip, speed);
}

void wupa_FadeView::FadeOut(float speed) {
    ChooseCover();
    bFadeInKeep = false;
    if (plaf::Panel* panel = m_Panel.Get()) panel->alpha = 1;
    m_state = State::FadeOut;
    Play(kFadeOutClip, speed);
}

void wupa_FadeView::FadeOver() {
    bFadeInKeep = false;
    if (plaf::Animation* anim = m_PanelAnim.Get()) anim->Stop();
    Close();
}

bool wupa_FadeView::IsFadeIn() const {
    const plaf::Animation* anim = m_PanelAnim.Get();
    return (anim && anim->IsPlaying(kFadeInClip)) || bFadeInKeep;
}

bool wupa_FadeView::IsFadeOut() const {
    const plaf::Animation* anim = m_PanelAnim.Get();
    return anim && anim->IsPlaying(kFadeOutClip);
}

void wupa_FadeView::OnLateFrame() {
    if (m_state != State::FadeOut || IsFadeOut()) return;
    if (FormManager* manager = FormManager::Instance()) manager->FadeForm(nullptr);
    Close();
}

} // namespace CodeShare
