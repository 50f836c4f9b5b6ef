// The Phantom Temple side panel (map type 6): the preparation, waiting and two-part play
// countdowns, both teams' scores, the hero's kills and battle spell points, and the bar of
// battle skills the hero spends those points on.
#pragma once

#include <cstdint>

#include "features/activities/views/InstancePanel.h"
#include "hud/main/MainWindow.h"
#include "ui/UIItemData.h"
#include "ui/UIItemGrid.h"
#include "ui/UIItemSlot.h"

class SkillGroupSlotData;
namespace plaf {
class Label;
class Sprite;
}

// One battle skill of the bar: its icon and the battle points its first level costs.
class PhantomTempleSkillItemSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Sprite> mIcon;
    plaf::Ref<plaf::Label> spellPoint;

protected:
    void OnReset() override;
};

class PhantomTempleMainView : public InstancePanel {
public:
    plaf::Ref<plaf::Label> teamScoreRedLbl;
    plaf::Ref<plaf::Label> teamScoreBlueLbl;
    plaf::Ref<plaf::Label> killNumLbl;
    plaf::Ref<plaf::Label> spellPointLbl;
    plaf::Ref<plaf::Label> timeLbl;
    plaf::Ref<plaf::Label> lastTime;
    plaf::Ref<CodeShare::UIItemGrid> skillGrid;
    GameCopyPhase gameCopyPhase = GameCopyPhase::None;
    CodeShare::UIItemDataList skillList;
    int64_t startTime = 0;
    uint32_t actvtPrepareTime = 0;
    uint32_t actvtTotalTime = 0;
    uint8_t levelStage = 0;
    uint32_t actvtWaitTime = 0;
    uint32_t teamScoreRed = 0;
    int64_t teamScoreTimeRed = 0;
    uint32_t teamScoreBlue = 0;
    int64_t teamScoreTimeBlue = 0;
    uint32_t score = 0;
    uint32_t killNum = 0;
    uint32_t castNum = 0;

    // The panel created last, or null.
    static PhantomTempleMainView* Instance();

    // The bar's records: one per battle skill of global value 75, in order.
    void GetSkillData();
    void OnSelectSkill(CodeShare::UIItemSlot* slot);
    void RefreshPhantomTempTime();
    void myOnAttrDataChanged(uint32_t attrId) override;

protected:
    void Awake() override;
    void OnEnabled() override;
    void OnDestroyed() override;
    void OnFrame() override;
    void OnMPEventHandler(const MPEventArgs& args) override;

private:
    void RefreshProgress();
    void RefreshMyState();
    void RefreshSkillBar();
    void RefreshSpellPoint();
};
