/*
 * Registers the hub and both wing views with the component factory under their class names, and
 * binds the template's field names to C++ members. The two views declare no template fields of
 * their own, so one shared template function binds the inherited ones for both.
 */
#include "features/growth/wings/WingClasses.h"

#include "features/growth/wings/RoleWingForgeForm.h"
#include "features/growth/wings/WingAppendView.h"
#include "features/growth/wings/WingIntensifyView.h"
#include "platform/ComponentFactory.h"
#include "platform/GameObject.h"
#include "platform/ui/Widget.h"
#include "ui/UiClassFields.h"

namespace WingClasses {

namespace {

// Each string repeats its member's spelling, needMoenyIcon included. The strings are not tied to
// the members by the compiler, so renaming a member leaves its string as it was.
template <class V> void ViewFields(plaf::ComponentFactory::Builder<V>& b) {
    CodeShare::TableFormFields(b);
    b.Field("equipItemGrid", &V::equipItemGrid)
        .Field("currItemSlot", &V::currItemSlot)
        .Field("nextItemSlot", &V::nextItemSlot)
        .Field("consumeTemp", &V::consumeTemp)
        .Field("ruleDes", &V::ruleDes)
        .Field("needItemGrid", &V::needItemGrid)
        .Field("successRateLbl", &V::successRateLbl)
        .Field("needMoenyIcon", &V::needMoenyIcon)
        .Field("needMoneyLbl", &V::needMoneyLbl)
        .Field("sfxGo", &V::sfxGo)
        .Field("forgingEquLbl", &V::forgingEquLbl)
        .Field("maxPage", &V::maxPage);
}

} // namespace

void Register() {
    plaf::ComponentFactory& factory = plaf::ComponentFactory::Instance();
    {
        // The hub adds no template fields to those of a table form.
        auto b = factory.Register<RoleWingForgeForm>("RoleWingForgeForm");
        CodeShare::TableFormFields(b);
    }
    {
        auto b = factory.Register<WingIntensifyView>("WingIntensifyView");
        ViewFields(b);
    }
    {
        auto b = factory.Register<WingAppendView>("WingAppendView");
        ViewFields(b);
    }
}

} // namespace WingClasses
