#include "features/activities/views/ActivityViewClasses.h"

#include "features/activities/views/ActivityEntryBtnItemSlot.h"
#include "features/activities/views/ActivityRemindRoot.h"
#include "features/activities/views/ActivityTipsSlot.h"
#include "features/activities/views/DemonSquareGroupItemSlot.h"
#include "features/activities/views/SoulSquareForm.h"
#include "platform/ComponentFactory.h"
#include "platform/ui/Widget.h"
#include "ui/UiClassFields.h"

namespace ActivityViewClasses {

void Register() {
    auto& factory = plaf::ComponentFactory::Instance();
    {
        auto b = factory.Register<SoulSquareForm>("SoulSquareForm");
        CodeShare::TableFormFields(b);
        b.Field("npcName", &SoulSquareForm::npcName)
            .Field("contentLbl", &SoulSquareForm::contentLbl)
            .Field("timeLbl", &SoulSquareForm::timeLbl)
            .Field("itemGrid", &SoulSquareForm::itemGrid);
    }
    {
        auto b = factory.Register<DemonSquareGroupItemSlot>("DemonSquareGroupItemSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("groupName", &DemonSquareGroupItemSlot::groupName).Field("selectSpr", &DemonSquareGroupItemSlot::selectSpr);
    }
    {
        auto b = factory.Register<ActivityTipsSlot>("ActivityTipsSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("m_mapName", &ActivityTipsSlot::m_mapName)
            .Field("m_time", &ActivityTipsSlot::m_time)
            .Field("m_activityCloseView", &ActivityTipsSlot::m_activityCloseView)
            .Field("m_notHint", &ActivityTipsSlot::m_notHint);
    }
    factory.Register<ActivityRemindRoot>("ActivityRemindRoot")
        .Field("gbContent", &ActivityRemindRoot::gbContent)
        .Field("sprNameIcon", &ActivityRemindRoot::sprNameIcon)
        .Field("lbName", &ActivityRemindRoot::lbName)
        .Field("lblRemainTimeTitle", &ActivityRemindRoot::lblRemainTimeTitle)
        .Field("lblRemainTime", &ActivityRemindRoot::lblRemainTime);
    {
        auto b = factory.Register<ActivityEntryBtnItemSlot>("ActivityEntryBtnItemSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("sprIcon", &ActivityEntryBtnItemSlot::sprIcon)
            .Field("sprName", &ActivityEntryBtnItemSlot::sprName)
            .Field("lblState", &ActivityEntryBtnItemSlot::lblState)
            .Field("lblRemainTime", &ActivityEntryBtnItemSlot::lblRemainTime);
    }
}

} // namespace ActivityViewClasses
