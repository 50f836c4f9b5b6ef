/*
 * Hosts the two wing views as child tables and routes the template's button messages to them.
 * Awake adds both children, OnOpen then shows the enhancement view, and later switches go through
 * OpenTab.
 */
#include "features/growth/wings/RoleWingForgeForm.h"

#include "platform/GameObject.h"
#include "platform/ui/Controls.h"
#include "ui/UIMainLayer.h"

void RoleWingForgeForm::Awake() {
    TableForm::Awake();
    AddChild(kIntensifyView, true);
    AddChild(kAppendView, true);
}

void RoleWingForgeForm::OnOpen() {
    TableForm::OnOpen();
    SetNextTable(kIntensifyView, false, false);
}

// A missing object, one without a Toggle, or a toggle that is off changes nothing. When a tap
// turns one tab off and another on, just the sender that is now on switches the view.
void RoleWingForgeForm::OpenTab(plaf::GameObject* toggle, const char* view) {
    const plaf::Toggle* state = toggle ? toggle->GetComponent<plaf::Toggle>() : nullptr;
    if (!state || !state->Value()) return;
    SetNextTable(view, false, false);
}

void RoleWingForgeForm::OnClickOpenIntensifyView(plaf::GameObject* toggle) { OpenTab(toggle, kIntensifyView); }
void RoleWingForgeForm::OnClickOpenAppendView(plaf::GameObject* toggle) { OpenTab(toggle, kAppendView); }

void RoleWingForgeForm::OnClickOpenExpandBag() {
    if (CodeShare::UIMainLayer* layer = CodeShare::UIMainLayer::Instance()) layer->ShowExpandBagForm();
}

bool RoleWingForgeForm::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    if (message == "OnClickOpenIntensifyView") OnClickOpenIntensifyView(sender);
    else if (message == "OnClickOpenAppendView") OnClickOpenAppendView(sender);
    else if (message == "OnClickOpenExpandBag") OnClickOpenExpandBag();
    else if (message == "OnClickClose") CodeShare::Form::SafeClose(this, true);
    else return false;
    // Reached after a handled message; an unknown name has already returned false.
    return true;
}
