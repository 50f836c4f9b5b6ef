// The equipment tip, a placeholder until the equipment tips are built: it carries only the
// position reset that the tip runs after re-laying out its attribute table.
#pragma once

#include "platform/ObjectRef.h"
#include "platform/Task.h"
#include "ui/TableForm.h"

namespace plaf {
class ScrollView;
}

class EquipTips : public CodeShare::TableForm {
public:
    plaf::Ref<plaf::ScrollView> scrollView;

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_EQUIP_TIPS; }
    // Waits for the end of the frame, then resets `scrollView` to its start position.
    plaf::Task ResetPosition();
};
