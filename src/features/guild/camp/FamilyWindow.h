// The camp NPC's window ("FamilyJoinWindow"): join or leave the NPC's camp, the camp quests,
// the camp ranking and an introduction page. Joining is refused in a team; leaving asks first.
#pragma once

#include <cstdint>
#include <string_view>

#include "features/guild/camp/CampActions.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/Form.h"

namespace plaf {
class ComponentFactory;
class Label;
}

class FamilyWindow : public CodeShare::Form, public plaf::UiMessageReceiver {
public:
    plaf::Ref<plaf::Label> npcName, contentLbl;
    plaf::Ref<plaf::GameObject> joinBtn, exitBtn;
    plaf::Ref<plaf::GameObject> m_baseView, m_infoView;
    plaf::Ref<plaf::Label> m_infoText;
    camp::NpcArgs npc;
    uint32_t m_doprianID = camp::kDoprianNpc;
    uint32_t m_barnettID = camp::kBarnettNpc;

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_FAMILY; }
    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    void OnOpen() override;
    void OnReset() override;
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    void SetNPCData();
    void InitIntroduceText();
    void OnJoin();
    void OnClickJoinFamily();
    void OnClickQuitFamily();
    void OnClickFamilyQuest();
    void OnClickInfoView();
    void OnClickBaseView();

    static void Register(plaf::ComponentFactory& factory);

protected:
    void OnMPEventHandler(const MPEventArgs& args) override;
};
