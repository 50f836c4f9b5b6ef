// The show of a game function just unlocked (or a preview of it), kind 220: the start
// animation, then the idle effect and the content fading in. An unlock closes itself 10 s
// after opening; a tap closes it only once the content has faded in (a preview at once).
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/LegacyAnimation.h"
#include "platform/ObjectRef.h"
#include "platform/Task.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "ui/AnimationForm.h"

class tazo_ShowFunctionUnlock : public CodeShare::AnimationForm, public plaf::UiMessageReceiver {
public:
    enum class E_SHOW_TYPE : int32_t { E_SHOW = 0, E_UNLOCK = 1 };
    static constexpr float kAutoCloseSeconds = 10;

    plaf::Ref<plaf::GameObject> gbStartSfx;
    plaf::Ref<plaf::GameObject> gbIdleSfx;
    plaf::Ref<plaf::Animation> mStartAnim;
    plaf::Ref<plaf::Panel> pContent;
    plaf::Ref<plaf::Label> lblName;
    plaf::Ref<plaf::Label> functionName;
    plaf::Ref<plaf::GameObject> gbInfoRoot1;
    plaf::Ref<plaf::GameObject> gbInfoRoot2;
    uint32_t _nFunctionFlag = 0;
    E_SHOW_TYPE _mShowType = E_SHOW_TYPE::E_SHOW;
    float _nAutoCloseTimeStamp = 0;

    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    void OnOpen() override;
    void OnClose() override;
    CodeShare::FormType GetFormType() const override {
        return CodeShare::FormType::FORM_TYPE_WUPA_UNLOCK_NEW_FUNCTION;
    }

    void OnClickClose();
    void RefreshAutoCloseTime();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

private:
    plaf::Task BeginShowInfo();
};
