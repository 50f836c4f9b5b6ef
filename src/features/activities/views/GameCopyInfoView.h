// The side panel of Dazade Vidavi (map type 4) and Red Fortress (map type 5): the
// preparation, waiting and play countdowns against the server clock, the instance's
// progress, the map's phase sounds, the phase announced to the HUD, and after the finish the
// time until the server takes the player out.
#pragma once

#include <cstdint>

#include "features/activities/views/InstancePanel.h"
#include "hud/main/MainWindow.h"

namespace plaf {
class Label;
class Sprite;
}

class GameCopyInfoView : public InstancePanel {
public:
    enum class PlayerState { None = 0, Monster = 1, Attack = 2, Gate = 3, Sarcophagus = 4, Equip = 5, Finish = 6 };

    plaf::Ref<plaf::Sprite> jindutiao;
    PlayerState state = PlayerState::None;
    plaf::Ref<plaf::Label> infoLbl;
    plaf::Ref<plaf::Label> timeLbl;
    plaf::Ref<plaf::Label> lastTime;
    int64_t startTime = 0;
    uint32_t actvtPrepareTime = 0;
    uint32_t actvtTotalTime = 0;
    uint8_t levelStage = 0;
    uint8_t playStage = 0;
    int64_t endStageTime = 0;
    uint32_t killNum = 0;
    uint32_t needKillNum = 0;
    uint32_t actvtWaitTime = 0;
    uint8_t maxNum = 0;
    uint8_t surplusNum = 0;
    GameCopyPhase gameCopyPhase = GameCopyPhase::None;
    bool judge = false;
    int64_t time = 0;
    int64_t m_unTime = 60;

    // The panel created last, or null.
    static GameCopyInfoView* Instance();

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FOMR_TYPE_GAME_COPY_INFO; }
    void Open() override;
    void OnClickAutoFind();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void Awake() override;
    void OnDestroyed() override;
    void OnFrame() override;
    void OnMPEventHandler(const MPEventArgs& args) override;

private:
    void SwitchStage();
    void RefreshInfo();
    void StageText();
    void SetPhase(GameCopyPhase phase, uint64_t title);
    void CountDown();
};
