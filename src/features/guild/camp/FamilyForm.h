// The reduced camp NPC window: join (also in a team), leave at once, and the camp ranking.
#pragma once

#include <string_view>

#include "features/guild/camp/CampActions.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/Form.h"

namespace plaf {
class ComponentFactory;
class Label;
}

// The window keeps no camp of its own: SetNPCData reads the hero's camp anew each time, so a
// repeated call is enough to bring the buttons up to date.
class FamilyForm : public CodeShare::Form, public plaf::UiMessageReceiver {
public:
    plaf::Ref<plaf::Label> npcName, contentLbl;
    plaf::Ref<plaf::GameObject> joinBtn, exitBtn;
    // Read by SetupArg; the fill and both requests use it, so it has to be set before them.
    camp::NpcArgs npc;

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_FAMILY; }
    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    void OnReset() override;
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    void SetNPCData();
    void OnJoin();
    void OnClickJoinFamily();
    void OnClickQuitFamily();

    static void Register(plaf::ComponentFactory& factory);

protected:
    void OnMPEventHandler(const MPEventArgs& args) override;
};
