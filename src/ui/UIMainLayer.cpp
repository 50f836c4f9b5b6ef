#include "ui/UIMainLayer.h"

#include "ui/Form.h"

namespace CodeShare {

namespace {
UIMainLayer* gInstance = nullptr;
}

UIMainLayer* UIMainLayer::Instance() { return gInstance; }

UIMainLayer::~UIMainLayer() {
    if (gInstance == this) gInstance = nullptr;
}

void UIMainLayer::OnCreated() { gInstance = this; }

Form* UIMainLayer::OpenWaitingForm(const std::string& showText, float waitTime, WaitingAction waitingDo,
                                   WaitingAction onTimeOut, Form::OnCloseCallBack onCloseCB, bool needCloseOnTimeOut) {
    if (IsTopmostFormByType(FormType::FORM_TYPE_WAITINGBOX)) TopForm()->Close();
    auto arg = std::make_shared<FormParamter>(showText, waitTime, std::move(waitingDo), std::move(onTimeOut),
                                              std::move(onCloseCB), needCloseOnTimeOut);
    return PushForm("WaitingBox", arg);
}

void UIMainLayer::CloseWaitingForm() {
    if (IsTopmostFormByType(FormType::FORM_TYPE_WAITINGBOX)) TopForm()->IsMustClose(true);
}

void UIMainLayer::CloseMessageBoxFrom() {
    if (IsTopmostFormByType(FormType::FORM_TYPE_MEESAGEBOX)) TopForm()->IsMustClose(true);
}

} // namespace CodeShare
