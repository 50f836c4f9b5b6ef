// The Soul Square side panel (map type 7): the phase countdowns, the bosses' health, the magic
// circle's three segments, the boss re-spawn countdown and the players by numbered group; and
// the stage result window ("SoulSquareFinshWindow").
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "features/activities/views/InstancePanel.h"
#include "features/activities/views/SoulSquareCells.h"
#include "ui/UIItemData.h"
#include "ui/UIItemGrid.h"

namespace plaf {
class Label;
class Sprite;
}

class SoulSquareMainForm : public InstancePanel {
public:
    uint32_t magicCircleHP = 0;
    // Boss id to health left, in the order of first report.
    std::vector<std::pair<uint8_t, float>> bossInfo;
    plaf::Ref<plaf::Sprite> hpOne;
    plaf::Ref<plaf::Sprite> hpTwo;
    plaf::Ref<plaf::Sprite> hpThree;
    plaf::Ref<CodeShare::UIItemGrid> bossGrid;
    CodeShare::UIItemDataList bossDataList;
    std::array<float, 3> bossHp{-1, -1, -1};  // the first value seen at each list position
    plaf::Ref<CodeShare::UIItemGrid> teamGrid;
    std::vector<std::shared_ptr<SoulFriendData>> teamData;
    CodeShare::UIItemDataList switchTeam;
    plaf::Ref<CodeShare::UIItemGrid> teamSwitch;
    CodeShare::UIItemDataList teamSwitchData;
    std::vector<int32_t> teamIndx;
    int32_t currTeam = 1;
    plaf::Ref<plaf::GameObject> mainTeamObj;
    plaf::Ref<plaf::GameObject> stateOne;
    plaf::Ref<plaf::Toggle> m_stageToggle;      // shows the first-stage view
    plaf::Ref<plaf::Toggle> m_groupListToggle;  // shows the group list
    int64_t startTime = 0;
    int32_t actvtPrepareTime = 0;
    uint32_t actvtWaitTime = 0;
    uint32_t spawnTime = 0;
    int64_t spawnStartItem = 0;
    int64_t actvtTotalTime = 0;
    int32_t m_playerItemIndx = 0;
    plaf::Ref<plaf::Label> lastTime;
    plaf::Ref<plaf::Label> qhTimelbl;
    bool ready = true;

    // The panel created last, or null.
    static SoulSquareMainForm* Instance();

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_SOUL_SQUARE; }
    void OnClickjieduan(bool on);
    void OnClickTeam(bool on);
    void OnClickTeamSwitch(CodeShare::UIItemSlot* slot);
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void Awake() override;
    void OnDestroyed() override;
    void OnFrame() override;
    void OnMPEventHandler(const MPEventArgs& args) override;

private:
    void OnInfo(const MPEventArgs& args);
    void OnBoss(uint8_t id, float value);
    void OnMagicCircle(uint32_t state, uint32_t spawn);
    void OnMember(const MPEventArgs& args);
    void OnStageFinish();
    void RefreshBossList();
    void RefreshGroupNumbers();
    void RefreshMembers();
    void CountDown();
    void SpawnCountDown();
    float BossValue(uint8_t id) const;
};

class SoulSquareWindow : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    uint8_t levelStage = 0;
    uint32_t levelExp = 0;
    plaf::Ref<plaf::Label> tips;
    plaf::Ref<plaf::Label> expLbl;

    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_SOUL_SQUARE_SETTLEMENT; }
    void OnClickClose();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void OnReset() override;
};
