// The ranking activity view (type 9) of the event hub: the reward bands, the player's own
// rank and value, a count-down to the end of play and, on request, the ranking panel.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "features/commerce/operating/OperatingEventView.h"

class OperatingRankingList;
namespace plaf {
class Sprite;
}

// One reward band.
class RankingListData : public CodeShare::UIItemData {
public:
    uint64_t uniqueKey = 0;
    uint32_t index = 0;
    uint32_t rankingReq = 0;
    uint64_t rewardReq = 0;
    std::vector<FItemInfo> rewardItems;
    std::string des;
    std::string mark;
};

class zov_RankingListView : public OperatingEventView {
public:
    plaf::Ref<plaf::Label> countDown, myRank, myVaule, valueDes, myRankNum, myRankVaule;
    plaf::Ref<plaf::GameObject> rankView;
    plaf::Ref<CodeShare::UIItemGrid> rankGrid;

    const OperatingRankingList* m_actvtParams = nullptr;
    CodeShare::UIItemDataList rankList;
    std::vector<uint32_t> showParamList;

    void OnMPEventHandler(const MPEventArgs& args) override;
    void OnClose() override;
    void GetAcivityData();
    void GetRewardData();
    void SetRankData();
    void SetMyRankData();
    void CheckCountDown();
    void OnClickOpenRankView();
    void OnClickCloseRankView();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void OnDestroyed() override;

private:
    void StopCountDown();
};

// A reward band row: its description and rewards.
class zov_RankingListItemSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Label> des;
    plaf::Ref<CodeShare::UIItemGrid> nGrid;
    CodeShare::UIItemDataList rewardList;

    void OnReset() override;
    void GetItemData();
};

// A ranking row: the rank (icon for the first three), the name and the value.
class zov_RankingListRankSlotItem : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Sprite> rankIcon;
    plaf::Ref<plaf::Label> rankNum, playerName, rankValue;

    void OnReset() override;
    void SetRankValue();
};
