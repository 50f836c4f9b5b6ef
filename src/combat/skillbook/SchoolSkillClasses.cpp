/*
 * Tells the component factory which classes exist under which names and which members can be
 * filled by field name. Register fetches the shared factory and hands it to two helpers, one for
 * the school-skill window and its cells, one for the unlock shows. Each entry first adds the
 * fields of its base kind through a CodeShare helper, then its own.
 */
#include "combat/skillbook/SchoolSkillClasses.h"

#include "combat/skillbook/SchoolSkillRows.h"
#include "combat/skillbook/tazo_SkillUnlock.h"
#include "combat/skillbook/tazo_SkillUnlockView.h"
#include "combat/skillbook/wupa_jianghuSkillMain.h"
#include "combat/skillbook/wupa_schoolSkillItemSlot.h"
#include "combat/skillbook/yurk_SkillUnlockView.h"
#include "platform/ComponentFactory.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemGrid.h"
#include "ui/UiClassFields.h"

namespace SchoolSkillClasses {

namespace {

// Adds the form fields plus the seven that tazo_SkillUnlockView and tazo_SkillUnlock both have. It
// works by member name, so any T must offer all of them accessibly; a missing one fails at compile
// time.
template <class T> void ShowFields(plaf::ComponentFactory::Builder<T>& b) {
    CodeShare::FormFields(b);
    // The compiler checks the member pointer but not the string, so a misspelt field name still
    // builds. Renaming a member does not change the name registered here.
    b.Field("gbStartSfx", &T::gbStartSfx)
        .Field("gbIdleSfx", &T::gbIdleSfx)
        .Field("sprIcon", &T::sprIcon)
        .Field("Sprbg", &T::Sprbg)
        .Field("lblDesc", &T::lblDesc)
        .Field("playerRT", &T::playerRT)
        .Field("F_MOVE_SKILL_TIME", &T::F_MOVE_SKILL_TIME);
}

void RegisterSchoolSkill(plaf::ComponentFactory& factory) {
    {
        // Each class has its own block, so the builder b ends before the next class is registered
        // and the name can be used again.
        auto b = factory.Register<wupa_jianghuSkillMain>("wupa_jianghuSkillMain");
        // The base helper has to suit the class: table form fields for this window, item slot or
        // item grid fields for the cells below.
        CodeShare::TableFormFields(b);
        b.Field("tJueJi", &wupa_jianghuSkillMain::tJueJi)
            .Field("tGuanTong", &wupa_jianghuSkillMain::tGuanTong)
            .Field("goJueJiView", &wupa_jianghuSkillMain::goJueJiView)
            .Field("goGuanTongView", &wupa_jianghuSkillMain::goGuanTongView);
    }
    {
        auto b = factory.Register<wupa_schoolSkillItemSlot>("wupa_schoolSkillItemSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("m_Icon", &wupa_schoolSkillItemSlot::m_Icon)
            .Field("m_name", &wupa_schoolSkillItemSlot::m_name)
            .Field("m_Level", &wupa_schoolSkillItemSlot::m_Level)
            .Field("m_unlockLevel", &wupa_schoolSkillItemSlot::m_unlockLevel)
            .Field("m_type", &wupa_schoolSkillItemSlot::m_type)
            .Field("m_objSecret", &wupa_schoolSkillItemSlot::m_objSecret)
            .Field("m_objReadyToAdd", &wupa_schoolSkillItemSlot::m_objReadyToAdd)
            .Field("m_alreadyEquip", &wupa_schoolSkillItemSlot::m_alreadyEquip);
    }
    {
        auto b = factory.Register<zov_SkillCategoryItemSlot>("zov_SkillCategoryItemSlot");
        CodeShare::TableItemGridFields(b);
        b.Field("m_SkillSubName", &zov_SkillCategoryItemSlot::m_SkillSubName)
            .Field("m_SkillSubNameBg", &zov_SkillCategoryItemSlot::m_SkillSubNameBg);
    }
    {
        auto b = factory.Register<wupa_skillLevelupDescItemSlot>("wupa_skillLevelupDescItemSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("m_AttrName", &wupa_skillLevelupDescItemSlot::m_AttrName)
            .Field("m_CurAttrNum", &wupa_skillLevelupDescItemSlot::m_CurAttrNum)
            .Field("m_NextAttrNum", &wupa_skillLevelupDescItemSlot::m_NextAttrNum);
    }
}

void RegisterUnlockShows(plaf::ComponentFactory& factory) {
    {
        auto b = factory.Register<tazo_SkillUnlockView>("tazo_SkillUnlockView");
        ShowFields(b);
        // pContent is registered for this class alone; the other user of ShowFields adds just
        // mStartAnim.
        b.Field("mStartAnim", &tazo_SkillUnlockView::mStartAnim).Field("pContent", &tazo_SkillUnlockView::pContent);
    }
    {
        auto b = factory.Register<tazo_SkillUnlock>("tazo_SkillUnlock");
        ShowFields(b);
        b.Field("mStartAnim", &tazo_SkillUnlock::mStartAnim);
    }
    {
        auto b = factory.Register<yurk_SkillUnlockView>("yurk_SkillUnlockView");
        // Uses the plain form fields instead of ShowFields, because this show registers a
        // different set. Of the seven shared names it has F_MOVE_SKILL_TIME, which is therefore
        // listed by hand.
        CodeShare::FormFields(b);
        b.Field("mGrid", &yurk_SkillUnlockView::mGrid)
            .Field("sprSkillIcons", &yurk_SkillUnlockView::sprSkillIcons)
            .Field("widBack", &yurk_SkillUnlockView::widBack)
            .Field("F_WAIT_SHOW_TIME", &yurk_SkillUnlockView::F_WAIT_SHOW_TIME)
            .Field("F_MOVE_SKILL_TIME", &yurk_SkillUnlockView::F_MOVE_SKILL_TIME);
    }
}

} // namespace

void Register() {
    auto& factory = plaf::ComponentFactory::Instance();
    RegisterSchoolSkill(factory);
    RegisterUnlockShows(factory);
}

} // namespace SchoolSkillClasses
