// The fold-out panel of ways to grow stronger on the in-world screen: a toggle folds the
// method list out or in (0.2 s scale tweens, taps ignored while one runs), a second button
// opens the player score window. The list is redrawn when red dots change; in a map the
// panel stays folded.
#pragma once

#include <cstdint>
#include <string_view>

#include "app/DirtyNode.h"
#include "platform/Math.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemData.h"
#include "ui/UIItemGrid.h"
#include "ui/UIItemSlot.h"

// One way to promote.
class PromoteMethod : public CodeShare::UIItemData {
public:
    uint32_t nId = 0;
    uint32_t nIconId = 0;      // icon resource id
    uint32_t nNameId = 0;      // full text id of the name
    uint32_t nCondintion = 0;  // red-dot node id
    uint32_t nJunpSource = 0;  // jump target id
    uint32_t nSpecialFlag = 0;
};

class yurk_PromoteItemSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Sprite> sprIcon;
    plaf::Ref<plaf::Label> lblName;
    plaf::Ref<plaf::GameObject> gbRedDot;
    std::shared_ptr<PromoteMethod> mItemData;

    void OnReset() override;
};

class PromotePanel : public MPEventHandleDirtyNode, public plaf::UiMessageReceiver {
public:
    static constexpr uint32_t kStayOpenJumpSource = 814;
    static constexpr float kFoldSeconds = 0.2f;
    static constexpr float kListBorder = 22;
    static constexpr int kMaxShownRows = 4;
    inline static const plaf::Vector3 baseScale{0.1f, 0.1f, 1};

    plaf::Ref<plaf::GameObject> gbPromoteBtn;
    plaf::Ref<plaf::GameObject> gbRedPoint;
    plaf::Ref<plaf::GameObject> gbContent;
    plaf::Ref<CodeShare::UIItemGrid> gridMethodList;
    plaf::Ref<plaf::Widget> sprBg;
    bool isAnimating = false;

    void OnClickShowContent();
    void OnClickCombatPromote();
    void OnSelectMethod(CodeShare::UIItemSlot* slot);
    void OpenAnim();
    void CloseAnim();
    void FinishOpenEvent() { isAnimating = false; }
    void FinishCloseEvent();
    void RefreshContent();
    void RefreshPromoteMethod();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void OnReset() override;
    void OnMPEventHandler(const MPEventArgs& args) override;
    void OnFirstFrame() override;
};
