// The VIP window ("Zov_VipTableForm", kind 258): the player's VIP level and the experience
// still missing, the level menu with each level's gift box bought with gold (363), the
// show-VIP switch (607) and the VIP service goods bought from the fixed store (292); and the
// VIP red-dot tests that other windows ask.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/TableForm.h"
#include "ui/UIItemData.h"

class vipbenefit;
namespace CodeShare {
class UIItemGrid;
class UIItemSlot;
}
namespace plaf {
class Button;
class Slider;
class Toggle;
}

class yurk_VipTableForm : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    enum class PrivilegeType : uint32_t { NONE = 0, GetReward = 1, Buy = 2, Process = 3 };
    static constexpr uint32_t kNextLevelShownBelow = 12;
    // The panels' backgrounds: their list's content height and these margins.
    static constexpr int kBenefitBgMargin = 70, kBuyBgMargin = 100;

    // Process-wide: the level picked in the menu (0 none) and the privileges waiting.
    static uint32_t curSelectVipLv;
    static uint32_t CanGetPrivilegeCount;

    plaf::Ref<plaf::Sprite> sprVipLevel, viplevel_bak, sprVipNextLevel, viplevel_bak2;
    plaf::Ref<CodeShare::UIItemGrid> vipMenuGrid, vipBenefitPackGrid, buyBenefitGrid, benefitDataGrid;
    plaf::Ref<plaf::Label> vipBenefitlbl, vipBenefitPacklbl, vipRechargeNum, packOriginalPrice, packDiscountPrice,
        packConcessionPrice, packDiscountDes, vipExp;
    plaf::Ref<plaf::Slider> vipExpSld;
    plaf::Ref<plaf::Sprite> bG, buyBg;  // the privilege and service goods panels' backgrounds
    plaf::Ref<plaf::GameObject> nextLvObj, benefitView, buyBenefitView;
    plaf::Ref<plaf::Button> btnBuy;
    plaf::Ref<plaf::Toggle> toggle;
    const vipbenefit* curSelectVIPLv = nullptr;

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_YURK_VIP_FORM; }
    bool IsNeedSetLayer() override { return true; }
    void OnReset() override;
    void OnMPEventHandler(const MPEventArgs& args) override;
    void myOnAttrDataChanged(uint32_t attrId) override;

    void OnSelectVipMenu(CodeShare::UIItemSlot* cell);
    void OnSelectPack(CodeShare::UIItemSlot* cell);
    void OnClickBuyVip();
    void OnBuyVip();
    void OnClickChange();
    void OnClickToRecharge();
    void OnClickBuyBenefit(CodeShare::UIItemSlot* cell);
    // Shows the privilege panel with its list built again and the level menu rebuilt.
    void OnClickOPenBenefitView();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    // The red-dot tests.
    static bool IsShowREDDOTBuyVip(uint32_t level);
    static bool IsShowGetPrivilegeREDDOT();
    static bool IsShowBuyVipREDDOT();
    static bool IsShowVipRDInMainView();
    // Some level from 1 below MAX_VIP_LEVEL has a gift box to buy.
    static bool CheckHasGetVipGiftBox();
    // The VIP service goods the player may still buy.
    static uint32_t GetTotalVipServiceCanBuyCount();

protected:
    void Awake() override;

private:
    void LoadVipBenefitPackData(uint32_t level);
    void BuildMenu();
    void ShowProgress(int32_t level);
    void ChangeVipText(const vipbenefit& row);
    void ResetBtn(uint32_t level);
    void LoadBenefitGridData();
    // The privilege list (empty: nothing in the tables feeds it) bound to its grid; nothing
    // waits to be claimed.
    void GetPrivilegeData();
    uint32_t GiftBoxPrice() const;
    static void RaiseVipRedDots();

    CodeShare::UIItemDataList mMenu, mPack, mServiceGoods, mPrivileges;
};
