// The operating hub's recharge tab ("zov_RechargeView"): the VIP level in digit sprites, the
// progress to the next level and the experience still missing; a full-screen window. Its
// goods list is bound empty.
#pragma once

#include <string_view>
#include <vector>

#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/TableForm.h"
#include "ui/UIItemData.h"

namespace CodeShare {
class UIItemGrid;
}
namespace plaf {
class ProgressBar;
}

class zov_RechargeView : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    static constexpr uint32_t kMoreText = 2059;  // VIP_RechargeMore

    plaf::Ref<CodeShare::UIItemGrid> m_ShopDataGrid;
    std::vector<plaf::Ref<plaf::Sprite>> m_VipLvSpr;  // current level at 0 and 1, next at 2 and 3
    plaf::Ref<plaf::ProgressBar> m_VipExpProgress;
    plaf::Ref<plaf::Label> m_RechargeNum;

    void OnReset() override;
    void myOnAttrDataChanged(uint32_t attrId) override;
    bool IsNeedSetLayer() override { return true; }
    void PrepData();
    void OnClickOpenVipView();
    void OnClickClose();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void Awake() override;

private:
    void PrepVipInfo();
    CodeShare::UIItemDataList mGoods;
};
