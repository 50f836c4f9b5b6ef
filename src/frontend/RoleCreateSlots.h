// The cells of the character create window: a career (its name, coloured by selection) and
// a displayed attribute (its name and value).
#pragma once

#include "platform/ObjectRef.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemSlot.h"

class RoleCreateItemSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Label> nameLabel;

    void OnReset() override;
    void OnSelected() override;
    void UnSelected() override;
};

class RoleCreateAttItemSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Label> nameLabel;
    plaf::Ref<plaf::Label> valueLabel;

    void OnReset() override;
};
