/*
 * Tells the component factory which classes exist under which names, and which of their members
 * can be reached by a string. Register runs three group functions on the one factory instance;
 * each opens a block per class, registers the class, adds the fields of its base through a shared
 * helper and then adds its own. The helper has to fit the base: TableFormFields for windows,
 * PanelFields for side panels, ItemSlotFields for grid and table cells. Nothing is created here
 * and no state is kept.
 */
#include "features/activities/views/TimedEventClasses.h"

#include "features/activities/views/InstancePanelFields.h"
#include "features/activities/views/MazeTaskWindow.h"
#include "features/activities/views/MazeWindows.h"
#include "features/activities/views/RefineTowerWindows.h"
#include "features/activities/views/WolfSoulBattleView.h"
#include "platform/ComponentFactory.h"
#include "platform/ui/Controls.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemGrid.h"
#include "ui/UiClassFields.h"
#include "ui/lists/UIItemSlotTable.h"

namespace TimedEventClasses {

namespace {

using LabelRef = plaf::Ref<plaf::Label>;
using ObjectRef = plaf::Ref<plaf::GameObject>;

// Each block has its own scope because `b` is a builder for one class; the braces let the same
// short name be used again with another type. A new class needs its own block, with the base
// helper called on the builder alongside the class's own fields.
void RegisterMaze(plaf::ComponentFactory& factory) {
    {
        auto b = factory.Register<MazeSelectView>("MazeSelectView");
        CodeShare::TableFormFields(b);
        // The string and the member pointer are independent: renaming the C++ member leaves the
        // string as it was, so a rename does not change the name the factory knows. Keep the
        // strings exactly as spelled, including the odd capitals of names such as OverLab.
        b.Field("m_difficultyGrid", &MazeSelectView::m_difficultyGrid)
            .Field("m_reqGrid", &MazeSelectView::m_reqGrid)
            .Field("m_rewardGrid", &MazeSelectView::m_rewardGrid)
            .Field("m_scroll", &MazeSelectView::m_scroll)
            .Field("OverLab", &MazeSelectView::OverLab);
    }
    {
        auto b = factory.Register<MazeSelectSlot>("MazeSelectSlot");
        // Cells take the slot helper, not the window one, since they are filled through the slot
        // base.
        CodeShare::ItemSlotFields(b);
        b.Field("m_lblDifficulty", &MazeSelectSlot::m_lblDifficulty);
    }
    {
        auto b = factory.Register<MazeTips>("MazeTips");
        CodeShare::TableFormFields(b);
        b.Field("title", &MazeTips::title)
            .Field("layerLab", &MazeTips::layerLab)
            .Field("hintLab", &MazeTips::hintLab)
            .Field("enterLab", &MazeTips::enterLab)
            .Field("closeLab", &MazeTips::closeLab)
            .Field("enterBtn", &MazeTips::enterBtn)
            .Field("closeBtn", &MazeTips::closeBtn);
    }
    {
        auto b = factory.Register<MazeOverPanel>("MazeOverPanel");
        CodeShare::TableFormFields(b);
        b.Field("title", &MazeOverPanel::title)
            .Field("expLab", &MazeOverPanel::expLab)
            .Field("killNumLab", &MazeOverPanel::killNumLab)
            .Field("RewardLab", &MazeOverPanel::RewardLab)
            .Field("closeLab", &MazeOverPanel::closeLab)
            .Field("closeBtn", &MazeOverPanel::closeBtn);
    }
    {
        auto b = factory.Register<MazeTaskWindow>("MazeTaskWindow");
        // A side panel, so it takes the fields shared by the instance panels in place of the plain
        // window fields.
        InstanceViewClasses::PanelFields(b);
        b.Field("taskTable", &MazeTaskWindow::taskTable);
    }
    {
        auto b = factory.Register<MazeTaskItemSlot>("MazeTaskItemSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("taskHintLab", &MazeTaskItemSlot::taskHintLab)
            .Field("taskProgress", &MazeTaskItemSlot::taskProgress)
            .Field("taskNumLab", &MazeTaskItemSlot::taskNumLab)
            .Field("specialLab", &MazeTaskItemSlot::specialLab);
    }
    {
        auto b = factory.Register<MazeMapClipSlot>("MazeMapClipSlot");
        CodeShare::ItemSlotFields(b);
        // The cell of one map piece; its four fields are only the parts to show, not the piece's
        // data.
        b.Field("m_showObj", &MazeMapClipSlot::m_showObj)
            .Field("m_roadSpList", &MazeMapClipSlot::m_roadSpList)
            .Field("m_playerSp", &MazeMapClipSlot::m_playerSp)
            .Field("m_endPointSp", &MazeMapClipSlot::m_endPointSp);
    }
}

// The tower follows the same pattern with a join window, a side panel with its table cell, and a
// result window.
void RegisterTower(plaf::ComponentFactory& factory) {
    {
        auto b = factory.Register<RefineTowerJoinForm>("RefineTowerJoinForm");
        CodeShare::TableFormFields(b);
        b.Field("m_towerOpenInfo", &RefineTowerJoinForm::m_towerOpenInfo)
            .Field("m_curTowerInfo", &RefineTowerJoinForm::m_curTowerInfo)
            .Field("m_joinTowerReq", &RefineTowerJoinForm::m_joinTowerReq);
    }
    {
        auto b = factory.Register<RefineTowerTaskWindow>("RefineTowerTaskWindow");
        InstanceViewClasses::PanelFields(b);
        // The table that shows the tasks; its cells are the RefineTowerTaskItemSlot registered
        // next.
        b.Field("taskTable", &RefineTowerTaskWindow::taskTable);
    }
    {
        auto b = factory.Register<RefineTowerTaskItemSlot>("RefineTowerTaskItemSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("hintLab", &RefineTowerTaskItemSlot::hintLab)
            .Field("playerLab", &RefineTowerTaskItemSlot::playerLab)
            .Field("pCountLab", &RefineTowerTaskItemSlot::pCountLab)
            .Field("monsterLab", &RefineTowerTaskItemSlot::monsterLab)
            .Field("mCountLab", &RefineTowerTaskItemSlot::mCountLab)
            .Field("surplusLab", &RefineTowerTaskItemSlot::surplusLab)
            .Field("timeLab", &RefineTowerTaskItemSlot::timeLab);
    }
    {
        auto b = factory.Register<RefineTowerFinishView>("RefineTowerFinishView");
        CodeShare::TableFormFields(b);
        // The spelling m_vectory is part of the registered name and recurs in WolfSoulFinishForm;
        // correcting it in the string would register a different name.
        b.Field("m_vectory", &RefineTowerFinishView::m_vectory).Field("m_failure", &RefineTowerFinishView::m_failure);
    }
}

// Here the side panel has two kinds of cell, altars and reward bands, and the boss display is a
// window of its own beside the panel.
void RegisterWolfSoul(plaf::ComponentFactory& factory) {
    {
        auto b = factory.Register<WolfSoulBattleView>("WolfSoulBattleView");
        InstanceViewClasses::PanelFields(b);
        // Only the display parts are registered. The deadlines, the altar records and the reward
        // list are filled at run time from server pushes, replies and data tables, so they have no
        // field name.
        b.Field("m_altarGrid", &WolfSoulBattleView::m_altarGrid)
            .Field("m_totalHp", &WolfSoulBattleView::m_totalHp)
            .Field("m_waveLbl", &WolfSoulBattleView::m_waveLbl)
            .Field("m_monsterLbl", &WolfSoulBattleView::m_monsterLbl)
            .Field("m_timeCaptionLbl", &WolfSoulBattleView::m_timeCaptionLbl)
            .Field("m_timeLbl", &WolfSoulBattleView::m_timeLbl)
            .Field("m_pointLbl", &WolfSoulBattleView::m_pointLbl)
            .Field("m_rewardPanel", &WolfSoulBattleView::m_rewardPanel)
            .Field("m_rewardGrid", &WolfSoulBattleView::m_rewardGrid);
    }
    {
        auto b = factory.Register<WolfSoulAltarSlot>("WolfSoulAltarSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("m_leftCount", &WolfSoulAltarSlot::m_leftCount)
            .Field("m_leftCountBg", &WolfSoulAltarSlot::m_leftCountBg)
            .Field("m_sfx", &WolfSoulAltarSlot::m_sfx);
    }
    {
        auto b = factory.Register<WolfSoul_Reward_Slot>("WolfSoul_Reward_Slot");
        CodeShare::ItemSlotFields(b);
        // In the slot these names are labels; WolfSoul_Reward_Data has an m_point too, but there
        // it holds the band's numeric bounds.
        b.Field("m_point", &WolfSoul_Reward_Slot::m_point).Field("m_rank", &WolfSoul_Reward_Slot::m_rank).Field("m_exp", &WolfSoul_Reward_Slot::m_exp);
    }
    {
        auto b = factory.Register<WolfSoulBossInfo>("WolfSoulBossInfo");
        CodeShare::TableFormFields(b);
        // The bossInfo registered here is the object that is shown and hidden as a whole.
        // WolfSoulBattleView has a member of the same name that is a flag and is not registered.
        b.Field("m_icon", &WolfSoulBossInfo::m_icon)
            .Field("m_name", &WolfSoulBossInfo::m_name)
            .Field("m_hpSlider", &WolfSoulBossInfo::m_hpSlider)
            .Field("m_hpLbl", &WolfSoulBossInfo::m_hpLbl)
            .Field("bossInfo", &WolfSoulBossInfo::bossInfo);
    }
    {
        auto b = factory.Register<WolfSoulFinishForm>("WolfSoulFinishForm");
        CodeShare::TableFormFields(b);
        // Victory, rank level and experience are left out because SetupArg supplies them each time
        // the form is given its arguments.
        b.Field("m_vectory", &WolfSoulFinishForm::m_vectory)
            .Field("m_failure", &WolfSoulFinishForm::m_failure)
            .Field("m_rankLbl", &WolfSoulFinishForm::m_rankLbl)
            .Field("m_expLbl", &WolfSoulFinishForm::m_expLbl);
    }
}

} // namespace

// The order of the three calls does not matter here, as no group refers to a class of another.
void Register() {
    auto& factory = plaf::ComponentFactory::Instance();
    RegisterMaze(factory);
    RegisterTower(factory);
    RegisterWolfSoul(factory);
}

} // namespace TimedEventClasses
