// The template fields every instance side panel shares, for the class registrations.
#pragma once

#include "features/activities/views/InstancePanel.h"
#include "platform/ComponentFactory.h"
#include "platform/ui/Controls.h"
#include "ui/UiClassFields.h"

namespace InstanceViewClasses {

template <class T> void PanelFields(plaf::ComponentFactory::Builder<T>& b) {
    CodeShare::TableFormFields(b);
    b.template Field<plaf::Ref<plaf::GameObject>>("task", &InstancePanel::task)
        .template Field<plaf::Ref<plaf::GameObject>>("team", &InstancePanel::team)
        .template Field<plaf::Ref<plaf::Toggle>>("m_toggle", &InstancePanel::m_toggle)
        .template Field<plaf::Ref<plaf::Toggle>>("m_teamToggle", &InstancePanel::m_teamToggle);
}

} // namespace InstanceViewClasses
