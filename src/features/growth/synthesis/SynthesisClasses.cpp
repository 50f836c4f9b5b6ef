/*
 * Registers the synthesis windows and their cells with the component factory, pairing string keys
 * with member pointers. Two templates hold the bindings that the wing and Orvel classes have in
 * common, and Register adds what is particular to each class. The compiler does not tie a key to
 * its member's identifier, so renaming a member leaves its key as it was.
 */
#include "features/growth/synthesis/SynthesisClasses.h"

#include "features/growth/synthesis/EquipNPCSyntheticForm.h"
#include "features/growth/synthesis/OrvelSynthetizeForm.h"
#include "features/growth/synthesis/SynthesisCells.h"
#include "features/growth/synthesis/WingSynthetizeForm.h"
#include "platform/ComponentFactory.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"
#include "presentation/window_models/Icon3DModel.h"
#include "ui/UIItemGrid.h"
#include "ui/UiClassFields.h"
#include "ui/widgets/UIItemCountInput.h"

namespace SynthesisClasses {

namespace {

// The widgets the wing and Orvel windows both bind.
template <class T> void SynthesisFormFields(plaf::ComponentFactory::Builder<T>& b) {
    using B = SynthetizeFormBase;
    // T has to derive from SynthetizeFormBase, since the pointers below are to that base's members
    // while the builder is for T. The general form fields are bound first.
    CodeShare::FormFields(b);
    b.Field("m_targetGrid", &B::m_targetGrid)
        .Field("m_bagGrid", &B::m_bagGrid)
        .Field("m_putGrid", &B::m_putGrid)
        .Field("m_probabilityLbl", &B::m_probabilityLbl)
        .Field("m_synthetizeBtn", &B::m_synthetizeBtn)
        .Field("m_costIcon", &B::m_costIcon)
        .Field("m_costLbl", &B::m_costLbl)
        .Field("m_countPanel", &B::m_countPanel)
        .Field("m_countNameLbl", &B::m_countNameLbl)
        .Field("m_countInput", &B::m_countInput);
}

// The part of the cell bindings that fits both put-record cells. The name label is left out
// because only the wing cell binds it.
template <class C> void SynthesisCellFields(plaf::ComponentFactory::Builder<C>& b) {
    CodeShare::ItemSlotFields(b);
    b.Field("m_icon", &C::m_icon)
        .Field("m_quality", &C::m_quality)
        .Field("m_countLbl", &C::m_countLbl)
        .Field("m_model", &C::m_model);
}

} // namespace

// Each class has its own block, so the short names b, W and C can be reused with a different type
// every time.
void Register() {
    plaf::ComponentFactory& factory = plaf::ComponentFactory::Instance();
    {
        using W = WingSynthetizeForm;
        auto b = factory.Register<W>("WingSynthetizeForm");
        SynthesisFormFields(b);
        // These four belong to the wing window alone; the lists, cost, probability and count entry
        // came from SynthesisFormFields.
        b.Field("m_limitLbl", &W::m_limitLbl)
            .Field("m_limitScroll", &W::m_limitScroll)
            .Field("leftLab", &W::leftLab)
            .Field("titleLab", &W::titleLab);
    }
    {
        using W = OrvelSynthetizeForm;
        auto b = factory.Register<W>("OrvelSynthetizeForm");
        SynthesisFormFields(b);
        b.Field("m_forgeLimitLbl", &W::m_forgeLimitLbl).Field("m_needItemLimitLbl", &W::m_needItemLimitLbl);
    }
    {
        auto b = factory.Register<WingSynthetizeSlot>("WingSynthetizeSlot");
        SynthesisCellFields(b);
        b.Field("m_nameLbl", &WingSynthetizeSlot::m_nameLbl);
    }
    {
        // OrvelSynthetizeSlot inherits m_nameLbl, but no key is bound to it here, so a name label
        // in a template would not be attached to this cell by this registration.
        auto b = factory.Register<OrvelSynthetizeSlot>("OrvelSynthetizeSlot");
        SynthesisCellFields(b);
    }
    {
        using W = EquipNPCSyntheticForm;
        auto b = factory.Register<W>("EquipNPCSyntheticForm");
        // This window does not use SynthesisFormFields: its keys share no name with that set, so
        // just the general form fields are reused.
        CodeShare::FormFields(b);
        b.Field("equipItemGrid", &W::equipItemGrid)
            .Field("mainItemSlot", &W::mainItemSlot)
            .Field("deputyItemSlot", &W::deputyItemSlot)
            .Field("needItemGrid", &W::needItemGrid)
            .Field("needMoenyIcon", &W::needMoenyIcon)
            .Field("needMoneyLbl", &W::needMoneyLbl)
            .Field("successRateLbl", &W::successRateLbl)
            .Field("strengthenLbl", &W::strengthenLbl)
            .Field("consumeTemp", &W::consumeTemp)
            .Field("ruleDes", &W::ruleDes)
            .Field("intensifyBtn", &W::intensifyBtn);
    }
    {
        using C = EquipSyntheticItemSlot;
        auto b = factory.Register<C>("EquipSyntheticItemSlot");
        // The keys here have no "m_" prefix, so SynthesisCellFields cannot serve this cell.
        CodeShare::ItemSlotFields(b);
        b.Field("quality", &C::quality)
            .Field("icon", &C::icon)
            .Field("bindObj", &C::bindObj)
            .Field("wearingObj", &C::wearingObj)
            .Field("itemshow", &C::itemshow)
            .Field("mIcon3DModel", &C::mIcon3DModel)
            .Field("syntheticNumLbl", &C::syntheticNumLbl);
    }
    {
        auto b = factory.Register<wingNeedSlot>("wingNeedSlot");
        // SynthesisCellFields would not compile for this class, which has no m_countLbl or
        // m_model; its fields are bound one by one.
        CodeShare::ItemSlotFields(b);
        b.Field("itemShow", &wingNeedSlot::itemShow).Field("m_icon", &wingNeedSlot::m_icon).Field("m_quality", &wingNeedSlot::m_quality);
    }
}

} // namespace SynthesisClasses
