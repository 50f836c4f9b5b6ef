// The coachman's window (kind 1022): the NPC's name and text, and the teleport to the
// function's destination for a hero of a listed career and level (131).
#pragma once

#include <vector>

#include "features/quests/npc/NpcFunctionForm.h"

namespace plaf {
class GameObject;
class Sprite;
}

class NpcTeleportChatForm : public NpcFunctionForm {
public:
    plaf::Ref<plaf::Sprite> bgSpr;
    std::vector<plaf::Ref<plaf::GameObject>> objs;  // the objects below the text

    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    void OnOpen() override;
    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_NPC_TELEPORT_CHAT; }

    // Asks the server for the teleport; the window stays open.
    void OnClickConfirm();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

private:
    void LayOut();
};
