// The daily offers of a DailyPreferential activity (type 4), a page of the gift-bag hub or
// the stand-alone window "zov_DailyPreferentialForm": offers bought singly or all at once as
// a package bought with real money that lasts some days, each claimed once a day; once the
// package runs or every offer is bought, a daily extra reward.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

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

// One offer row.
class DailyPreferentialData : public CodeShare::UIItemData {
public:
    uint64_t uniqueKey = 0;
    uint32_t rewardIndex = 0;
    bool isBuy = false, isGot = false;
    std::string bgName, titleName;
    ChequeInfo chequeInfo;
    std::vector<FItemInfo> rewardItems;
};

class zov_DailyPreferentialView : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    static constexpr uint32_t kExtraIndex = 63;

    plaf::Ref<UIItemTexture> bgTex, titleTex, roleTex;
    plaf::Ref<plaf::Sprite> discountIcon;
    plaf::Ref<plaf::Label> btnDes, des;
    plaf::Ref<CodeShare::UIItemGrid> nGrid, extraGrid;
    plaf::Ref<plaf::GameObject> getBtn, itemdes;
    plaf::Ref<plaf::Sprite> gotSpr;
    uint64_t uniqueKey = 0;
    std::shared_ptr<OperatingData> operatingData;
    const OperatingDailyPreferential* m_actvtParams = nullptr;
    CodeShare::UIItemDataList itemList, extraItemList;
    std::vector<std::string> strParams;

    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    void OnMPEventHandler(const MPEventArgs& args) override;
    void InitViewData();
    void GetAcivityData();
    void GetRewardData();
    void CheckState();
    // The package was bought and still runs today (day 1 being the day it was bought).
    bool PackageActive() const;
    void OnClickBuy();
    void OnClickGetReward();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;
};

class zov_DailyPreferentialItemSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<UIItemTexture> bgTex;
    plaf::Ref<plaf::Sprite> titleIcon;
    plaf::Ref<CodeShare::UIItemGrid> nGrid;
    plaf::Ref<plaf::Sprite> moneyIcon;
    plaf::Ref<plaf::Label> moneyLbl, rmbLbl;
    plaf::Ref<plaf::GameObject> buyBtn, getBtn, gotSpr;
    CodeShare::UIItemDataList itemList;

    void OnReset() override;
    void CheckState();
    void OnClickBuy();
    void OnClickGetReward();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;
};
