/*
 * Builds the reward rows of a cumulative-charge activity each time its detail is refreshed, hiding
 * tiers that lie beyond the player's next VIP gate. The handler fetches the parameters, works out
 * the gate and the visible tiers, then makes the rows, and each step reads what the one before it
 * stored. The slot class only supplies the condition and progress texts of a row.
 */
#include "features/commerce/operating/zov_CumulativeChargeView.h"

#include <algorithm>

#include "app/MPETypes.h"
#include "app/MPEventArgs.h"
#include "app/StringBuilderManager.h"
#include "data/DataManager.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "world/Hero.h"

namespace {
// The gate of tier i is field 6 + i of the client parameters.
constexpr size_t kFirstGateParam = 6;
constexpr uint32_t kChargeConditionText = 8077;
} // namespace

void zov_CumulativeChargeView::OnMPEventHandler(const MPEventArgs& args) {
    OperatingEventView::OnMPEventHandler(args);
    if (IsClosed() || args.Type != MPETypes::OPERATING_ACTIVITY_REFRESH_DETAIL) return;
    GetAcivityData();
    CheckDisplayIndex();
    GetRewardData();
}

void zov_CumulativeChargeView::GetAcivityData() {
    m_actvtParams = OperatingEventView::GetAcivityData() ? operatingData->Params<OperatingRebateCharge>() : nullptr;
}

void zov_CumulativeChargeView::CheckDisplayIndex() {
    displayIndexList.clear();
    vipLimit = 0;
    const uint64_t vip = static_cast<uint64_t>(std::max(0, Hero::Instance().m_vipLv()));
    for (size_t p = kFirstGateParam; p < strParams.size(); ++p) {
        const uint64_t gate = ParamNumber(p);
        // Gates already reached, and fields of 0, cannot be the next gate.
        if (gate == 0 || gate <= vip) continue;
        if (vipLimit == 0 || gate < vipLimit) vipLimit = static_cast<uint32_t>(std::min<uint64_t>(gate, UINT32_MAX));
    }
    // With no higher gate the limit stays 0, which switches the filter in GetRewardData off, so
    // the empty index list hides nothing.
    if (vipLimit == 0) return;
    // At VIP 3 with gates 0, 2, 5 and 8, the limit is 5 and tiers 0, 1 and 2 are listed; tier 3
    // stays hidden.
    for (size_t i = 0; kFirstGateParam + i < strParams.size(); ++i)
        if (ParamNumber(kFirstGateParam + i) <= vipLimit) displayIndexList.push_back(static_cast<uint32_t>(i));
}

void zov_CumulativeChargeView::GetRewardData() {
    if (!m_actvtParams || !operatingData) return;
    itemList.clear();
    const OperatingData& activity = *operatingData;
    const auto& tiers = m_actvtParams->rewardDataList;
    for (size_t i = 0; i < tiers.size(); ++i) {
        // While a limit is set, a tier without a gate field is not in the list and is left out
        // too.
        if (vipLimit != 0 && std::find(displayIndexList.begin(), displayIndexList.end(), i) == displayIndexList.end()) continue;
        itemList.push_back(OperatingTiers::ChargeTier(activity, uniqueKey, i, tiers[i]));
    }
    ShowRows(true);
}

void zov_CumulativeChargeItemSlot::GetConditionDes() {
    auto row = UIItemSlot::GetItemData<RebateChargeData>();
    if (!row) return;
    conditionValueStr = OperatingEventView::AmountText(row->rmbReq);
    if (row->state == OpratingRewardState::None)
        plaf::SetText(progressLbl, DataManager::GetText4UI(OperatingEventView::kProgressText, {FormatArg(row->payMoney), FormatArg(row->rmbReq)}));
    plaf::SetText(conditionLbl, DataManager::GetText4UI(kChargeConditionText, {conditionValueStr}));
}
