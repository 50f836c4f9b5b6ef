/*
 * Connects the combat-result windows to the rest of the game in two steps. RegisterClasses gives
 * the component factory the window, slot and helper classes with the fields that can be set by
 * name. Install then fills the hook slots, through which the message manager and the health
 * component reach those windows. The slot functions capture nothing and find their target when
 * called, so they hold no pointer to a window that may have closed.
 */
#include "combat/results/ResultWindows.h"

#include <algorithm>
#include <vector>

#include "app/GameStartHooks.h"
#include "combat/model/KillInfo.h"
#include "combat/model/SpellNameManager.h"
#include "combat/results/BattleTip.h"
#include "combat/results/BattleTipItemSlot.h"
#include "combat/results/BattleTipDataCodec.h"
#include "combat/results/BattleTipForm.h"
#include "combat/results/CombatLogMgr.h"
#include "combat/results/MultipleHitMgr.h"
#include "combat/results/ReliveCDView.h"
#include "combat/results/qir_ReliveForm.h"
#include "combat/results/wupa_ReliveOtherForm.h"
#include "platform/ComponentFactory.h"
#include "ui/MessageManager.h"
#include "ui/MessageManagerHooks.h"
#include "ui/UiClassFields.h"
#include "world/HealthHooks.h"

namespace ResultWindows {

namespace {

// The helper called before a class's own fields follows its kind: FormFields for windows,
// ItemSlotFields for list cells, AnimationFormFields for qir_ReliveForm. Classes without such a
// call register just the fields listed here. A member that is not listed keeps the value from its
// class until code sets it.
void RegisterClasses() {
    auto& factory = plaf::ComponentFactory::Instance();
    {
        auto b = factory.Register<BattleTipForm>("BattleTipForm");
        CodeShare::FormFields(b);
        b.Field("mTemplate", &BattleTipForm::mTemplate)
            .Field("m_integrationInterval", &BattleTipForm::m_integrationInterval)
            .Field("m_pushInterval", &BattleTipForm::m_pushInterval)
            // The style of each kind by its value; kinds beyond the list keep the default.
            .Property<std::vector<BattleTipData>>(
                "m_battleTipData",
                [](const BattleTipForm& f) { return std::vector<BattleTipData>(f.m_battleTipData.begin(), f.m_battleTipData.end()); },
                [](BattleTipForm& f, const std::vector<BattleTipData>& styles) {
                    // The check precedes the copy because the target array has a fixed 16 places,
                    // and a longer list would write past its end.
                    if (styles.size() > f.m_battleTipData.size()) plaf::fieldcodec::TypeError("at most one hit-number style per kind");
                    // Clears the old styles first, so a shorter list does not leave earlier values
                    // behind: with 5 styles, entries 0 to 4 are copied and 5 to 15 are back at the
                    // default.
                    f.m_battleTipData = {};
                    std::copy(styles.begin(), styles.end(), f.m_battleTipData.begin());
                });
    }
    {
        auto b = factory.Register<BattleTipItemSlot>("BattleTipItemSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("_sprite", &BattleTipItemSlot::_sprite);
    }
    factory.Register<BattleTip>("BattleTip")
        .Field("lblType", &BattleTip::lblType)
        .Field("lblNum", &BattleTip::lblNum)
        .Field("_center", &BattleTip::_center);
    {
        // The item list and the identifier map are not fields here: the view builds them itself in
        // OnOpen and AddTip.
        auto b = factory.Register<ReliveCDView>("ReliveCDView");
        CodeShare::FormFields(b);
        b.Field("mTemplate", &ReliveCDView::mTemplate).Field("lbltxt", &ReliveCDView::lbltxt);
    }
    // The owner is not registered; OnOpen sets it on the template and AddTip on each clone. An
    // item without it would not hide the caption at zero.
    factory.Register<ReliveCDItem>("ReliveCDItem").Field("lblNum", &ReliveCDItem::lblNum);
    factory.Register<KillInfo>("KillInfo")
        .Field("gbLeftBule", &KillInfo::gbLeftBule)
        .Field("gbLeftRed", &KillInfo::gbLeftRed)
        .Field("gbRightBule", &KillInfo::gbRightBule)
        .Field("gbRightRed", &KillInfo::gbRightRed)
        .Field("gbWhoKillInfo", &KillInfo::gbWhoKillInfo)
        .Field("animLeft", &KillInfo::animLeft)
        .Field("animRight", &KillInfo::animRight)
        .Field("gbKillInfo", &KillInfo::gbKillInfo)
        .Field("lblKillNum", &KillInfo::lblKillNum)
        .Field("lblDeathNum", &KillInfo::lblDeathNum)
        .Field("xLenth", &KillInfo::xLenth);
    factory.Register<SpellNameManager>("SpellNameManager")
        .Field("m_template", &SpellNameManager::m_template)
        .Field("fEndPositionX", &SpellNameManager::fEndPositionX)
        .Field("fEndPositionY", &SpellNameManager::fEndPositionY)
        .Field("fDuration", &SpellNameManager::fDuration)
        .Field("fEndSize", &SpellNameManager::fEndSize);
    {
        auto b = factory.Register<wupa_ReliveOtherForm>("wupa_ReliveOtherForm");
        CodeShare::FormFields(b);
        b.Field("mGrid", &wupa_ReliveOtherForm::mGrid);
    }
    {
        auto b = factory.Register<wupa_ReliveOtherSlot>("wupa_ReliveOtherSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("m_tips", &wupa_ReliveOtherSlot::m_tips)
            .Field("m_countdown", &wupa_ReliveOtherSlot::m_countdown)
            .Field("m_tips2", &wupa_ReliveOtherSlot::m_tips2)
            .Field("m_cost", &wupa_ReliveOtherSlot::m_cost)
            .Field("m_form", &wupa_ReliveOtherSlot::m_form);
    }
    // The owner is set by the counter when it is first enabled, so it is not a field here.
    factory.Register<MultipleHitNum>("MultipleHitNum").Field("lblNum", &MultipleHitNum::lblNum);
    // The start position, the two scale sizes and the fade-out time are not registered, so runs
    // use the values written in the class unless code changes them.
    factory.Register<MultipleHitMgr>("MultipleHitMgr")
        .Field("gbContent", &MultipleHitMgr::gbContent)
        .Field("lblNum", &MultipleHitMgr::lblNum)
        .Field("sprForeBg", &MultipleHitMgr::sprForeBg)
        .Field("mHitTemplate", &MultipleHitMgr::mHitTemplate)
        .Field("F_RESET_TIME", &MultipleHitMgr::F_RESET_TIME)
        .Field("F_ADD_INTERVAL_TIME", &MultipleHitMgr::F_ADD_INTERVAL_TIME)
        .Field("F_COMMON_SPEED", &MultipleHitMgr::F_COMMON_SPEED);
    {
        auto b = factory.Register<qir_ReliveForm>("qir_ReliveForm");
        CodeShare::AnimationFormFields(b);
        b.Field("m_killBy", &qir_ReliveForm::m_killBy)
            .Field("m_countdownToRelive", &qir_ReliveForm::m_countdownToRelive)
            .Field("m_autoCostToRelive", &qir_ReliveForm::m_autoCostToRelive)
            .Field("m_tgCostToRelive", &qir_ReliveForm::m_tgCostToRelive)
            .Field("m_situRevive", &qir_ReliveForm::m_situRevive)
            .Field("m_safeRevive", &qir_ReliveForm::m_safeRevive)
            .Field("m_acceptRevive", &qir_ReliveForm::m_acceptRevive)
            .Field("m_guildwarRevive", &qir_ReliveForm::m_guildwarRevive);
    }
}

} // namespace

// The class registrations go straight to the factory; only the slots go through `fills` and are
// emptied with it.
void Install(plaf::HookFills& fills) {
    RegisterClasses();
    // Installing makes no records yet: the pool gets its 50 when the slot is called. Each call
    // adds another 50, so it belongs to the start alone.
    fills.Fill(GameStartHooks::Get().InitCombatLogQueue, [] { CombatLogMgr::Instance().InitCombatLogQueue(); });
    MessageManagerHooks& hooks = MessageManagerHooks::Get();
    fills.Fill(hooks.AddBattleTips, [](CodeShare::Form& form, UnitController& uc, BattleTipType type,
                                       const std::string& des, bool isCritial) {
        // The slot passes the base window type, so the cast picks out the hit-number window; a tip
        // sent with any other form is ignored. The request is a temporary that lives until AddTips
        // returns.
        if (auto* tips = dynamic_cast<BattleTipForm*>(&form)) tips->AddTips(BattleTipForm::BattleTipsInfo(uc, type, des, isCritial));
    });
    fills.Fill(hooks.AddReliveTip, [](CodeShare::Form& form, const plaf::Vector3& pos, int32_t cd, bool isworld,
                                      const std::string& txt) {
        // Identifier 0 keeps the marker out of the identifier map. Each call therefore takes a
        // free item or a clone and never restarts a running one, and RemoveTip cannot reach it;
        // the marker ends by counting down.
        if (auto* view = dynamic_cast<ReliveCDView*>(&form)) view->AddTip(pos, cd, isworld, 0, txt);
    });
    fills.Fill(HealthHooks::Get().AddHint, [](uint32_t hits) {
        // The counter is a component that comes and goes, so it is looked up for each call; hits
        // that arrive while there is none are not counted.
        if (MultipleHitMgr* counter = MultipleHitMgr::Instance()) counter->AddHint(hits);
    });
    fills.Fill(HealthHooks::Get().PopBattleTip,
               [](UnitController& uc, BattleTipType type, const std::string& des, bool isCritial) {
                   // Tips from the health component go to the message manager, not straight to the
                   // window. The manager hands tips to the open form through the AddBattleTips
                   // slot filled above.
                   MessageManager::Instance().PopBattleTip(uc, type, des, isCritial);
               });
}

} // namespace ResultWindows
