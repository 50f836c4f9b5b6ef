// The modal waiting box: a spinning sign and an optional text while a request is under way.
// It runs its waiting action when it opens, its time-out action after the wait time (game
// time), closes itself then when asked to, and runs the close callback whenever it closes.
// A push without arguments keeps the values of the previous use.
#pragma once

#include <functional>
#include <string>

#include "platform/ObjectRef.h"
#include "platform/ui/Widget.h"
#include "ui/TableForm.h"

class WaitingBox : public CodeShare::TableForm {
public:
    using Action = std::function<void(CodeShare::Form*)>;

    // Degrees per second of real time about the screen's depth axis.
    static constexpr float kSpinSpeed = -300.0f;

    plaf::Ref<plaf::Sprite> loadingSpr;
    plaf::Ref<plaf::Label> tipsLabel;
    Action m_onWaitingDo;
    Action m_onTimeOut;
    float m_waitTime = 0;
    bool m_needCloseOnTimeOut = false;

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_WAITINGBOX; }
    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    void OnOpen() override;
    void OnClose() override;

    // Null or empty hides the label.
    void SetTips(const std::string& tips);
    // Refills an open box and restarts its wait.
    void ResetWaitingShowData(const std::string& showText, float waitTime, Action waitingDo, Action onTimeOut,
                              OnCloseCallBack onClose, bool needCloseOnTimeOut);
    void WaitingTimeout();

protected:
    void OnFrame() override;

private:
    void StartWait();
};
