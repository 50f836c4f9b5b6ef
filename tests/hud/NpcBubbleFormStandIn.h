// The main view's template carries the NPC action button, whose class the quests module
// registers; the HUD's own tests link no quests, so they bind its fields to this stand-in of
// the same name, a window that does nothing.
#pragma once

#include "platform/ComponentFactory.h"
#include "platform/ui/Widget.h"
#include "ui/AnimationForm.h"
#include "ui/UiClassFields.h"

namespace hudtest {

class NpcBubbleFormStandIn : public CodeShare::AnimationForm {
public:
    plaf::Ref<plaf::Label> mName;
};

inline void RegisterNpcBubbleFormStandIn() {
    auto b = plaf::ComponentFactory::Instance().Register<NpcBubbleFormStandIn>("NpcBubbleForm");
    CodeShare::AnimationFormFields(b);
    b.Field("mName", &NpcBubbleFormStandIn::mName);
}

} // namespace hudtest
