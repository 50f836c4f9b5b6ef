/*
 * Ties template class names and field names to C++ classes and their members. Register goes
 * through one block per class: it registers the class under a string, lets a helper add the fields
 * its base shares, then adds the fields listed for the class itself. The helper follows the kind
 * of class: PanelFields for side panels, TableFormFields for other windows, ItemSlotFields for
 * cells. The strings are the names that count at run time, so a member renamed in C++ must not
 * drag its string along.
 */
#include "features/activities/views/InstanceViewClasses.h"

#include "features/activities/views/ActivityCells.h"
#include "features/activities/views/CastleResultForms.h"
#include "features/activities/views/DemonSquareMainForm.h"
#include "features/activities/views/DemonSquareSettlementForm.h"
#include "features/activities/views/FakeDemonSquareForms.h"
#include "features/activities/views/FortressPanels.h"
#include "features/activities/views/GameCopyInfoView.h"
#include "features/activities/views/InstancePanelFields.h"
#include "features/activities/views/PhantomTempleMainView.h"
#include "features/activities/views/PhantomtempleSettlementForm.h"
#include "features/activities/views/SoulSquareCells.h"
#include "features/activities/views/SoulSquareMainForm.h"
#include "features/activities/views/SpiderHatachView.h"
#include "platform/ComponentFactory.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Widget.h"
#include "ui/UiClassFields.h"

