/*
 * Binds the guide and banner classes to names in the component factory, and their widget members
 * to field names. Register gives a builder for a class, a helper adds the fields of its base where
 * one is used, and the Field calls add the class's own. The strings repeat the C++ names by hand,
 * so the compiler checks the member pointers but not the names.
 */
#include "hud/guides/GuideClasses.h"

#include "hud/guides/AllSeeResultTip.h"
#include "hud/guides/AwardWindowSprite.h"
#include "hud/guides/PromotePanel.h"
#include "hud/guides/TutorialComponent.h"
#include "hud/guides/tazo_ShowFunction.h"
#include "hud/guides/tazo_ShowFunctionUnlock.h"
#include "hud/guides/wupa_ShowFunctionUnlock.h"
#include "hud/guides/wupa_CombatGuideView.h"
#include "hud/guides/wupa_Guider.h"
#include "hud/guides/zov_WeakGuide.h"
#include "platform/ComponentFactory.h"
#include "ui/UiClassFields.h"

namespace HudGuides {

namespace {
// Binds what the two tazo shows have in common. It calls AnimationFormFields itself, so a block
// that uses it must not call that helper as well, or the same fields would be bound twice. The two
// holders are inherited members, so &T::gbStartSfx has the type of a pointer to a member of the
// base, and Field has to accept that for a Builder of T.
template <class T> void ShowFields(plaf::ComponentFactory::Builder<T>& b) {
    CodeShare::AnimationFormFields(b);
    b.Field("gbStartSfx", &T::gbStartSfx).Field("gbIdleSfx", &T::gbIdleSfx);
}
} // namespace

// A new guide class needs its include above and an entry here. A member that is left out still
// compiles, but the factory then has no name for it.
void RegisterClasses() {
    auto& factory = plaf::ComponentFactory::Instance();
    factory.Register<TutorialComponent>("TutorialComponent");
    {
        // The builder gets a name so that the helper and the Field calls fill the same one; the
        // braces let the next block reuse b for another Builder type.
        auto b = factory.Register<AwardWindowSprite>("AwardWindowSprite");
        CodeShare::FormFields(b);
        // RolAwardlist and itemlist stay unbound, since SetupArg and SetAwardGrid fill them at run
        // time.
        b.Field("AwardGrid", &AwardWindowSprite::AwardGrid);
    }
    // _tween has no entry because FindTween looks it up on the banner's own object, and _ShowTime
    // comes with Initialize.
    factory.Register<AllSeeResultTip>("AllSeeResultTip")
        .Field("_killNum", &AllSeeResultTip::_killNum)
        .Field("_killerName", &AllSeeResultTip::_killerName)
        .Field("_killedName", &AllSeeResultTip::_killedName);
    factory.Register<PromotePanel>("PromotePanel")
        .Field("gbPromoteBtn", &PromotePanel::gbPromoteBtn)
        .Field("gbRedPoint", &PromotePanel::gbRedPoint)
        .Field("gbContent", &PromotePanel::gbContent)
        .Field("gridMethodList", &PromotePanel::gridMethodList)
        .Field("sprBg", &PromotePanel::sprBg);
    {
        auto b = factory.Register<yurk_PromoteItemSlot>("yurk_PromoteItemSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("sprIcon", &yurk_PromoteItemSlot::sprIcon)
            .Field("lblName", &yurk_PromoteItemSlot::lblName)
            .Field("gbRedDot", &yurk_PromoteItemSlot::gbRedDot);
    }
    {
        auto b = factory.Register<wupa_Guider>("wupa_Guider");
        CodeShare::FormFields(b);
        b.Field("m_gbContent", &wupa_Guider::m_gbContent)
            .Field("m_ClickArea", &wupa_Guider::m_ClickArea)
            .Field("m_sfxShowArea", &wupa_Guider::m_sfxShowArea)
            .Field("m_gbClickAreaSfx", &wupa_Guider::m_gbClickAreaSfx)
            .Field("mBoxAllCollider", &wupa_Guider::mBoxAllCollider)
            .Field("m_bgPanel", &wupa_Guider::m_bgPanel)
            .Field("m_gbClickObj", &wupa_Guider::m_gbClickObj)
            .Field("m_gbZoomObj", &wupa_Guider::m_gbZoomObj)
            .Field("m_gbTalkObj", &wupa_Guider::m_gbTalkObj)
            .Field("m_gbArrowObj", &wupa_Guider::m_gbArrowObj)
            .Field("mUIModel", &wupa_Guider::mUIModel)
            .Field("m_TLContent", &wupa_Guider::m_TLContent)
            .Field("m_TRContent", &wupa_Guider::m_TRContent)
            .Field("m_BLContent", &wupa_Guider::m_BLContent)
            .Field("m_BRContent", &wupa_Guider::m_BRContent)
            .Field("m_LTContent", &wupa_Guider::m_LTContent)
            .Field("m_LBContent", &wupa_Guider::m_LBContent)
            .Field("m_RTContent", &wupa_Guider::m_RTContent)
            .Field("m_RBContent", &wupa_Guider::m_RBContent);
    }
    {
        auto b = factory.Register<wupa_CombatGuideView>("wupa_CombatGuideView");
        CodeShare::FormFields(b);
        b.Field("m_go", &wupa_CombatGuideView::m_go)
            .Field("m_msg", &wupa_CombatGuideView::m_msg)
            .Field("m_bg", &wupa_CombatGuideView::m_bg);
    }
    {
        auto b = factory.Register<zov_WeakGuide>("zov_WeakGuide");
        // The names below are those of wupa_Guider without mBoxAllCollider, m_gbZoomObj and
        // mUIModel. The two lists are separate, so renaming a shared field means changing both.
        CodeShare::TableFormFields(b);
        b.Field("m_gbContent", &zov_WeakGuide::m_gbContent)
            .Field("m_ClickArea", &zov_WeakGuide::m_ClickArea)
            .Field("m_sfxShowArea", &zov_WeakGuide::m_sfxShowArea)
            .Field("m_gbClickAreaSfx", &zov_WeakGuide::m_gbClickAreaSfx)
            .Field("m_bgPanel", &zov_WeakGuide::m_bgPanel)
            .Field("m_gbClickObj", &zov_WeakGuide::m_gbClickObj)
            .Field("m_gbTalkObj", &zov_WeakGuide::m_gbTalkObj)
            .Field("m_gbArrowObj", &zov_WeakGuide::m_gbArrowObj)
            .Field("m_TLContent", &zov_WeakGuide::m_TLContent)
            .Field("m_TRContent", &zov_WeakGuide::m_TRContent)
            .Field("m_BLContent", &zov_WeakGuide::m_BLContent)
            .Field("m_BRContent", &zov_WeakGuide::m_BRContent)
            .Field("m_LTContent", &zov_WeakGuide::m_LTContent)
            .Field("m_LBContent", &zov_WeakGuide::m_LBContent)
            .Field("m_RTContent", &zov_WeakGuide::m_RTContent)
            .Field("m_RBContent", &zov_WeakGuide::m_RBContent);
    }
    {
        auto b = factory.Register<tazo_ShowFunctionUnlock>("tazo_ShowFunctionUnlock");
        // The function id and the show type get no entry, because SetupArg reads them from the
        // window arguments.
        ShowFields(b);
        b.Field("pContent", &tazo_ShowFunctionUnlock::pContent)
            .Field("lblName", &tazo_ShowFunctionUnlock::lblName)
            .Field("functionName", &tazo_ShowFunctionUnlock::functionName)
            .Field("gbInfoRoot1", &tazo_ShowFunctionUnlock::gbInfoRoot1)
            .Field("gbInfoRoot2", &tazo_ShowFunctionUnlock::gbInfoRoot2);
    }
    {
        auto b = factory.Register<tazo_ShowFunction>("tazo_ShowFunction");
        ShowFields(b);
        b.Field("functionlock", &tazo_ShowFunction::functionlock)
            .Field("mUITexture", &tazo_ShowFunction::mUITexture)
            .Field("functionName", &tazo_ShowFunction::functionName)
            .Field("mUIModel", &tazo_ShowFunction::mUIModel)
            .Field("m_label", &tazo_ShowFunction::m_label);
    }
    {
        using W = wupa_ShowFunctionUnlock;
        auto b = factory.Register<W>("wupa_ShowFunctionUnlock");
        // This show doesn't go through ShowFields, so gbStartSfx and gbIdleSfx are not bound for
        // it.
        CodeShare::AnimationFormFields(b);
        b.Field("UnLockIcon", &W::UnLockIcon)
            .Field("ConfimBtn", &W::ConfimBtn)
            .Field("FunctionName", &W::FunctionName)
            .Field("FunctionDes", &W::FunctionDes)
            .Field("hint", &W::hint)
            .Field("m_VfxEffect", &W::m_VfxEffect)
            .Field("m_btn", &W::m_btn)
            .Field("m_leftEdge", &W::m_leftEdge)
            .Field("m_rightEdge", &W::m_rightEdge)
            .Field("m_leftCloud", &W::m_leftCloud)
            .Field("m_rightCould", &W::m_rightCould);
    }
}

} // namespace HudGuides
