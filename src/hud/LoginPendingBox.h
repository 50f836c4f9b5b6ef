// The login queue window: the player's place in the server's login queue and an estimate
// of the wait, rewritten once a second; its close control leaves the queue by cutting the
// game-server connection.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/Widget.h"
#include "ui/AnimationForm.h"

class LoginPendingBox : public CodeShare::AnimationForm, public plaf::UiMessageReceiver {
public:
    static constexpr uint32_t kPendingCountText = 2162;
    static constexpr uint32_t kPendingTimeText = 2163;

    plaf::Ref<plaf::Label> m_lblServerName;  // not written by the window
    plaf::Ref<plaf::Label> m_lblPendingCount;
    plaf::Ref<plaf::Label> m_lblPendingTime;
    uint32_t m_pendingNum = 0;
    float m_lastUpdateTime = 0;

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_LONGINPENDINGBOX; }
    void OnMPEventHandler(const MPEventArgs& args) override;
    void OnClickClose();
    // Seconds: half the place from place 20 on, else 10.
    static int64_t EstimateSeconds(uint32_t pendingNum) { return pendingNum >= 20 ? pendingNum / 2 : 10; }

    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void OnFrame() override;

private:
    void ShowCount();
    void ShowTime();
};
