/*
 * Hosts the four pages and switches between them by name, from an opening parameter or from the
 * tab toggles. It also passes attribute events on to the potential panel, which has no
 * subscription of its own.
 */
#include "features/pets/attributes/RoleAttributeForm.h"

#include <any>

#include "app/MPEventManager.h"
#include "features/pets/attributes/AttributeTexts.h"
#include "features/pets/attributes/RoleAttributeAdd.h"
#include "platform/GameObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RefSetters.h"
#include "ui/FormParamter.h"

namespace {

constexpr uint32_t kNotOpenText = 7025;  // MainView_NotOpen

} // namespace

void RoleAttributeForm::Awake() {
    TableForm::Awake();
    // The pages are added under the same names that SetNextTable later receives, so a new page
    // needs its constant here and in the tab table.
    for (const char* page : {kCommonlyView, kAttView, kSkillIntensifyView, kMasterView}) AddChild(page, true);
    const std::pair<plaf::Ref<plaf::Toggle>*, void (RoleAttributeForm::*)(bool)> tabs[] = {
        {&commonlyToggle, &RoleAttributeForm::OnClickOpenConmmonlyView},
        {&attToggle, &RoleAttributeForm::OnClickOpenAttView},
        {&skillIntensifyToggle, &RoleAttributeForm::OnClickOpenSkillIntensifyView},
        {&masterToggle, &RoleAttributeForm::OnClickOpenMasterView}};
    // The handlers hold a reference that is tested on use, so a toggle firing after the form is
    // gone does nothing.
    for (const auto& [toggle, handler] : tabs)
        if (plaf::Toggle* t = toggle->Get())
            t->onChange.push_back([ref = plaf::Ref<RoleAttributeForm>(this), handler](bool on) {
                if (RoleAttributeForm* form = ref.Get()) (form->*handler)(on);
            });
}

void RoleAttributeForm::SetupArg(const CodeShare::FormParamterPtr& p) {
    TableForm::SetupArg(p);
    if (!p) return;
    // The page name may come as a std::string or as a C string; a plain literal put into std::any
    // is stored as the latter. The pointer form of any_cast gives null on another type instead of
    // throwing, so an unrelated argument leaves the page as it was.
    if (const auto* name = std::any_cast<std::string>(&p->mArg0)) openViewName = *name;
    else if (const auto* text = std::any_cast<const char*>(&p->mArg0); text && *text) openViewName = *text;
}

void RoleAttributeForm::OnOpen() {
    TableForm::OnOpen();
    SetNextTable(openViewName, false, false);
}

// Switching tabs can also report the tab that goes off; acting on it would reopen the page being
// left.
void RoleAttributeForm::OpenIfOn(bool on, const char* page) {
    if (on) SetNextTable(page, false, false);
}

void RoleAttributeForm::OnClickOpenAttAdd() { plaf::SetActive(addTips, true); }

void RoleAttributeForm::OnClickNone() { AttributeTexts::Prompt(kNotOpenText); }

// The panel is looked up for each event, so a missing object or component ends the forwarding
// quietly.
void RoleAttributeForm::OnMPEventHandler(const MPEventArgs& args) {
    TableForm::OnMPEventHandler(args);
    plaf::GameObject* tips = addTips.Get();
    RoleAttributeAdd* panel = tips ? tips->GetComponent<RoleAttributeAdd>() : nullptr;
    if (!panel) return;
    switch (args.Type) {
    case MPETypes::RefreshHeroAttributes:
    case MPETypes::ATT_REFRSH: panel->GetUIData(); break;
    case MPETypes::RefreshPotenialPoint: panel->GetPotenial(); break;
    default: break;
    }
}

bool RoleAttributeForm::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnClickOpenAttAdd") OnClickOpenAttAdd();
    else if (message == "OnClickNone") OnClickNone();
    else if (message == "OnClickClose") CodeShare::Form::SafeClose(GetFormType(), true, false);
    else return false;
    return true;
}
