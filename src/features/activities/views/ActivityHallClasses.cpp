#include "features/activities/views/ActivityHallClasses.h"

#include "features/activities/views/ActivityMapView.h"
#include "features/activities/views/InstanceCells.h"
#include "platform/ComponentFactory.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemGrid.h"
#include "ui/UiClassFields.h"

namespace ActivityHallClasses {

void Register() {
    auto& factory = plaf::ComponentFactory::Instance();
    {
        auto b = factory.Register<ActivityMapView>("ActivityMapView");
        CodeShare::TableFormFields(b);
        b.Field("copyGrid", &ActivityMapView::copyGrid)
            .Field("levelGrid", &ActivityMapView::levelGrid)
            .Field("timeGrid", &ActivityMapView::timeGrid)
            .Field("m_rewardGrid", &ActivityMapView::m_rewardGrid)
            .Field("m_right", &ActivityMapView::m_right)
            .Field("timeObj", &ActivityMapView::timeObj)
            .Field("levelObj", &ActivityMapView::levelObj);
    }
    {
        auto b = factory.Register<CopyNameSlot>("CopyNameSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("m_name", &CopyNameSlot::m_name)
            .Field("m_entrance", &CopyNameSlot::m_entrance)
            .Field("m_activityBg", &CopyNameSlot::m_activityBg);
    }
    {
        auto b = factory.Register<CopyLevelSlot>("CopyLevelSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("m_count", &CopyLevelSlot::m_count).Field("m_level", &CopyLevelSlot::m_level);
    }
    {
        auto b = factory.Register<CopyTimeSlot>("CopyTimeSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("m_time", &CopyTimeSlot::m_time).Field("m_hour", &CopyTimeSlot::m_hour);
    }
}

} // namespace ActivityHallClasses
