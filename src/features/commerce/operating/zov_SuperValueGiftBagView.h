// The gift bags of a SuperValueGiftBag activity (type 5), a page of the gift-bag hub or the
// stand-alone window "zov_SuperValueGiftBagForm": one tab per period (day, week, month), the
// bags of the chosen period with price, purchases left and a count-down to the period's end,
// and the daily chest. A bag is bought, then opened.
#pragma once

#include <cstdint>
#include <map>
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
namespace plaf {
class TweenRotation;
}

// One bag row.
class SuperValueGiftBagData : public CodeShare::UIItemData {
public:
    uint64_t uniqueKey = 0;
    uint32_t rewardIndex = 0;
    uint8_t cycleType = 0;
    uint32_t surplusCount = 0;
    ChequeInfo chequeInfo;
    std::vector<FItemInfo> mustItems, extraItems;
    std::string bgName, titleName, rewardDes;
    OpratingRewardState state = OpratingRewardState::None;
};

class zov_SuperValueGiftBagView : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    // The user data: purchases this period by bag, then the chosen indexes (not shown).
    struct UserData {
        std::map<uint8_t, uint8_t> joinCounts, selectIndexs;
    };
    static constexpr uint8_t kMonth = 0, kWeek = 1, kDay = 2;

    plaf::Ref<UIItemTexture> bgTex;
    plaf::Ref<CodeShare::UIItemGrid> nTypeGrid, nGrid;
    plaf::Ref<plaf::Sprite> rewardIcon;
    plaf::Ref<plaf::TweenRotation> rewardTween;
    plaf::Ref<plaf::GameObject> rewardRedDot;
    uint64_t uniqueKey = 0;
    std::shared_ptr<OperatingData> operatingData;
    const OperatingSuperValueGiftBag* m_actvtParams = nullptr;
    UserData userData;
    CodeShare::UIItemDataList itemList;
    std::map<uint32_t, uint32_t> rewardTypeDic;
    CodeShare::UIItemDataList rewardTypeList;
    std::shared_ptr<CodeShare::UITypeData> typeData;
    uint32_t giftBagType = 0;
    uint32_t dayRewardCount = 0, weekRewardCount = 0, monthRewardount = 0;
    std::vector<std::string> strParams;

    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    void OnMPEventHandler(const MPEventArgs& args) override;
    void InitViewData();
    void GetAcivityData();
    void GetUseData();
    void GetRewardTypeData();
    bool CheckRewardTypeRedDot(uint32_t period) const;
    void GetRewardCount();
    void OnSelectTypeSlot(CodeShare::UIItemSlot* cell);
    void GetItemData();
    void CheckState();
    void CheckTween();
    void OnClickGetDailyReward();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void Awake() override;
};

class zov_SuperValueGiftBagItemSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::GameObject> buyBtn, getBtn, got;
    plaf::Ref<CodeShare::UIItemGrid> extraGrid, nGrid;
    plaf::Ref<plaf::Label> rewardDes;
    plaf::Ref<plaf::Sprite> moneyIcon;
    plaf::Ref<plaf::Label> moneyLbl, rmbLbl, countDown, times;
    plaf::Ref<UIItemTexture> bgTex;
    plaf::Ref<plaf::Label> titleName;
    CodeShare::UIItemDataList extraList, itemList;
    int64_t endTime = 0;

    void OnReset() override;
    void GetEndTimes();
    void CheckState();
    void RefreshCountDown();
    void OnClickBuy();
    void OnClickGetReward();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;
};

class zov_SuperValueGiftBagTypeItemSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Label> nameLbl;
    plaf::Ref<plaf::GameObject> redDot;

    void OnReset() override;
    static std::string GetTypeName(uint32_t id);
};
