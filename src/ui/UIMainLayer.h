// The main window stack (layer 0) and its shortcuts for the waiting box and message box.
#pragma once

#include <any>
#include <functional>
#include <string>

#include "ui/Form.h"
#include "ui/UILayerStack.h"

namespace CodeShare {

class UIMainLayer : public UILayerStack {
public:
    static UIMainLayer* Instance();
    ~UIMainLayer() override;

    using WaitingAction = std::function<void(Form*)>;
    // Closes a waiting box on top, then pushes "WaitingBox" with the six arguments
    // (text, seconds, waiting action, time-out action, close callback, close on time-out).
    Form* OpenWaitingForm(const std::string& showText, float waitTime, WaitingAction waitingDo, WaitingAction onTimeOut,
                          Form::OnCloseCallBack onCloseCB, bool needCloseOnTimeOut);
    void CloseWaitingForm();
    void CloseMessageBoxFrom();

protected:
    void OnCreated() override;
};

} // namespace CodeShare
