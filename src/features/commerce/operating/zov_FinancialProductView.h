// The financial products (group 4, type 6) in the gift-bag hub: every product with its price,
// cycles left and held mark, listed once each product's first detail has come (or after 5 s
// of game time), sorted by client parameter 0; each row's details panel lists its rewards
// with their conditions and claim buttons.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/OrderedDir.h"
#include "data/rows/ItemSourceRows.h"
#include "features/commerce/operating/OperatingData.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/TableForm.h"
#include "ui/UIItemData.h"
#include "ui/UIItemSlot.h"

class UIItemTexture;
namespace CodeShare {
class UIItemGrid;
}

// One reward of a product as its details panel lists it.
class FinancialProductRewardData : public CodeShare::UIItemData {
public:
    uint32_t rewardIndex = 0;
    uint64_t uniqueKey = 0;
    OpratingRewardState state = OpratingRewardState::None;
    std::string des;  // the condition text: a format with one argument
    uint64_t conditionReq = 0;
    std::vector<FItemInfo> rewardItems;
};

class zov_FinancialProductView : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    static constexpr float kDetailWait = 5.0f;

    plaf::Ref<UIItemTexture> bgTex, titleTex;
    plaf::Ref<CodeShare::UIItemGrid> nGrid;
    plaf::Ref<plaf::GameObject> detailsView;
    OrderedDir<uint64_t, std::shared_ptr<OperatingData>> financialActivityDic;
    uint64_t uniqueKey = 0;
    CodeShare::UIItemDataList actList;
    std::vector<std::string> strParams;
    bool isInit = false;
    uint32_t nCount = 0;

    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    void OnOpen() override;
    void OnClose() override;
    void OnMPEventHandler(const MPEventArgs& args) override;
    void InitViewData();
    void GetFinanciaActivitys();
    void GetActData();
    // Ascending by client parameter 0 as an unsigned number.
    static bool SortList(const OperatingData& a, const OperatingData& b);
    void OnClickCloseDetailsView();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;
};

class zov_FinancialProductItemSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<UIItemTexture> bgTex;
    plaf::Ref<plaf::Sprite> nameIcon, icon, multipleIcon;
    plaf::Ref<plaf::Label> titleLbl;
    plaf::Ref<plaf::GameObject> buyBtn;
    plaf::Ref<plaf::Sprite> mark;
    plaf::Ref<plaf::GameObject> redDot;
    plaf::Ref<plaf::Label> investmentLbl, surplusLbl;
    plaf::Ref<plaf::GameObject> detailsView;
    plaf::Ref<CodeShare::UIItemGrid> rewardGrid;
    std::vector<std::string> strParams;
    const OperatingFinancialProduct* m_actvtParams = nullptr;
    std::string rewardDes;
    CodeShare::UIItemDataList rewardList;

    void OnReset() override;
    void InitActUI();
    static std::string GetConditionDes(uint8_t conditionType);
    void GetInvestmentData();
    OpratingRewardState CheckRewardState(uint32_t i, uint64_t threshold) const;
    void CheckState();
    void CheckRedDot();
    void GetRewardData();
    void OnClickShowDetails();
    void OnClickBuy();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

private:
    std::shared_ptr<OperatingData> Record() const { return GetItemData<OperatingData>(); }
    // The reward states of the product's rewards, in order.
    std::vector<OpratingRewardState> RewardStates() const;
};

class zov_FinancialProductRewardItemSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Label> des;
    plaf::Ref<CodeShare::UIItemGrid> nGrid;
    plaf::Ref<plaf::GameObject> getBtn, got;
    CodeShare::UIItemDataList itemList;

    void OnReset() override;
    void CheckState();
    void OnClickGetReward();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;
};
