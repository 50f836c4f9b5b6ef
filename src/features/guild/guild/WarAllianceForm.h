// "WarAllianceForm", the own guild's window: the information, member and diplomacy tabs as
// child views, a tab that opens the guild list, and the leave or disband button by the own
// post with their confirmations. Every opening asks for the guild's information and members.
#pragma once

#include <string_view>

#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/TableForm.h"

namespace plaf {
class ComponentFactory;
}

class WarAllianceForm : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    static constexpr const char* kInfoView = "WarAllianceInfoView";
    static constexpr const char* kMemberView = "WarAllianceMemberView";
    static constexpr const char* kDiplomaticView = "WarAllianceDiplomaticView";

    plaf::Ref<plaf::GameObject> mBtnExit, mBtnDisband, mDisbandConfirm;

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_WAR_ALLIANCE; }
    void OnOpen() override;
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    void OnClickShowInfoView(plaf::GameObject* sender);
    void OnClickShowMemberView(plaf::GameObject* sender);
    void OnClickShowDiplomaticView(plaf::GameObject* sender);
    void OnClickShowDiplomaticListView(plaf::GameObject* sender);
    // The leave and the disband button: the own post decides.
    void OnClickDisband();
    void OnClickConfirmOk();
    void OnClickConfirmCancel();

    static void Register(plaf::ComponentFactory& factory);

protected:
    void Awake() override;
    void OnMPEventHandler(const MPEventArgs& args) override;

private:
    void ShowTab(plaf::GameObject* sender, const char* view);
};
