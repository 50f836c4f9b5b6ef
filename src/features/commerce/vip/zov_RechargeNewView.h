// The recharge list with first-purchase bonuses and the VIP progress: every offer of buy type
// 1 and platform 1 in table order, rebuilt on opening and on every credited payment (799);
// a cell's button starts the order flow without confirmation.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/Form.h"
#include "ui/UIItemData.h"
#include "ui/UIItemSlot.h"

class Purchase;
namespace CodeShare {
class UIItemGrid;
}
namespace plaf {
class Slider;
}

class RechargeItemData : public CodeShare::UIItemData {
public:
    uint32_t id = 0;
    std::string iconName;
    uint32_t money = 0;
    uint32_t price = 0;
    uint32_t itemType = 0;
    bool hasGive = false;
    uint64_t extraValue = 0;
    bool superValue = false;
};

class zov_RechargeNewView : public CodeShare::Form, public plaf::UiMessageReceiver {
public:
    plaf::Ref<CodeShare::UIItemGrid> m_ShopDataGrid;
    plaf::Ref<plaf::Label> m_vipLv;
    plaf::Ref<plaf::Slider> m_VipExpSlider;
    plaf::Ref<plaf::Label> m_RechargeNum;
    plaf::Ref<plaf::Sprite> privilegeSpr;
    CodeShare::UIItemDataList itemList;

    // The first-purchase offer row of offer `purchaseId`: key ID x 100 + the times bought.
    static const Purchase* GetExtraData(uint32_t purchaseId);
    // One offer's record as the list shows it.
    static std::shared_ptr<RechargeItemData> MakeRecord(const Purchase& row);

    void OnOpen() override;
    void OnMPEventHandler(const MPEventArgs& args) override;
    void myOnAttrDataChanged(uint32_t attrId) override;
    void OnClickOpenVipView();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void Awake() override;

private:
    void BuildList();
    void GetVipInfo();
};

class zov_RechargeNewItemSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Label> lblMoney;
    plaf::Ref<plaf::Label> lblPrice;
    plaf::Ref<plaf::GameObject> giveObj;
    plaf::Ref<plaf::Label> giveMoney;
    plaf::Ref<plaf::GameObject> mark;

    void OnReset() override;
    void OnClickToRecharge();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;
};
