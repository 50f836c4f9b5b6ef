// The quest-driven Zuvuz Uvavor: the join window ("FakeDemonSquareForm", asks whether to
// enter for the quest), the side panel inside the map (the count the server reports and the
// experience it makes) and the result window ("FakeDemonSquareFinishWindow", whose close
// button tells the server that the player quits).
#pragma once

#include <cstdint>
#include <string_view>

#include "features/activities/views/InstancePanel.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/TableForm.h"

namespace plaf {
class Label;
}

class JoinFakeDemonWindow : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    uint32_t m_questID = 0;  // kept when an opening gives none

    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_FAKE_DEMON_SQUARE_JOIN; }
    void OnClickSendJoin();
    void OnClickClose();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;
};

class FalseDemonSquareWindow : public InstancePanel {
public:
    plaf::Ref<plaf::Label> num;
    plaf::Ref<plaf::Label> exp;

    // The panel created last, or null.
    static FalseDemonSquareWindow* Instance();
    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_FAKE_DEMONSQUARE; }

protected:
    void Awake() override;
    void OnDestroyed() override;
    void OnMPEventHandler(const MPEventArgs& args) override;
};

class FakeDemonFinishWindow : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    plaf::Ref<plaf::Label> exLbl;
    uint32_t exNum = 0;

    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    void OnOpen() override;
    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_FAKE_DEMON_SQUARE_SETTLEMENT; }
    // Closes, then tells the server that the player quits.
    void OnClickClose();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;
};
