// The forced guide's window: it frames one control of an open window with a click area and an
// effect, shows a pointer and a text bubble beside it (or a zoom hint), dims the rest of the
// screen and turns a click on the control into the next tutorial step. Clicks elsewhere are
// counted: the sixth warns (text 3652), the seventh ends the guide.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "hud/guides/GuiderData.h"
#include "platform/Colliders.h"
#include "platform/GameObject.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "ui/Form.h"
#include "ui/widgets/UIModelView.h"

class wupa_Guider : public CodeShare::Form, public plaf::UiMessageReceiver {
public:
    static constexpr uint32_t kTooManyClicksTextId = 3652;  // Main_View_CancelTotu
    static constexpr float MASK_TIME_MAX = 2;

    plaf::Ref<plaf::GameObject> m_gbContent;
    plaf::Ref<plaf::Widget> m_ClickArea;
    plaf::Ref<plaf::Widget> m_sfxShowArea;
    plaf::Ref<plaf::GameObject> m_gbClickAreaSfx;
    plaf::Ref<plaf::BoxCollider> mBoxAllCollider;
    plaf::Ref<plaf::Panel> m_bgPanel;
    plaf::Ref<plaf::GameObject> m_gbClickObj;
    plaf::Ref<plaf::GameObject> m_gbZoomObj;
    plaf::Ref<plaf::GameObject> m_gbTalkObj;
    plaf::Ref<plaf::Sprite> m_gbArrowObj;
    plaf::Ref<UIModelView> mUIModel;
    // The bubbles in GuidePlacement::Bubble order: TL, TR, BL, BR, LT, LB, RT, RB.
    plaf::Ref<plaf::GameObject> m_TLContent, m_TRContent, m_BLContent, m_BRContent;
    plaf::Ref<plaf::GameObject> m_LTContent, m_LBContent, m_RTContent, m_RBContent;

    GuiderData _TutorialPrototype;
    plaf::Ref<plaf::GameObject> targetGO;
    double _lastUntilTime = 0;  // real time until which the hint counts as fresh
    int32_t nMaskClickTimes = 0;
    float fMaskRemainTime = 0;

    void BeginHint(plaf::GameObject* targetObj, const GuiderData& tutorialPrototype,
                   const std::vector<std::string>& hints);
    void HiddenAllHint();
    void SetFree(bool bFree);
    void OnClick();
    void OnClickOther();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;
};
