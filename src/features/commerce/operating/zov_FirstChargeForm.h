// The stand-alone windows of the main screen's first-charge (type 1) and charge-rebate
// (type 2) activities: the day rewards after the first recharge with their claim or a
// count-down to the claimable day, and the rebate tiers by total recharge.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "features/commerce/operating/OperatingEventView.h"

// Forward declarations are enough here because these types appear only behind raw pointers and
// plaf::Ref members. Code that reads through them needs the full definitions.
class OperatingFirstCharge;
class OperatingRebateCharge;
class UIItemTexture;
namespace plaf {
class Sprite;
}

// One day reward.
class FirstChargeData : public CodeShare::UIItemData {
public:
    uint32_t dayReq = 0;
    // The row holds its own vector, so changing or clearing it touches no other row.
    std::vector<FItemInfo> rewardItems;
    // A new row carries None until a state is assigned, so None can also mean that the state has
    // not been worked out yet.
    OpratingRewardState state = OpratingRewardState::None;
};

// zov_OperateActivityItemSlot pushes this window by the string "zov_FirstChargeForm" when its
// record is a FirstCharge activity, and hands over that record's uniqueKey as the form argument. A
// rename of the form has to reach that string too.
class zov_FirstChargeForm : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    plaf::Ref<CodeShare::UIItemGrid> typeGrid, nGrid;
    plaf::Ref<plaf::GameObject> getBtnObj, goBtnObj, gotObj;
    plaf::Ref<plaf::Label> countDown;
    plaf::Ref<plaf::Sprite> titleSpr, desSpr;

    uint64_t uniqueKey = 0;
    std::shared_ptr<OperatingData> operatingData;
    // Owns nothing and does not keep its target alive, unlike the shared operatingData above. It
    // is null until assigned, so test it before use.
    const OperatingFirstCharge* m_actvtParams = nullptr;
    CodeShare::UIItemDataList typeList, itemList;
    // Shared ownership keeps this row alive even after the lists above are cleared, so it can
    // refer to a row that neither list holds any more.
    std::shared_ptr<FirstChargeData> currData;

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_FIRST_CHARGE_FORM; }
    bool IsNeedSetLayer() override { return true; }
    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    void OnOpen() override;
    void OnClose() override;
    void OnMPEventHandler(const MPEventArgs& args) override;
    void InitView();
    void GetAcivityData();
    void GetTypeData();
    void OnSelectType(CodeShare::UIItemSlot* cell);
    void GetRewardData();
    void CheckRewardState();
    void CheckCountDown();
    void OnClickGetReward();
    void OnClickClose();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void Awake() override;
    void OnDestroyed() override;
};

class zov_FirstChargeTypeItemSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Label> nameLbl;
    plaf::Ref<plaf::GameObject> got, redDot;

    void OnReset() override;
    void OnSelected() override;
    void UnSelected() override;
};

// The main screen's cell pushes this window by the string "zov_RebateChargeForm", again with the
// uniqueKey of the activity as its argument.
class zov_RebateChargeForm : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    plaf::Ref<CodeShare::UIItemGrid> nGrid;
    plaf::Ref<plaf::Label> rechargeNum;
    plaf::Ref<UIItemTexture> bgTex, desTex, roleTex;
    plaf::Ref<plaf::Sprite> titleIcon, closeBtnIcon;

    uint64_t uniqueKey = 0;
    std::shared_ptr<OperatingData> operatingData;
    // A plain pointer beside the shared operatingData: when that record is replaced, this one has
    // to be fetched again or cleared, as nothing updates it by itself.
    const OperatingRebateCharge* m_actvtParams = nullptr;
    std::vector<std::string> strParams;
    CodeShare::UIItemDataList itemList;

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_REBATE_CHARGE_FORM; }
    bool IsNeedSetLayer() override { return true; }
    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    void RefreshViewInfo();
    void OnMPEventHandler(const MPEventArgs& args) override;
    void GetAcivityData();
    void GetRewardData();
    void OnClickClose();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;
};

class zov_RebateChargeItemSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Label> des1, des2;
    plaf::Ref<CodeShare::UIItemGrid> allGrid, oneGrid, markGrid;
    plaf::Ref<plaf::GameObject> tempObj, goBtn, getBtn, gotObj;
    plaf::Ref<UIItemTexture> bgTex;
    CodeShare::UIItemDataList itemList, markList;

    void OnReset() override;
    void CheckState();
    void GetItemData();
    void OnClickGetReward();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;
};

namespace OperatingCharge {
// Opens the gift-bag hub on its recharge tab.
void OnClicToRecharge();
} // namespace OperatingCharge
