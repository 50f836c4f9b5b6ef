/*
 * Animates two banners with timed tasks that change the panel's alpha and the text's position.
 * TaskFinishPanel chains slide, hold and fade-out; each slide step starts its own hold, so the
 * fade-outs overlap and their changes add up on the same panel and text. TaskFinishWindow runs a
 * single fade and then closes itself.
 */
#include "features/quests/TaskFinishPanels.h"

#include "platform/GameObject.h"
#include "platform/ui/Panel.h"

namespace {

plaf::Panel* PanelOf(plaf::Component& owner) { return owner.GetGameObject()->GetComponent<plaf::Panel>(); }

void LowerAlpha(plaf::Component& owner, float by) {
    if (plaf::Panel* panel = PanelOf(owner)) panel->alpha -= by;
}

void SetAlpha(plaf::Component& owner, float alpha) {
    if (plaf::Panel* panel = PanelOf(owner)) panel->alpha = alpha;
}

} // namespace

void TaskFinishPanel::OnEnabled() {
    AnimationForm::OnEnabled();
    // Tasks left over from an earlier showing would keep moving the text and lowering the alpha
    // restored below.
    StopAllTasks();
    if (plaf::GameObject* t = text.Get()) t->GetTransform().SetLocalPosition({0, y, 0});
    SetAlpha(*this, 1);
    StartTask(ShowAndClose());
}

plaf::Task TaskFinishPanel::ShowAndClose() {
    // The text slides from y to y - 72 (i = 24), while these steps take 0.25 off the alpha.
    for (int i = 0; i < 25; ++i) {
        if (plaf::GameObject* t = text.Get()) t->GetTransform().SetLocalPosition({0, y - 3.0f * static_cast<float>(i), 0});
        LowerAlpha(*this, 0.01f);
        co_await plaf::WaitSeconds{0.01f};
        StartTask(ShowAndKeep());
    }
}

plaf::Task TaskFinishPanel::ShowAndKeep() {
    co_await plaf::WaitSeconds{1.75f};
    StartTask(ShowAndDestory());
}

plaf::Task TaskFinishPanel::ShowAndDestory() {
    for (int i = 0; i < 54; ++i) {
        LowerAlpha(*this, 0.01f);
        if (plaf::GameObject* t = text.Get()) {
            plaf::Vector3 p = t->GetTransform().LocalPosition();
            p.y -= 0.6f * static_cast<float>(i);
            t->GetTransform().SetLocalPosition(p);
        }
        co_await plaf::WaitSeconds{0.01f};
    }
    GetGameObject()->SetActive(false);
}

void TaskFinishWindow::OnOpen() {
    TableForm::OnOpen();
    StopAllTasks();
    SetAlpha(*this, 1);
    StartTask(ShowAndClose());
}

plaf::Task TaskFinishWindow::ShowAndClose() {
    // The alpha reaches 0 after 20 steps of 0.05, about one second; the window closes after all
    // 50, about 2.5 seconds.
    for (int i = 0; i < 50; ++i) {
        LowerAlpha(*this, 0.05f);
        co_await plaf::WaitSeconds{0.05f};
    }
    // The window closes itself, not whichever window of its kind is on top.
    CloseSelf(true);
}
