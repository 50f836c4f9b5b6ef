// The activity map: the timed instances with today's uses; for the selected one the level
// bands of the hero's career, its opening times, its rewards and a go button that walks to the
// activity's NPC, teleports to its map or, for Red Fortress, joins inside the join time.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/TableForm.h"
#include "ui/UIItemData.h"

class ReplicaData;

class ActivityMapView : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    static constexpr uint32_t kReplicaEnumeration = 102;  // the instances' service types
    static constexpr uint32_t kReplicaType = 103;         // their activity ids
    static constexpr uint32_t kRedFortress = 3;
    static constexpr uint32_t kRedFortressTimeRow = 3;
    static constexpr uint32_t kJoinClosedText = 670;
    static constexpr uint32_t kNotOpenText = 669;

    plaf::Ref<CodeShare::UIItemGrid> copyGrid;
    plaf::Ref<CodeShare::UIItemGrid> levelGrid;
    plaf::Ref<CodeShare::UIItemGrid> timeGrid;
    plaf::Ref<CodeShare::UIItemGrid> m_rewardGrid;
    plaf::Ref<plaf::GameObject> m_right;
    plaf::Ref<plaf::GameObject> timeObj;
    plaf::Ref<plaf::GameObject> levelObj;
    CodeShare::UIItemDataList allData;
    std::vector<std::string> m_timeList;
    uint32_t currLevelCopy = 0;
    bool m_isShowTime = true;
    uint32_t m_curActvtID = 0;

    void OnOpen() override;
    void OnReset() override;
    void OnMPEventHandler(const MPEventArgs& args) override;
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    void InitAllCalenderData();
    void SetCopyData();
    void OnSelectActvtInfo(CodeShare::UIItemSlot* slot);
    void SetLevelData();
    void SetTimeData(const ReplicaData& record);
    void ResetRewardInfo(const ReplicaData& record);
    void ChangeActvtShowStatus();
    void OnClickChangeShowStatus();
    void OnClickGotoActvt();
    void ThinkTime();

    // The level-band keys (bands per career, band list) of a service type; false for others.
    static bool LevelBandKeys(uint32_t levelId, uint32_t& countKey, uint32_t& bandKey);
    // The x the reward list moves to for that many rewards (0 from four on).
    static float RewardListX(size_t count);

protected:
    void Awake() override;
    void OnDestroyed() override;

private:
    void ListenToSelection();

    CodeShare::UIItemDataList mLevels;
    CodeShare::UIItemDataList mTimes;
    CodeShare::UIItemDataList mRewards;
};
