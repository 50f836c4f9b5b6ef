// "RoleWingForgeForm": the wing forge hub, two tabs over the enhancement view and the append
// view. It takes no arguments, preselects nothing and does nothing on close.
#pragma once

#include <string_view>

#include "platform/ui/Button.h"
#include "ui/FormType.h"
#include "ui/TableForm.h"

class RoleWingForgeForm : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    static constexpr const char* kIntensifyView = "EquipIntensifyView";
    static constexpr const char* kAppendView = "EquipAppendView";

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_WING_FORGE; }
    bool IsNeedSetLayer() override { return true; }
    void OnOpen() override;

    // The tab toggles: each switches only when the toggle that sent it is now on.
    void OnClickOpenIntensifyView(plaf::GameObject* toggle);
    void OnClickOpenAppendView(plaf::GameObject* toggle);
    void OnClickOpenExpandBag();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void Awake() override;

private:
    void OpenTab(plaf::GameObject* toggle, const char* view);
};
