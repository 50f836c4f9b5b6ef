// The weak guide's hint (kind 888): a pointer and a text bubble beside one control of an open
// window, blocking nothing. It closes itself after about 6 s of shown time (time on the hidden
// layer does not count) or when tapped, and a tap acts on the control.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "hud/guides/GuiderData.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "ui/TableForm.h"

class zov_WeakGuide : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    plaf::Ref<plaf::GameObject> m_gbContent;
    plaf::Ref<plaf::Widget> m_ClickArea;
    plaf::Ref<plaf::Widget> m_sfxShowArea;
    plaf::Ref<plaf::GameObject> m_gbClickAreaSfx;
    plaf::Ref<plaf::Panel> m_bgPanel;
    plaf::Ref<plaf::GameObject> m_gbClickObj;
    plaf::Ref<plaf::GameObject> m_gbTalkObj;
    plaf::Ref<plaf::Sprite> m_gbArrowObj;
    // The bubbles in GuidePlacement::Bubble order: TL, TR, BL, BR, LT, LB, RT, RB.
    plaf::Ref<plaf::GameObject> m_TLContent, m_TRContent, m_BLContent, m_BRContent;
    plaf::Ref<plaf::GameObject> m_LTContent, m_LBContent, m_RTContent, m_RBContent;
    plaf::Ref<plaf::GameObject> targetGO;
    float nextTime = 0;   // game time of the next countdown tick
    float closeTime = 0;  // ticks left before the window closes itself

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_WEAK_GUIDE_VIEW; }
    void OnOpen() override;

    void BeginHint(plaf::GameObject* targetObj, const GuiderData& tutorialPrototype, const std::vector<std::string>& hints);
    void OnClick();
    void InitTime();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void OnFrame() override;

private:
};
