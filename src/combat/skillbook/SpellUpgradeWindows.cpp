/*
 * Makes six component classes known to the platform's factory by name, and ties the name of each
 * listed field to a member pointer. Register does it in one pass on the shared factory; it creates
 * no component and reads no field. Classes built on a form or an item slot first take the field
 * set of that base from a CodeShare helper and then add their own.
 */
#include "combat/skillbook/SpellUpgradeWindows.h"

#include "combat/skillbook/ViewSkillIcon.h"
#include "combat/skillbook/skillscrollscr.h"
#include "combat/skillbook/yurk_AdditionSpellSlot.h"
#include "combat/skillbook/yurk_SpellUpgradeSlot.h"
#include "combat/skillbook/yurk_SpellUpgradeTemplate.h"
#include "combat/skillbook/yurk_SpellUpgradeView.h"
#include "platform/ComponentFactory.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemGrid.h"
#include "ui/UiClassFields.h"

namespace SpellUpgradeWindows {

// The names are plain strings, so the compiler checks the member pointers but not the spelling.
// Renaming a member only needs a new pointer here, while changing a string changes the name the
// factory knows.
void Register() {
    auto& factory = plaf::ComponentFactory::Instance();
    {
        auto b = factory.Register<yurk_SpellUpgradeView>("yurk_SpellUpgradeView");
        // The builder is held in b so that the helper and the chain below add to the same
        // registration.
        CodeShare::TableFormFields(b);
        b.Field("m_toggle", &yurk_SpellUpgradeView::m_toggle)
            .Field("m_spellGrid", &yurk_SpellUpgradeView::m_spellGrid)
            .Field("m_template", &yurk_SpellUpgradeView::m_template)
            .Field("m_arg", &yurk_SpellUpgradeView::m_arg)
            .Field("m_slot", &yurk_SpellUpgradeView::m_slot);
    }
    {
        auto b = factory.Register<yurk_SpellUpgradeSlot>("yurk_SpellUpgradeSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("m_icon", &yurk_SpellUpgradeSlot::m_icon)
            .Field("m_name", &yurk_SpellUpgradeSlot::m_name)
            .Field("m_level", &yurk_SpellUpgradeSlot::m_level)
            .Field("m_star", &yurk_SpellUpgradeSlot::m_star)
            .Field("m_quality", &yurk_SpellUpgradeSlot::m_quality)
            .Field("m_lbQuality", &yurk_SpellUpgradeSlot::m_lbQuality)
            .Field("m_lock", &yurk_SpellUpgradeSlot::m_lock)
            .Field("m_lockText", &yurk_SpellUpgradeSlot::m_lockText);
    }
    // No shared field set is added for this class, so the ten names below are all that is
    // registered.
    factory.Register<yurk_SpellUpgradeTemplate>("yurk_SpellUpgradeTemplate")
        .Field("m_spellName", &yurk_SpellUpgradeTemplate::m_spellName)
        .Field("m_spellCurEffect", &yurk_SpellUpgradeTemplate::m_spellCurEffect)
        .Field("m_spellNextEffect", &yurk_SpellUpgradeTemplate::m_spellNextEffect)
        .Field("m_slot", &yurk_SpellUpgradeTemplate::m_slot)
        .Field("m_needLevel", &yurk_SpellUpgradeTemplate::m_needLevel)
        .Field("m_needMoney", &yurk_SpellUpgradeTemplate::m_needMoney)
        .Field("m_notMax", &yurk_SpellUpgradeTemplate::m_notMax)
        .Field("m_max", &yurk_SpellUpgradeTemplate::m_max)
        .Field("m_star", &yurk_SpellUpgradeTemplate::m_star)
        .Field("m_spellSlot", &yurk_SpellUpgradeTemplate::m_spellSlot);
    {
        auto b = factory.Register<yurk_AdditionSpellSlot>("yurk_AdditionSpellSlot");
        CodeShare::ItemSlotFields(b);
        // This class has m_Icon where yurk_SpellUpgradeSlot has m_icon; the two strings differ in
        // case and can't be swapped.
        b.Field("m_Icon", &yurk_AdditionSpellSlot::m_Icon)
            .Field("m_Count", &yurk_AdditionSpellSlot::m_Count)
            .Field("m_name", &yurk_AdditionSpellSlot::m_name)
            .Field("m_Des", &yurk_AdditionSpellSlot::m_Des)
            .Field("m_Source", &yurk_AdditionSpellSlot::m_Source)
            .Field("m_CanGet", &yurk_AdditionSpellSlot::m_CanGet)
            .Field("m_leftUseCount", &yurk_AdditionSpellSlot::m_leftUseCount);
    }
    // The flags press, isdown and isRotate are also the running state of OnFrame, so a value set
    // through these fields is the state it starts from.
    factory.Register<skillscrollscr>("skillscrollscr")
        .Field("movetweenPosition", &skillscrollscr::movetweenPosition)
        .Field("moveControl", &skillscrollscr::moveControl)
        .Field("addrrss", &skillscrollscr::addrrss)
        .Field("press", &skillscrollscr::press)
        .Field("isdown", &skillscrollscr::isdown)
        .Field("isRotate", &skillscrollscr::isRotate)
        .Field("addressControl", &skillscrollscr::addressControl)
        .Field("gameObjects", &skillscrollscr::gameObjects);
    // Registered by name alone, as the class adds no fields.
    factory.Register<ViewSkillIcon>("ViewSkillIcon");
}

} // namespace SpellUpgradeWindows
