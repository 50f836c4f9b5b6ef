// The cumulative-charge view (type 2) of the event hub: reward tiers for the total recharged
// during the activity, shown up to the next VIP gate above the player's VIP level.
#pragma once

#include <cstdint>
#include <vector>

#include "features/commerce/operating/OperatingEventView.h"

class OperatingRebateCharge;

class zov_CumulativeChargeView : public OperatingEventView {
public:
    const OperatingRebateCharge* m_actvtParams = nullptr;
    std::vector<uint32_t> displayIndexList;
    uint32_t vipLimit = 0;

    void OnMPEventHandler(const MPEventArgs& args) override;
    void GetAcivityData();
    // The smallest VIP gate above the player's VIP level and the tiers it lets through.
    void CheckDisplayIndex();
    void GetRewardData();
};

class zov_CumulativeChargeItemSlot : public OperatingTierSlot {
protected:
    void GetConditionDes() override;
};
