/*
 * Registers the enhancement window, the two synthesis windows and the gem cell with the component
 * factory, binding template field names to members. Each block declares the inherited fields
 * first, through GemFormFields for a window or ItemSlotFields for the cell, and then the class's
 * own.
 */
#include "features/growth/gems/GemMakingClasses.h"

#include "features/growth/gems/FluorsparGemstoneEnhancementForm.h"
#include "features/growth/gems/FluorsparGemstoneItemSlot.h"
#include "features/growth/gems/GemFormFields.h"
#include "features/growth/gems/SyntheticFluorsparForm.h"
#include "features/growth/gems/SyntheticFluorsparGemstoneForm.h"
#include "features/items/cells/qir_ItemDataInfoSlot.h"
#include "features/items/cells/qir_ItemDataSlot.h"
#include "platform/ComponentFactory.h"
#include "platform/GameObject.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemGrid.h"
#include "ui/UiClassFields.h"

namespace GemMakingClasses {

// Each block has its own scope, so the short names W, C and b can be used again for the next
// class.
void Register() {
    plaf::ComponentFactory& factory = plaf::ComponentFactory::Instance();
    {
        using W = FluorsparGemstoneEnhancementForm;
        auto b = factory.Register<W>("FluorsparGemstoneEnhancementForm");
        // Brings in the table form fields as well as those of GemFormBase, so a block lists just
        // what its window adds.
        GemFormFields(b);
        b.Field("itemGrid", &W::itemGrid)
            .Field("itemSlot_1", &W::itemSlot_1)
            .Field("itemSlot_2", &W::itemSlot_2)
            .Field("forgingEquLbl", &W::forgingEquLbl);
    }
    {
        using W = SyntheticFluorsparForm;
        auto b = factory.Register<W>("SyntheticFluorsparForm");
        GemFormFields(b);
        // This window names its list equipGrid and its label ForgingRquLbl, where the other two
        // have itemGrid and forgingEquLbl; the strings follow the members and are not
        // interchangeable.
        b.Field("equipGrid", &W::equipGrid)
            .Field("itemSlot_1", &W::itemSlot_1)
            .Field("itemSlot_2", &W::itemSlot_2)
            .Field("ForgingRquLbl", &W::ForgingRquLbl);
    }
    {
        using W = SyntheticFluorsparGemstoneForm;
        auto b = factory.Register<W>("SyntheticFluorsparGemstoneForm");
        GemFormFields(b);
        b.Field("itemGrid", &W::itemGrid)
            .Field("currItemSlot", &W::currItemSlot)
            .Field("forgingEquLbl", &W::forgingEquLbl);
    }
    {
        using C = FluorsparGemstoneItemSlot;
        auto b = factory.Register<C>("FluorsparGemstoneItemSlot");
        CodeShare::ItemSlotFields(b);
        // These widgets are the cell's own, on top of the slot fields.
        b.Field("itemGo", &C::itemGo).Field("mIcon", &C::mIcon).Field("mQuality", &C::mQuality).Field("itemLv", &C::itemLv);
    }
}

} // namespace GemMakingClasses
