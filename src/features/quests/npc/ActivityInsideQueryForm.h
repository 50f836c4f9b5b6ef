// The server's query window inside an activity: a filled text and, for an NPC in the world,
// its name.
#pragma once

#include <string>
#include <string_view>

#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/TableForm.h"

class Creature;
namespace plaf {
class Label;
}

class ActivityInsideQueryForm : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    plaf::Ref<plaf::Label> desLbl;
    plaf::Ref<plaf::Label> npcName;
    const Creature* pCreature = nullptr;  // borrowed from the world; read while opening
    std::string argStr;

    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    void OnOpen() override;
    void OnClickClose();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;
};
