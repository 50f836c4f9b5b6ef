// The hero's attribute window: four pages (the general page and three pages whose content is
// their templates'), the page to show on open (kept across closes; only an explicit parameter
// changes it), the potential panel `addTips`, to which the attribute events are forwarded
// whether it is shown or not.
#pragma once

#include <string>
#include <string_view>

#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/TableForm.h"

namespace plaf {
class GameObject;
class Toggle;
}

class RoleAttributeForm : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    static constexpr const char* kCommonlyView = "RoleAttributeCommonlyView";
    static constexpr const char* kAttView = "RoleAttributeAttView";
    static constexpr const char* kSkillIntensifyView = "RoleAttributeSkillIntensifyView";
    static constexpr const char* kMasterView = "RoleAttributeMasterView";

    std::string openViewName = kCommonlyView;
    plaf::Ref<plaf::GameObject> addTips;
    // The four tab toggles of the template (each may be missing).
    plaf::Ref<plaf::Toggle> commonlyToggle, attToggle, skillIntensifyToggle, masterToggle;

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_ROLE_ATT; }
    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    void OnOpen() override;
    void OnMPEventHandler(const MPEventArgs& args) override;

    void OnClickOpenConmmonlyView(bool on) { OpenIfOn(on, kCommonlyView); }
    void OnClickOpenAttView(bool on) { OpenIfOn(on, kAttView); }
    void OnClickOpenSkillIntensifyView(bool on) { OpenIfOn(on, kSkillIntensifyView); }
    void OnClickOpenMasterView(bool on) { OpenIfOn(on, kMasterView); }
    void OnClickOpenAttAdd();
    void OnClickNone();

    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void Awake() override;

private:
    void OpenIfOn(bool on, const char* page);
};

// The three pages whose content comes from their templates alone.
class RoleAttributeAttView : public CodeShare::TableForm {};
class RoleAttributeSkillIntensifyView : public CodeShare::TableForm {};
class RoleAttributeMasterView : public CodeShare::TableForm {};
