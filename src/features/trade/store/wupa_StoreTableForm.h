// The tabbed store window: it keeps the last parameter it was given and hands it to the
// current child view at every opening.
#pragma once

#include "platform/ui/Button.h"
#include "ui/FormParamter.h"
#include "ui/TableForm.h"

class wupa_StoreTableForm : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    // The store window created last.
    static wupa_StoreTableForm* Instance();

    CodeShare::FormParamterPtr mFormParamter;

    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    void OnOpen() override;
    bool IsNeedSetLayer() override { return true; }
    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_WUPA_STORE; }
    void OnClickClose() { Close(); }
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void Awake() override;
    void OnDestroyed() override;
};
