/*
 * Connects the hang-up windows to the template system and to the settings window. Registration
 * pairs each template key with the member that receives the value, for the windows and for the
 * cells inside their grids. The hooks then forward the settings window's questions to the single
 * hang-up manager, which holds the answers. Install does both, classes first.
 */
#include "control/hangup/HangupFills.h"

#include <functional>
#include <string>

#include "control/hangup/AutoCombatSettingForm.h"
#include "control/hangup/AutoCombatSkillWindow.h"
#include "control/hangup/AutoSkillSlot.h"
#include "control/hangup/OffLineOnHookMgr.h"
#include "control/hangup/OffLineOnHookPointSlot.h"
#include "control/hangup/OffLineOnHookView.h"
#include "frontend/FrontendHooks.h"
#include "platform/ComponentFactory.h"
#include "ui/UiClassFields.h"

namespace HangupFills {

namespace {

using Form = AutoCombatSettingForm;
using Row = GameSettingWithSliderAndToggle;

// The three template parts of a slider row, as "<row>.m_sdrSetting" and so on.
void SliderRowFields(plaf::ComponentFactory::Builder<Form>& b, const std::string& name, Row Form::*row) {
    // These parts sit one level down, inside a row member, so a plain member pointer of the form
    // cannot reach them. The getter and setter go through the row pointer instead, which is
    // captured by value and so stays valid after this function returns. For the HP row the key
    // becomes "m_HpSetting.m_sdrSetting".
    b.Property<plaf::Ref<plaf::Slider>>(
        name + ".m_sdrSetting", [row](const Form& f) { return (f.*row).m_sdrSetting; },
        [row](Form& f, plaf::Ref<plaf::Slider> v) { (f.*row).m_sdrSetting = v; });
    b.Property<plaf::Ref<plaf::Label>>(
        name + ".m_lblSetting", [row](const Form& f) { return (f.*row).m_lblSetting; },
        [row](Form& f, plaf::Ref<plaf::Label> v) { (f.*row).m_lblSetting = v; });
    b.Property<plaf::Ref<plaf::Toggle>>(
        name + ".m_Toggle", [row](const Form& f) { return (f.*row).m_Toggle; },
        [row](Form& f, plaf::Ref<plaf::Toggle> v) { (f.*row).m_Toggle = v; });
    // The step is a plain number and not a reference to a control, so it is registered with its
    // own value type.
    b.Property<int32_t>(
        name + ".m_sliderStep", [row](const Form& f) { return (f.*row).m_sliderStep; },
        [row](Form& f, int32_t v) { (f.*row).m_sliderStep = v; });
}

void RegisterClasses() {
    auto& factory = plaf::ComponentFactory::Instance();
    {
        // Each class gets its own block, which keeps the builder name b local and ends one builder
        // before the next begins.
        auto b = factory.Register<Form>("AutoCombatSettingForm");
        // The fields inherited from the table form are added by this shared helper; the chain
        // below lists only the form's own members.
        CodeShare::TableFormFields(b);
        SliderRowFields(b, "m_HpSetting", &Form::m_HpSetting);
        SliderRowFields(b, "m_MpSetting", &Form::m_MpSetting);
        // The key strings are separate from the member names as far as the compiler is concerned.
        // Renaming a member leaves its key unchanged, and a key altered here no longer matches
        // templates that use the old one.
        b.Field("m_autoFix", &Form::m_autoFix)
            .Field("m_limitCombatDistance", &Form::m_limitCombatDistance)
            .Field("m_curCombatDis", &Form::m_curCombatDis)
            .Field("m_curCombatDisLbl", &Form::m_curCombatDisLbl)
            .Field("m_pickupEverything", &Form::m_pickupEverything)
            .Field("m_assignItem", &Form::m_assignItem)
            .Field("m_autoGem", &Form::m_autoGem)
            .Field("m_pickupFashionItem", &Form::m_pickupFashionItem)
            .Field("m_pickupMoney", &Form::m_pickupMoney)
            .Field("m_autoSpEquipment", &Form::m_autoSpEquipment)
            .Field("m_pickupOtherItem", &Form::m_pickupOtherItem)
            .Field("m_pickupMaterial", &Form::m_pickupMaterial)
            .Field("m_skillGrid", &Form::m_skillGrid)
            .Field("m_addSkillGrid", &Form::m_addSkillGrid)
            .Field("m_addSkillVie", &Form::m_addSkillVie)
            .Field("m_closeAutoSkill", &Form::m_closeAutoSkill)
            .Field("m_leftTime", &Form::m_leftTime)
            .Field("m_addTimeWindow", &Form::m_addTimeWindow)
            .Field("m_addTimeItemGrid", &Form::m_addTimeItemGrid)
            .Field("m_OffLineOnHookGrid", &Form::m_OffLineOnHookGrid);
    }
    {
        auto b = factory.Register<AutoCombatSkillWindow>("AutoCombatSkillWindow");
        CodeShare::TableFormFields(b);
        // Only the controls are registered. The chosen ids, the slot records and the current
        // candidate are filled by the window's own code while it runs.
        b.Field("skillGrid", &AutoCombatSkillWindow::skillGrid)
            .Field("switchGrid", &AutoCombatSkillWindow::switchGrid)
            .Field("mlblName", &AutoCombatSkillWindow::mlblName)
            .Field("mlblDes3", &AutoCombatSkillWindow::mlblDes3);
    }
    {
        auto b = factory.Register<AutoSkillSlot>("AutoSkillSlot");
        // Cells derive from the item slot and not from a form, so they take the slot helper for
        // their inherited fields.
        CodeShare::ItemSlotFields(b);
        b.Field("m_skillIcon", &AutoSkillSlot::m_skillIcon)
            .Field("m_skillName", &AutoSkillSlot::m_skillName)
            .Field("m_skillDes", &AutoSkillSlot::m_skillDes)
            .Field("m_skillAdd", &AutoSkillSlot::m_skillAdd);
    }
    {
        auto b = factory.Register<OffLineOnHookPointSlot>("OffLineOnHookPointSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("parent", &OffLineOnHookPointSlot::parent)
            .Field("mapName", &OffLineOnHookPointSlot::mapName)
            .Field("selectObj", &OffLineOnHookPointSlot::selectObj);
    }
    {
        auto b = factory.Register<OffLineOnHookView>("OffLineOnHookView");
        // This view uses the plain form helper, unlike the two table forms above.
        CodeShare::FormFields(b);
        b.Field("falseViewObj", &OffLineOnHookView::falseViewObj)
            .Field("trueViewObj", &OffLineOnHookView::trueViewObj)
            .Field("hintLab", &OffLineOnHookView::hintLab)
            .Field("timeLab", &OffLineOnHookView::timeLab)
            .Field("expLab", &OffLineOnHookView::expLab)
            .Field("coinLab", &OffLineOnHookView::coinLab)
            .Field("hpBottleLab", &OffLineOnHookView::hpBottleLab)
            .Field("mpBottleLab", &OffLineOnHookView::mpBottleLab)
            .Field("titleLab", &OffLineOnHookView::titleLab);
    }
}

} // namespace

void Install(plaf::HookFills& fills) {
    RegisterClasses();
    FrontendHooks& frontend = FrontendHooks::Get();
    // The callback is passed on by move and runs once the manager has taken in the server's reply,
    // so it can read the new time through the next hook.
    fills.Fill(frontend.SendOnHookInfo, [](std::function<void()> done) {
        OffLineOnHookMgr::Instance().SendOnHookInfo(std::move(done));
    });
    // The manager is asked at each call, not once at installation. The text reflects the last
    // reply received and reads 00:00:00 while the stored time is 0.
    fills.Fill(frontend.OnHookSurplusTime, [] { return OffLineOnHookMgr::Instance().GetSurplusTime(); });
    // This is the id last recorded by SendSwitchMap, the same one a start request carries.
    fills.Fill(frontend.OnHookMapId, [] { return OffLineOnHookMgr::Instance().onHookMapId; });
}

} // namespace HangupFills
