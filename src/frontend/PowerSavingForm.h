// The power-saving screen: covers the game while the device idles. The window stack keeps
// it on top. REFRESHIMAGE plays a short growing animation of `show` that closes the window
// at step `time`; RESETUI redraws it at once.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/ObjectRef.h"
#include "platform/Task.h"
#include "platform/ui/Button.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Widget.h"
#include "ui/Form.h"

class PowerSavingForm : public CodeShare::Form, public plaf::UiMessageReceiver {
public:
    static constexpr const char* kName = "qir_PowerSavingForm";

    float m_waitTime = 1.5f;
    plaf::Ref<plaf::Label> m_des;
    plaf::Ref<plaf::Sprite> img;
    plaf::Ref<plaf::GameObject> show;
    plaf::Ref<plaf::GameObject> m_lockBtn;
    plaf::Ref<plaf::ProgressBar> m_pressProgress;
    int32_t time = 10;

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_ZOV_POWER_SAVING; }
    bool IsNeedSetLayer() override { return true; }
    void OnOpen() override;
    void OnReset() override;
    void OnMPEventHandler(const MPEventArgs& args) override;
    void OnClickClose();
    plaf::Task ScaleUI();

    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    static void Register();
};