namespace InstanceViewClasses {

// Each class has its own scope because the builder's type depends on the class: one `b` could not
// be assigned from the next registration. It also keeps a field from being added to the previous
// class's builder by mistake.
void Register() {
    // Bound by reference, so that the registrations land in the shared factory and not in a copy.
    auto& factory = plaf::ComponentFactory::Instance();
    {
        auto b = factory.Register<GameCopyInfoView>("GameCopyInfoView");
        // PanelFields calls TableFormFields itself before it adds the task and team objects and
        // the two tab toggles. Calling both here would add the form's fields twice.
        PanelFields(b);
        // The field type is left to deduction here, while PanelFields spells it out: the address
        // of an inherited member has the type of the class that declares it, InstancePanel, and
        // not of the registered class.
        b.Field("jindutiao", &GameCopyInfoView::jindutiao)
            .Field("infoLbl", &GameCopyInfoView::infoLbl)
            .Field("timeLbl", &GameCopyInfoView::timeLbl)
            .Field("lastTime", &GameCopyInfoView::lastTime);
    }
    {
        auto b = factory.Register<ImperialFortressForm>("ImperialFortressForm");
        PanelFields(b);
        // Each string repeats its member letter for letter, capitals included. The build checks
        // only the member: a typo in the string still compiles.
        b.Field("ResidueTime", &ImperialFortressForm::ResidueTime)
            .Field("Location", &ImperialFortressForm::Location)
            .Field("StateLbl", &ImperialFortressForm::StateLbl);
    }
    {
        auto b = factory.Register<AncientBattleFieldForm>("AncientBattleFieldForm");
        PanelFields(b);
        b.Field("timeCount", &AncientBattleFieldForm::timeCount).Field("label", &AncientBattleFieldForm::label);
    }
    {
        auto b = factory.Register<SpiderHatachView>("SpiderHatachView");
        PanelFields(b);
        // m_infoObj and m_teamObj are keys of their own, separate from the task and team that
        // PanelFields has already added.
        b.Field("m_curInfo", &SpiderHatachView::m_curInfo)
            .Field("m_leftTime", &SpiderHatachView::m_leftTime)
            .Field("m_infoObj", &SpiderHatachView::m_infoObj)
            .Field("m_teamObj", &SpiderHatachView::m_teamObj);
    }
    {
        auto b = factory.Register<DemonSquareMainForm>("DemonSquareMainForm");
        PanelFields(b);
        // lastTime and lastTimeT differ by one letter but are two members; take care to pair each
        // string with its own.
        b.Field("lastTime", &DemonSquareMainForm::lastTime)
            .Field("lastTimeT", &DemonSquareMainForm::lastTimeT)
            .Field("integralLbl", &DemonSquareMainForm::integralLbl)
            .Field("rankLbl", &DemonSquareMainForm::rankLbl);
    }
    {
        auto b = factory.Register<DemonSquareSettlementForm>("DemonSquareSettlementForm");
        // Only the form's shared fields: no task or team tab is bound for a result window.
        CodeShare::TableFormFields(b);
        b.Field("playerName", &DemonSquareSettlementForm::playerName)
            .Field("desLbl", &DemonSquareSettlementForm::desLbl)
            .Field("rankLbl", &DemonSquareSettlementForm::rankLbl)
            .Field("moneyLbl", &DemonSquareSettlementForm::moneyLbl)
            .Field("expLbl", &DemonSquareSettlementForm::expLbl)
            .Field("rankNum", &DemonSquareSettlementForm::rankNum)
            .Field("playerInfoGrid", &DemonSquareSettlementForm::playerInfoGrid);
    }
    {
        auto b = factory.Register<DemonSquareSettlementSlot>("DemonSquareSettlementSlot");
        // A cell takes the item slot's shared fields in place of a form's.
        CodeShare::ItemSlotFields(b);
        // The same five keys stand in the form's block above. They do not clash, since each block
        // adds them to the builder of its own class.
        b.Field("rankLbl", &DemonSquareSettlementSlot::rankLbl)
            .Field("moneyLbl", &DemonSquareSettlementSlot::moneyLbl)
            .Field("expLbl", &DemonSquareSettlementSlot::expLbl)
            .Field("playerName", &DemonSquareSettlementSlot::playerName)
            .Field("rankNum", &DemonSquareSettlementSlot::rankNum);
    }
    {
        auto b = factory.Register<BloodyCastleSettlementForm>("BloodyCastleSettlementForm");
        CodeShare::TableFormFields(b);
        b.Field("desLbl", &BloodyCastleSettlementForm::desLbl)
            .Field("expLbl", &BloodyCastleSettlementForm::expLbl)
            .Field("integralLbl", &BloodyCastleSettlementForm::integralLbl);
    }
    {
        auto b = factory.Register<RedFortressSettlementForm>("RedFortressSettlementForm");
        CodeShare::TableFormFields(b);
        // KillPlayerLbl, KillMonsterLbl and ExpLbl start with a capital, unlike the expLbl of the
        // window before. A line copied between these blocks needs both its string and its member
        // adapted.
        b.Field("desLbl", &RedFortressSettlementForm::desLbl)
            .Field("moneyLbl", &RedFortressSettlementForm::moneyLbl)
            .Field("KillPlayerLbl", &RedFortressSettlementForm::KillPlayerLbl)
            .Field("KillMonsterLbl", &RedFortressSettlementForm::KillMonsterLbl)
            .Field("ExpLbl", &RedFortressSettlementForm::ExpLbl);
    }
    {
        auto b = factory.Register<PhantomTempleMainView>("PhantomTempleMainView");
        PanelFields(b);
        // Nothing but the pairing in these two lines keeps the red and the blue score apart.
        b.Field("teamScoreRedLbl", &PhantomTempleMainView::teamScoreRedLbl)
            .Field("teamScoreBlueLbl", &PhantomTempleMainView::teamScoreBlueLbl)
            .Field("killNumLbl", &PhantomTempleMainView::killNumLbl)
            .Field("spellPointLbl", &PhantomTempleMainView::spellPointLbl)
            .Field("timeLbl", &PhantomTempleMainView::timeLbl)
            .Field("lastTime", &PhantomTempleMainView::lastTime)
            .Field("skillGrid", &PhantomTempleMainView::skillGrid);
    }
    {
        auto b = factory.Register<PhantomTempleSkillItemSlot>("PhantomTempleSkillItemSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("mIcon", &PhantomTempleSkillItemSlot::mIcon).Field("spellPoint", &PhantomTempleSkillItemSlot::spellPoint);
    }
    {
        // Written with a small t in "temple", unlike PhantomTempleMainView and its skill cell; the
        // string follows the class's own spelling.
        auto b = factory.Register<PhantomtempleSettlementForm>("PhantomtempleSettlementForm");
        CodeShare::TableFormFields(b);
        b.Field("desLbl", &PhantomtempleSettlementForm::desLbl)
            .Field("expLbl", &PhantomtempleSettlementForm::expLbl)
            .Field("itemGrid", &PhantomtempleSettlementForm::itemGrid);
    }
    {
        auto b = factory.Register<SoulSquareMainForm>("SoulSquareMainForm");
        PanelFields(b);
        // m_stageToggle and m_groupListToggle come on top of the inherited m_toggle and
        // m_teamToggle, so this panel has all four keys.
        b.Field("hpOne", &SoulSquareMainForm::hpOne)
            .Field("hpTwo", &SoulSquareMainForm::hpTwo)
            .Field("hpThree", &SoulSquareMainForm::hpThree)
            .Field("bossGrid", &SoulSquareMainForm::bossGrid)
            .Field("teamGrid", &SoulSquareMainForm::teamGrid)
            .Field("teamSwitch", &SoulSquareMainForm::teamSwitch)
            .Field("mainTeamObj", &SoulSquareMainForm::mainTeamObj)
            .Field("stateOne", &SoulSquareMainForm::stateOne)
            .Field("m_stageToggle", &SoulSquareMainForm::m_stageToggle)
            .Field("m_groupListToggle", &SoulSquareMainForm::m_groupListToggle)
            .Field("lastTime", &SoulSquareMainForm::lastTime)
            .Field("qhTimelbl", &SoulSquareMainForm::qhTimelbl);
    }
    {
        auto b = factory.Register<SoulSquareFriendSlot>("SoulSquareFriendSlot");
        CodeShare::ItemSlotFields(b);
        // itemIndx here and teamIndx in the next cell lack the e in string and member alike;
        // correcting only one side would part them.
        b.Field("nameLbl", &SoulSquareFriendSlot::nameLbl)
            .Field("hpSlider", &SoulSquareFriendSlot::hpSlider)
            .Field("itemIndx", &SoulSquareFriendSlot::itemIndx)
            .Field("mpSlider", &SoulSquareFriendSlot::mpSlider)
            .Field("isDeath", &SoulSquareFriendSlot::isDeath);
    }
    {
        auto b = factory.Register<SoulSquareTeamSlot>("SoulSquareTeamSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("teamIndx", &SoulSquareTeamSlot::teamIndx);
    }
    {
        // The class name starts with a small letter, and so does its key.
        auto b = factory.Register<bossSlot>("bossSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("hpSlider", &bossSlot::hpSlider).Field("live", &bossSlot::live).Field("death", &bossSlot::death);
    }
    {
        auto b = factory.Register<WorldQuestionAwardSlot>("WorldQuestionAwardSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("lblName", &WorldQuestionAwardSlot::lblName)
            .Field("lblNum", &WorldQuestionAwardSlot::lblNum)
            .Field("spIcon", &WorldQuestionAwardSlot::spIcon)
            .Field("goGet", &WorldQuestionAwardSlot::goGet);
    }
    {
        auto b = factory.Register<SoulSquareWindow>("SoulSquareWindow");
        CodeShare::TableFormFields(b);
        b.Field("tips", &SoulSquareWindow::tips).Field("expLbl", &SoulSquareWindow::expLbl);
    }
    {
        auto b = factory.Register<JoinFakeDemonWindow>("JoinFakeDemonWindow");
        // Nothing is added after the shared form fields, but the class still needs its block: this
        // is what ties its name to the C++ type.
        CodeShare::TableFormFields(b);
    }
    {
        auto b = factory.Register<FalseDemonSquareWindow>("FalseDemonSquareWindow");
        // Called a window, yet it takes the panel fields, tabs included. The helper cannot be
        // chosen by the name: SoulSquareWindow and JoinFakeDemonWindow take the form's fields
        // only.
        PanelFields(b);
        b.Field("num", &FalseDemonSquareWindow::num).Field("exp", &FalseDemonSquareWindow::exp);
    }
    {
        auto b = factory.Register<FakeDemonFinishWindow>("FakeDemonFinishWindow");
        CodeShare::TableFormFields(b);
        b.Field("exLbl", &FakeDemonFinishWindow::exLbl);
    }
}

} // namespace InstanceViewClasses
