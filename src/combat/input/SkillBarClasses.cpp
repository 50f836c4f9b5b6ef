/*
 * Describes two component classes to the shared factory by tying strings to member pointers, so a
 * template's data can fill the members. No component is created here, so the registration has to
 * be in place before a template that names these classes is built.
 */
#include "combat/input/SkillBarClasses.h"

#include "combat/input/SkillGroupCtrl.h"
#include "combat/input/SkillGroupSlot.h"
#include "combat/skillbook/wupa_SkillView.h"
#include "platform/ComponentFactory.h"
#include "ui/UIItemGrid.h"
#include "ui/UiClassFields.h"

namespace SkillBarClasses {

void Register() {
    auto& factory = plaf::ComponentFactory::Instance();
    factory.Register<SkillGroupCtrl>("SkillGroupCtrl")
        .Field("mBaseSkill", &SkillGroupCtrl::mBaseSkill)
        .Field("mGrid", &SkillGroupCtrl::mGrid);
    // The builder is kept in a variable because ItemSlotFields adds the slot base's fields to the
    // same registration before the cell's own follow.
    auto b = factory.Register<SkillGroupSlot>("SkillGroupSlot");
    CodeShare::ItemSlotFields(b);
    // A clone keeps its template's owning view.
    b.Field("parent", &SkillGroupSlot::parent)
        .Field("mLblName", &SkillGroupSlot::mLblName)
        .Field("mIcon", &SkillGroupSlot::mIcon)
        .Field("equip", &SkillGroupSlot::equip)
        .Field("mGrey", &SkillGroupSlot::mGrey)
        .Field("spellType", &SkillGroupSlot::spellType)
        .Field("Cover", &SkillGroupSlot::Cover)
        .Field("mask", &SkillGroupSlot::mask);
}

} // namespace SkillBarClasses
