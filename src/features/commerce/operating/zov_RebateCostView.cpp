/*
 * Builds the reward rows of a spending rebate from the detail answer of its activity. On the
 * refresh event three steps run in order: the activity's parameters are fetched, the player's
 * spending per tier is unpacked, and the rows are made from both, so a later step reads what an
 * earlier one left in the view. The row slot then turns a row's data into its condition and
 * progress texts.
 */
#include "features/commerce/operating/zov_RebateCostView.h"

#include "app/MPETypes.h"
#include "app/MPEventArgs.h"
#include "app/StringBuilderManager.h"
#include "data/DataManager.h"
#include "data/TextUnpacker.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"

namespace {
constexpr uint32_t kCostConditionText = 8059;
constexpr const char* kNameSeparator = "、";
} // namespace

void zov_RebateCostView::OnMPEventHandler(const MPEventArgs& args) {
    OperatingEventView::OnMPEventHandler(args);
    if (IsClosed() || args.Type != MPETypes::OPERATING_ACTIVITY_REFRESH_DETAIL) return;
    GetAcivityData();
    GetUseData();
    GetRewardData();
}

void zov_RebateCostView::GetAcivityData() {
    // The base class name is needed: this method hides the base one, and an unqualified call would
    // call itself. Null parameters make GetRewardData return before it touches the rows.
    m_actvtParams = OperatingEventView::GetAcivityData() ? operatingData->Params<OperatingRebateCost>() : nullptr;
}

void zov_RebateCostView::GetUseData() {
    // Cleared before the early return, so that a player who has not joined keeps no spending from
    // an earlier answer.
    userData.costValues.clear();
    if (!operatingData || !operatingData->isJoin || operatingData->userData.empty()) return;
    TextUnpacker text(operatingData->userData);
    while (!text.IsEmpty()) {
        const int32_t before = text.m_pos;
        const uint8_t tier = text.UnpackByte();
        const uint64_t spent = text.UnpackUInt64();
        if (text.m_pos == before) break;  // nothing readable is left
        userData.costValues[tier] = spent;
    }
}

void zov_RebateCostView::GetRewardData() {
    if (!m_actvtParams || !operatingData) return;
    itemList.clear();
    const auto& tiers = m_actvtParams->rewardDataList;
    for (size_t i = 0; i < tiers.size(); ++i) {
        auto row = std::make_shared<RebateCostData>();
        row->uniqueKey = uniqueKey;
        row->rewardIndex = static_cast<uint32_t>(i);
        row->isAll = tiers[i].isAll;
        row->typeReq = tiers[i].typeReq.ToVector();
        row->valueReq = tiers[i].valueReq;
        row->rewardItems = tiers[i].rewardItems.ToVector();
        // Tier positions past a byte never match the user data's byte keys.
        const auto spent = i <= UINT8_MAX ? userData.costValues.find(static_cast<uint8_t>(i)) : userData.costValues.end();
        row->costMoney = spent != userData.costValues.end() ? spent->second : 0;
        // With valueReq 500, a spending of 620 gives Available, or Received once the tier's save
        // bit is set; 300 leaves the state as the row was created.
        if (spent != userData.costValues.end() && spent->second >= row->valueReq) {
            row->state = operatingData->isJoin && operatingData->SaveDataBit(0, static_cast<uint32_t>(i % 64))
                             ? OpratingRewardState::Received
                             : OpratingRewardState::Available;
        }
        itemList.push_back(row);
    }
    ShowRows(true);
}

void zov_RebateCostItemSlot::GetConditionDes() {
    auto row = UIItemSlot::GetItemData<RebateCostData>();
    if (!row) return;
    conditionValueStr = OperatingEventView::AmountText(row->valueReq);
    if (row->state == OpratingRewardState::None)
        plaf::SetText(progressLbl, DataManager::GetText4UI(OperatingEventView::kProgressText, {FormatArg(row->costMoney), conditionValueStr}));
    m_des.clear();
    for (size_t i = 0; i < row->typeReq.size(); ++i) {
        // Goes before each name but the first, so two currencies read "A、B".
        if (i > 0) m_des += kNameSeparator;
        m_des += DataManager::GetChequeTypeName(static_cast<uint32_t>(row->typeReq[i]));
    }
    plaf::SetText(conditionLbl, DataManager::GetText4UI(kCostConditionText, {m_des, conditionValueStr}));
}
