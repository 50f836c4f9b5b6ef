// The barracks and lounge window (kind 1106): the NPC's name, the place's texts, and a
// confirm that closes the window and joins (862 for the barracks, 863 for the lounge).
#pragma once

#include "features/quests/npc/NpcFunctionForm.h"

namespace plaf {
class ScrollView;
}

class VarcasBarracksForm : public NpcFunctionForm {
public:
    // The NPC's name is NpcFunctionForm::npcName ("m_npcName" in the template).
    plaf::Ref<plaf::Label> m_desLbl;
    plaf::Ref<plaf::ScrollView> m_uIScrollView;

    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    void Open() override;
    void Close() override;
    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_VARCAS_BARRACKS; }
    bool IsNeedSetLayer() override { return true; }

    void OnClickConfirm();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;
};
