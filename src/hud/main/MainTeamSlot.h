// A cell of the main window's party list: the member's place and name.
#pragma once

#include "platform/ObjectRef.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemSlot.h"

class MainTeamSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Label> m_lblName;
    plaf::Ref<plaf::Label> m_lblLevel;

    void OnReset() override;
};
