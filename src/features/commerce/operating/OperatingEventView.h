// The shape shared by the event hub's activity views: a header (banner, description, play
// period, entry requirement) over a list of rows, one per reward tier, offer or rank band.
// A view is bound to an activity by its key, asks for the detail when it opens and redraws
// on the detail and progress answers; it looks the activity up again on every refresh.
// The reward tier cells share their reward display and claim.
#pragma once

#include <cstddef>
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
namespace plaf {
class Label;
}

class OperatingEventView : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    // A currency parameter 99: an amount kept in hundredths, shown with the unit text 8050.
    static constexpr uint32_t kHundredthsParam = 99;
    static constexpr uint32_t kMoneyUnitText = 8050;
    // A tier's progress: (current, required).
    static constexpr uint32_t kProgressText = 8066;

    plaf::Ref<UIItemTexture> banneTex;
    plaf::Ref<plaf::Label> actDes, actTime, limitLbl;
    plaf::Ref<CodeShare::UIItemGrid> nGrid;

    uint64_t uniqueKey = 0;
    std::shared_ptr<OperatingData> operatingData;
    std::vector<std::string> strParams;
    CodeShare::UIItemDataList itemList;

    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    void InitViewData();
    void OnOpen() override;
    // Looks the key up again and shows the description; false when the key is gone.
    bool GetAcivityData();
    void OnClickClose();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    // Client parameter `i` as an unsigned decimal; a missing field or one that is not a
    // number reads 0.
    uint64_t ParamNumber(size_t i) const;
    // An amount under 10000 as its digits, else text 5402 with the whole ten-thousands
    // printed "f1" (25000 shows "2.0").
    static std::string AmountText(uint64_t amount);
    // The play period "Y.M.D-Y.M.D" in local dates.
    static std::string PlayPeriod(int64_t start, int64_t end);
    // The requirement text of a level and a VIP level (empty for neither).
    static std::string RequirementText(uint32_t level, uint32_t vipLevel);

protected:
    // Gives the rows to the list, sorted by state (Available, None, Received) when asked.
    void ShowRows(bool sort);
};

// One reward tier as the tier cells show it.
class OperatingTierData : public CodeShare::UIItemData {
public:
    uint64_t uniqueKey = 0;
    uint32_t rewardIndex = 0;
    bool isAll = true;
    std::vector<FItemInfo> rewardItems;
    OpratingRewardState state = OpratingRewardState::None;
};

// A charge tier: the required recharge and the player's recharged total, in whole units.
class RebateChargeData : public OperatingTierData {
public:
    uint32_t rmbReq = 0;
    int64_t payMoney = 0;
    std::string bgName;
};

namespace OperatingTiers {
// Tier `index` of a charge activity: the requirement and the recharged total in whole units
// (the hundredths dropped), claimed by bit `index` of saved value 1.
std::shared_ptr<RebateChargeData> ChargeTier(const OperatingData& activity, uint64_t key, size_t index,
                                             const OperatingRebateCharge::RewardData& tier);
// The order of the sorting views: Available, then None, then Received; same states equal.
int32_t SortList(const CodeShare::UIItemData& a, const CodeShare::UIItemData& b);
// Sorts `rows` of tier records by SortList (stable).
void Sort(CodeShare::UIItemDataList& rows);

// The reward grids of a tier row: all entries, or one to pick with separators between them.
struct RewardGrids {
    const plaf::Ref<CodeShare::UIItemGrid>& allGrid;
    const plaf::Ref<CodeShare::UIItemGrid>& oneGrid;
    const plaf::Ref<CodeShare::UIItemGrid>& markGrid;
    const plaf::Ref<plaf::GameObject>& tempObj;
};
// Shows the tier's entries in `grids`, filling the row's shown entries and separators.
void ShowRewards(const OperatingTierData& tier, const RewardGrids& grids, CodeShare::UIItemDataList& shown,
                 CodeShare::UIItemDataList& marks);
// The claim of a tier: the bag test and 309 for an all-entries tier, else the choose-one
// window with the key, the tier and the row's shown entries.
void Claim(const OperatingTierData& tier, const CodeShare::UIItemDataList& shown);
} // namespace OperatingTiers

// A reward tier row: condition and progress texts, the rewards (all, or one to pick with
// separators between the choices), and the claim button or the claimed mark.
class OperatingTierSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Label> conditionLbl, progressLbl;
    plaf::Ref<CodeShare::UIItemGrid> allGrid, oneGrid, markGrid;
    plaf::Ref<plaf::GameObject> tempObj, getBtn, got;

    CodeShare::UIItemDataList itemList, markList;
    std::string conditionValueStr;

    void OnReset() override;
    void GetItemData();
    void OnClickGetReward();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    virtual void GetConditionDes() = 0;
    std::shared_ptr<OperatingTierData> Tier() const { return UIItemSlot::GetItemData<OperatingTierData>(); }
};
