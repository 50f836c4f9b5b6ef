// The spending-rebate view (type 3) of the event hub: reward tiers for the total spent in
// chosen currencies, the spending per tier coming with the player's user data.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "features/commerce/operating/OperatingEventView.h"

class OperatingRebateCost;

class RebateCostData : public OperatingTierData {
public:
    std::vector<uint8_t> typeReq;
    uint64_t valueReq = 0;
    uint64_t costMoney = 0;
};

class zov_RebateCostView : public OperatingEventView {
public:
    struct UserData {
        std::map<uint8_t, uint64_t> costValues;
    };

    const OperatingRebateCost* m_actvtParams = nullptr;
    UserData userData;

    void OnMPEventHandler(const MPEventArgs& args) override;
    void GetAcivityData();
    // Pairs {tier, spending} of the user data.
    void GetUseData();
    void GetRewardData();
};

class zov_RebateCostItemSlot : public OperatingTierSlot {
public:
    std::string m_des;

protected:
    void GetConditionDes() override;
};
