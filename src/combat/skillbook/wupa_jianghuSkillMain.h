// The school-skill host window: two tabs, "skillExpertView" and "jianghuSkillView", with a
// toggle each; the argument chosen before opening picks the tab it opens on.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/TableForm.h"

namespace plaf {
class GameObject;
class Toggle;
}

class wupa_jianghuSkillMain : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    enum class FORM_ARG : int32_t { SHOW_JIANGHUSKILL = 0, SHOW_EXPERT = 1 };
    static constexpr const char* kExpertView = "skillExpertView";
    static constexpr const char* kJianghuSkillView = "jianghuSkillView";

    plaf::Ref<plaf::Toggle> tJueJi, tGuanTong;
    plaf::Ref<plaf::GameObject> goJueJiView, goGuanTongView;  // bound in the template only
    FORM_ARG _arg = FORM_ARG::SHOW_EXPERT;

    void OnOpen() override;
    void OnClickJueJiBtn();
    void OnClickGuanTongBtn();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void Awake() override;
};
