#include "features/activities/views/InstanceViewClasses.h"

#include "features/activities/views/CastleResultForms.h"
#include "features/activities/views/FortressPanels.h"
#include "features/activities/views/GameCopyInfoView.h"
#include "platform/ComponentFactory.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Widget.h"
#include "ui/UiClassFields.h"

namespace InstanceViewClasses {

namespace {

// The fields every instance panel shares.
template <class T> void PanelFields(plaf::ComponentFactory::Builder<T>& b) {
    CodeShare::TableFormFields(b);
    b.template Field<plaf::Ref<plaf::GameObject>>("task", &InstancePanel::task)
        .template Field<plaf::Ref<plaf::GameObject>>("team", &InstancePanel::team)
        .template Field<plaf::Ref<plaf::Toggle>>("m_toggle", &InstancePanel::m_toggle)
        .template Field<plaf::Ref<plaf::Toggle>>("m_teamToggle", &InstancePanel::m_teamToggle);
}

} // namespace

void Register() {
    auto& factory = plaf::ComponentFactory::Instance();
    {
        auto b = factory.Register<GameCopyInfoView>("GameCopyInfoView");
        PanelFields(b);
        b.Field("jindutiao", &GameCopyInfoView::jindutiao)
            .Field("infoLbl", &GameCopyInfoView::infoLbl)
            .Field("timeLbl", &GameCopyInfoView::timeLbl)
            .Field("lastTime", &GameCopyInfoView::lastTime);
    }
    {
        auto b = factory.Register<ImperialFortressForm>("ImperialFortressForm");
        PanelFields(b);
        b.Field("ResidueTime", &ImperialFortressForm::ResidueTime)
            .Field("Location", &ImperialFortressForm::Location)
            .Field("StateLbl", &ImperialFortressForm::StateLbl);
    }
    {
        auto b = factory.Register<AncientBattleFieldForm>("AncientBattleFieldForm");
        PanelFields(b);
        b.Field("timeCount", &AncientBattleFieldForm::timeCount).Field("label", &AncientBattleFieldForm::label);
    }
    {
        auto b = factory.Register<BloodyCastleSettlementForm>("BloodyCastleSettlementForm");
        CodeShare::TableFormFields(b);
        b.Field("desLbl", &BloodyCastleSettlementForm::desLbl)
            .Field("expLbl", &BloodyCastleSettlementForm::expLbl)
            .Field("integralLbl", &BloodyCastleSettlementForm::integralLbl);
    }
    {
        auto b = factory.Register<RedFortressSettlementForm>("RedFortressSettlementForm");
        CodeShare::TableFormFields(b);
        b.Field("desLbl", &RedFortressSettlementForm::desLbl)
            .Field("moneyLbl", &RedFortressSettlementForm::moneyLbl)
            .Field("KillPlayerLbl", &RedFortressSettlementForm::KillPlayerLbl)
            .Field("KillMonsterLbl", &RedFortressSettlementForm::KillMonsterLbl)
            .Field("ExpLbl", &RedFortressSettlementForm::ExpLbl);
    }
}

} // namespace InstanceViewClasses
