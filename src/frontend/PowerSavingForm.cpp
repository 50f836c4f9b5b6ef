/*
 * Shows the power saving window and plays its closing animation. A REFRESHIMAGE event hides the
 * sprite and starts ScaleUI, which enlarges `show` step by step and closes the window at the step
 * set in `time`. OnReset undoes those changes.
 */
#include "frontend/PowerSavingForm.h"

#include "app/MPEventArgs.h"
#include "app/StringBuilderManager.h"
#include "data/DataNames.h"
#include "data/Text4UI.h"
#include "platform/ComponentFactory.h"
#include "platform/GameObject.h"
#include "ui/UiClassFields.h"

namespace {
// The animation ends after this many steps, whether the window closed or not.
constexpr int32_t kMaxScaleSteps = 30;
} // namespace

void PowerSavingForm::OnOpen() {
    if (plaf::Label* des = m_des.Get())
        des->SetText(DataNames::GetText4UI(Text4UI::GameSettings_PowerSavingForm, {FormatArg(m_waitTime)}));
    Form::OnOpen();
}

void PowerSavingForm::OnReset() {
    Form::OnReset();
    // The animation leaves the sprite hidden and `show` enlarged, so both are restored for the
    // next use.
    if (plaf::Label* des = m_des.Get()) des->GetGameObject()->SetActive(true);
    if (plaf::Sprite* sprite = img.Get()) sprite->GetGameObject()->SetActive(true);
    if (plaf::GameObject* s = show.Get()) s->GetTransform().SetLocalScale({1, 1, 1});
}

void PowerSavingForm::OnMPEventHandler(const MPEventArgs& args) {
    Form::OnMPEventHandler(args);
    if (args.Type == MPETypes::RESETUI) {
        Dirty(true);
    } else if (args.Type == MPETypes::REFRESHIMAGE) {
        if (plaf::Sprite* sprite = img.Get()) sprite->GetGameObject()->SetActive(false);
        StartTask("ScaleUI", ScaleUI());
    }
}

void PowerSavingForm::OnClickClose() { SafeClose(GetFormType(), true, true); }

plaf::Task PowerSavingForm::ScaleUI() {
    int32_t step = 0;
    while (true) {
        // Fetched again in each step, because the object can disappear during the wait.
        if (plaf::GameObject* s = show.Get()) {
            plaf::Vector3 scale = s->GetTransform().LocalScale();
            // Starting from scale 1, all 30 steps would end at 1 + 30 * 0.3 = 10.
            s->GetTransform().SetLocalScale({scale.x + 0.3f, scale.y + 0.3f, scale.z + 0.3f});
        }
        co_await plaf::WaitRealSeconds(0.01f);
        // Steps count from 0, so a `time` of 5 closes the window in the sixth step. A value
        // outside 0 to 29 is not met, and the task then ends without closing it.
        if (step == time) OnClickClose();
        ++step;
        // The task ends with its window.
        if (step >= kMaxScaleSteps || IsClosed()) co_return;
    }
}

bool PowerSavingForm::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    // Other messages are reported as not handled and are not passed on to the base class.
    if (message != "OnClickClose") return false;
    OnClickClose();
    return true;
}

void PowerSavingForm::Register() {
    auto b = plaf::ComponentFactory::Instance().Register<PowerSavingForm>("PowerSavingForm");
    CodeShare::FormFields(b);
    b.Field("m_waitTime", &PowerSavingForm::m_waitTime)
        .Field("m_des", &PowerSavingForm::m_des)
        .Field("img", &PowerSavingForm::img)
        .Field("show", &PowerSavingForm::show)
        .Field("m_lockBtn", &PowerSavingForm::m_lockBtn)
        .Field("m_pressProgress", &PowerSavingForm::m_pressProgress)
        .Field("time", &PowerSavingForm::time);
}
