// The function window of an NPC (kind 1024): the NPC's name, a text and one button whose
// command repairs one item or all, opens the refining-stone window or a window by name.
#pragma once

#include <string>
#include <vector>

#include "features/quests/npc/NpcFunctionForm.h"

namespace plaf {
class GameObject;
class Sprite;
}

class NpcFunctionChatForm : public NpcFunctionForm {
public:
    plaf::Ref<plaf::Label> btnLbl;
    plaf::Ref<plaf::GameObject> btnObj;
    std::vector<plaf::Ref<plaf::Sprite>> bgs;
    std::string args;

    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    void OnOpen() override;
    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_NPC_FUNCTION_CHAT; }

    // Runs the button's command: closes the window as its close button does, then by the
    // command's first field repairs, opens the refining stones or the window of that name
    // with the whole command as its argument.
    void OnClickOpenWindow();
    // The layout step the template may ask for: the backgrounds grow with a text over 180
    // high and the button goes below them.
    void SetObjState();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;
};
