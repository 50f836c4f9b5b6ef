#include "hotfix/PachuClasses.h"

#include "hotfix/AddAsPachuNewScript.h"
#include "hotfix/CanAddPachuCells.h"
#include "hotfix/CanAddPachuWindows.h"
#include "platform/ComponentFactory.h"
#include "ui/UiClassFields.h"

namespace Pachu::Extender {

void RegisterPachuClasses() {
    auto& factory = plaf::ComponentFactory::Instance();
    {
        auto b = factory.Register<CanAddPachu_Form>("CanAddPachu_Form");
        CodeShare::FormFields(b);
    }
    {
        auto b = factory.Register<CanAddPachu_AnimationForm>("CanAddPachu_AnimationForm");
        CodeShare::AnimationFormFields(b);
    }
    {
        auto b = factory.Register<CanAddPachu_TableForm>("CanAddPachu_TableForm");
        CodeShare::TableFormFields(b);
    }
    {
        auto b = factory.Register<CanAddPachu_UIItemSlot>("CanAddPachu_UIItemSlot");
        CodeShare::ItemSlotFields(b);
    }
    factory.Register<CanAddPachu_Kobel>("CanAddPachu_Kobel");
    AddAsPachuNewScript::RegisterClass();
}

} // namespace Pachu::Extender
