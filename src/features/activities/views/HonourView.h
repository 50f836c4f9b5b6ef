// The arena's honour view "wupa_HonourView": places 1 to 5 of the glory list, asked again
// on every redraw; and the career brief cell.
#pragma once

#include "platform/ObjectRef.h"
#include "ui/TableForm.h"
#include "ui/UIItemSlot.h"

namespace plaf {
class Label;
class Sprite;
}

class wupa_HonourView : public CodeShare::TableForm {
public:
    // The view last opened.
    static plaf::Ref<wupa_HonourView> Instance;

    plaf::Ref<CodeShare::UIItemGrid> roleGrid;

    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    void OnOpen() override;
    void OnReset() override;
    void OnMPEventHandler(const MPEventArgs& args) override;

    // Binds one cell per place 1 to 5: an ArenaMember from the glory list, or an empty cell.
    void SetRole();
};

// A career head icon with a level, drawn from a CharBrief.
class wupa_CharBriefSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Sprite> m_spHeadIcon;
    plaf::Ref<plaf::Label> m_lblLevel;

    void OnReset() override;
};

namespace ArenaClasses {
// The honour view and the brief cell by their template class names.
void Register();
}
