/*
 * Gives the component factory names under which the members of two UI classes, the button slot and
 * the main view, can be reached. Each class gets its own builder: a shared helper receives the
 * builder first, then the class adds its own members by name. Members that sit one level down,
 * inside a record held by the view, pass through a template that joins two member pointers into a
 * single property. The code itself keeps no state; what it registers lives with the factory
 * singleton.
 */
#include "hud/mainview/MainViewClasses.h"

#include "hud/mainview/MainBtnSlot.h"
#include "hud/mainview/MainView.h"
#include "platform/ComponentFactory.h"
#include "ui/UiClassFields.h"

namespace HudMain {

namespace {

// A field of one of the view's nested button records, named "<record>.<field>".
template <class V, class R>
void NestedField(plaf::ComponentFactory::Builder<MainView>& b, const std::string& name, R MainView::*record,
                 V R::*member) {
    // Both lambdas hold the two member pointers by value, so they stay valid after this call
    // returns. The chain `v.*record.*member` runs left to right: for "m_ButtonGridMain.m_btnStore"
    // it picks the record out of the view, then the button out of the record. The getter returns a
    // copy of the field, and the setter moves its argument into place.
    b.template Property<V>(
        name, [record, member](const MainView& v) { return v.*record.*member; },
        [record, member](MainView& v, V value) { v.*record.*member = std::move(value); });
}

} // namespace

// The names given here are plain strings next to member pointers. The compiler checks the pointer
// but not the string, so a misspelt name still builds; when a member is renamed, decide on purpose
// whether its string changes too.
void RegisterClasses() {
    auto& factory = plaf::ComponentFactory::Instance();
    {
        // The braces end the life of `cell` before the view's builder is made, so slot fields
        // can't be added to the wrong class further down.
        auto cell = factory.Register<MainBtnSlot>("MainBtnSlot");
        // The helper takes the same builder, so what it adds and the three fields below belong to
        // one class entry.
        CodeShare::ItemSlotFields(cell);
        cell.Field("m_spName", &MainBtnSlot::m_spName)
            .Field("m_spIcon", &MainBtnSlot::m_spIcon)
            .Field("m_redTip", &MainBtnSlot::m_redTip);
    }
    auto b = factory.Register<MainView>("MainView");
    CodeShare::TableFormFields(b);
    // These are direct members of the view, so one member pointer is enough and the calls can be
    // chained. A new direct member joins this chain; one inside a nested record does not.
    b.Field("actRemindTips", &MainView::actRemindTips)
        .Field("sJAtrrEasyBrowsingView", &MainView::sJAtrrEasyBrowsingView)
        .Field("HeadIcon", &MainView::HeadIcon)
        .Field("Hp", &MainView::Hp)
        .Field("SliderMp", &MainView::SliderMp)
        .Field("lbl_hp", &MainView::lbl_hp)
        .Field("lbl_mp", &MainView::lbl_mp)
        .Field("lbl_fighting", &MainView::lbl_fighting)
        .Field("m_CareerIcon", &MainView::m_CareerIcon)
        .Field("lbl_fps", &MainView::lbl_fps)
        .Field("m_BenefitRedDot", &MainView::m_BenefitRedDot)
        .Field("CloseBg", &MainView::CloseBg)
        .Field("btn_ExitDungeon", &MainView::btn_ExitDungeon)
        .Field("btn_Convene", &MainView::btn_Convene)
        .Field("btn_GuildExam", &MainView::btn_GuildExam)
        .Field("lblMapName", &MainView::lblMapName)
        .Field("lblHeroPos", &MainView::lblHeroPos)
        .Field("TopRightGO", &MainView::TopRightGO)
        .Field("SocalaGo", &MainView::SocalaGo)
        .Field("BottomRightGo", &MainView::BottomRightGo)
        .Field("BottomRightGo2", &MainView::BottomRightGo2)
        .Field("SecondSkillPart", &MainView::SecondSkillPart)
        .Field("SecondSkillPartMsg", &MainView::SecondSkillPartMsg)
        .Field("LeftQuestGO", &MainView::LeftQuestGO)
        .Field("GridHitNum", &MainView::GridHitNum)
        .Field("GBHitNum", &MainView::GBHitNum)
        .Field("m_TaskPanel", &MainView::m_TaskPanel)
        .Field("HideBtns", &MainView::HideBtns)
        .Field("m_sfxFullScreen", &MainView::m_sfxFullScreen)
        .Field("m_sfxAutofighting", &MainView::m_sfxAutofighting)
        .Field("m_quickUseObj", &MainView::m_quickUseObj)
        .Field("m_quickUseObj2", &MainView::m_quickUseObj2)
        .Field("m_ChangeSkillBtn", &MainView::m_ChangeSkillBtn)
        .Field("m_LevelRewardBtn", &MainView::m_LevelRewardBtn)
        .Field("m_PowerValue", &MainView::m_PowerValue)
        .Field("m_TimeNow", &MainView::m_TimeNow)
        .Field("m_btnUnfoldMenu", &MainView::m_btnUnfoldMenu)
        .Field("m_btnGrid", &MainView::m_btnGrid)
        .Field("m_btnSit", &MainView::m_btnSit)
        .Field("m_btnRide", &MainView::m_btnRide)
        .Field("m_btnVip", &MainView::m_btnVip)
        .Field("m_objGangHintRed", &MainView::m_objGangHintRed)
        .Field("m_tglRide", &MainView::m_tglRide)
        .Field("m_tglGuaji", &MainView::m_tglGuaji)
        .Field("m_tglSit", &MainView::m_tglSit)
        .Field("m_tglRun", &MainView::m_tglRun)
        .Field("m_fireBall", &MainView::m_fireBall)
        .Field("m_SoloCD", &MainView::m_SoloCD)
        .Field("m_killInfo", &MainView::m_killInfo)
        .Field("m_HitHintObj", &MainView::m_HitHintObj)
        .Field("m_AchievementTipsView", &MainView::m_AchievementTipsView)
        .Field("tableBtnListObj", &MainView::tableBtnListObj)
        .Field("OpratTopLeftGrid1", &MainView::OpratTopLeftGrid1)
        .Field("OpratTopLeftGrid2", &MainView::OpratTopLeftGrid2)
        .Field("OpratTopLeftGrid3", &MainView::OpratTopLeftGrid3)
        .Field("OpratTopLeftGroup", &MainView::OpratTopLeftGroup)
        .Field("OpratTopLeftBtn", &MainView::OpratTopLeftBtn)
        .Field("m_CtrlPart", &MainView::m_CtrlPart)
        .Field("Top", &MainView::Top)
        .Field("Bottom", &MainView::Bottom)
        .Field("Left", &MainView::Left)
        .Field("Right", &MainView::Right);
    // C++ has no single member pointer that reaches through a record to its field, so each nested
    // button names its record and its field separately. The text before the dot must match the
    // record passed as the third argument.
    NestedField(b, "m_ButtonSubQuest.m_tgQuestPanel", &MainView::m_ButtonSubQuest, &MainView::ButtonSubToggleQuest::m_tgQuestPanel);
    NestedField(b, "m_ButtonSubQuest.m_tgTeamPanel", &MainView::m_ButtonSubQuest, &MainView::ButtonSubToggleQuest::m_tgTeamPanel);
    NestedField(b, "m_ButtonGridMain.m_btnStore", &MainView::m_ButtonGridMain, &MainView::ButtonGridMain::m_btnStore);
    NestedField(b, "m_ButtonGridMain.m_btnRank", &MainView::m_ButtonGridMain, &MainView::ButtonGridMain::m_btnRank);
    NestedField(b, "m_ButtonGridMain.btn_GiftBag", &MainView::m_ButtonGridMain, &MainView::ButtonGridMain::btn_GiftBag);
    NestedField(b, "m_ButtonGridMain.btn_Wonderful", &MainView::m_ButtonGridMain, &MainView::ButtonGridMain::btn_Wonderful);
    NestedField(b, "m_ButtonGridMain.btn_ActivityAuction", &MainView::m_ButtonGridMain,
                &MainView::ButtonGridMain::btn_ActivityAuction);
    NestedField(b, "m_ButtonGridHide.m_btnHangUp", &MainView::m_ButtonGridHide, &MainView::ButtonGridHide::m_btnHangUp);
    NestedField(b, "m_ButtonGridHide.m_btnWander", &MainView::m_ButtonGridHide, &MainView::ButtonGridHide::m_btnWander);
    NestedField(b, "m_ButtonGridFunction.m_btnSetting", &MainView::m_ButtonGridFunction,
                &MainView::ButtonGridFunction::m_btnSetting);
    // Back to a plain Field call, since this member sits directly in the view.
    b.Field("pNpcBubbleForm", &MainView::pNpcBubbleForm);
}

} // namespace HudMain
