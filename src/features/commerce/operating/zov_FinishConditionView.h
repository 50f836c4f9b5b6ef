// The goals view (type 8) of the event hub: one reward tier per goal with the player's
// progress, the progress values coming with the query answer that follows each detail.
#pragma once

#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

#include "features/commerce/operating/OperatingEventView.h"

class OperatingFinishCondition;

class FinishConditionData : public OperatingTierData {
public:
    bool isDaily = false;
    uint16_t conditionType = 0;
    uint64_t conditionReq = 0;
    std::vector<uint32_t> conditionParams;
    uint64_t currValue = 0;
};

class zov_FinishConditionView : public OperatingEventView {
public:
    // The positions of the activity's saved values.
    enum FinishConditionIdx : size_t { DrawFlags = 0, ForLoginTime = 1, ForOnlineTime = 2, nSaveData = 3 };
    struct UserData {
        std::map<uint16_t, uint64_t> finishValues;
    };

    const OperatingFinishCondition* m_actvtParams = nullptr;
    UserData userData;

    void OnMPEventHandler(const MPEventArgs& args) override;
    // The activity again, then the query of the progress values (304).
    void GetAcivityData();
    // Pairs {tier, progress} of the user data.
    void GetUseData();
    void GetRewardData();
    // (requirement, progress, state) of tier `index`, in the units shown.
    std::tuple<uint64_t, uint64_t, OpratingRewardState> GetConditionAndState(
        const OperatingPlayCondition& condition, uint32_t index) const;
};

class zov_FinishConditionItemSlot : public OperatingTierSlot {
protected:
    void GetConditionDes() override;
};
