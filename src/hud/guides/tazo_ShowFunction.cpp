/*
 * Hides the model and the texture before the base class opens the window, then runs a task that
 * polls for the start animator and, once it is found, restarts the idle effect. Closing cancels
 * delayed calls and clears both texture names.
 */
#include "hud/guides/tazo_ShowFunction.h"

#include "platform/GameObject.h"

namespace {

void Hide(plaf::Component* c) {
    if (c) c->GetGameObject()->SetActive(false);
}

} // namespace

void tazo_ShowFunction::OnOpen() {
    Hide(mUIModel.Get());
    Hide(mUITexture.Get());
    AnimationForm::OnOpen();
    BeginShow(BeginShowInfo());
}

void tazo_ShowFunction::OnClose() {
    CancelInvoke();
    AnimationForm::OnClose();
    if (plaf::TextureWidget* texture = mUITexture.Get()) texture->textureName.clear();
    if (plaf::TextureWidget* texture = functionlock.Get()) texture->textureName.clear();
}

plaf::Task tazo_ShowFunction::BeginShowInfo() {
    // A reference that is already set skips the search.
    while (!mStartAnim) {
        if (plaf::Animator* animator = FindUnderStart<plaf::Animator>()) {
            mStartAnim = plaf::Ref<plaf::Animator>(animator);
            break;
        }
        co_await plaf::WaitSeconds(0.1f);
    }
    // Hiding and showing the idle effect starts it again.
    if (plaf::GameObject* idle = gbIdleSfx.Get()) {
        idle->SetActive(false);
        idle->SetActive(true);
    }
}
