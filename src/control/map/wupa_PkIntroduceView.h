// The PK introduction: an information window with enter and exit clips; its close button
// closes it through the exit clip.
#pragma once

#include <string_view>

#include "platform/ui/Button.h"
#include "ui/AnimationForm.h"

class wupa_PkIntroduceView : public CodeShare::AnimationForm, public plaf::UiMessageReceiver {
public:
    void OnClickClose();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;
};
