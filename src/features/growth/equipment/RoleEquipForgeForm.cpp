/*
 * Hosts four growth views as child tables and switches between them. Awake adds the children,
 * SetupArg stores the item handed over, and OnOpen shows the intensify view and publishes the form
 * through `insance`. Tab buttons arrive as messages in ReceiveUiMessage and end in OpenTab.
 * Closing withdraws the pointer and opens the bag window.
 */
#include "features/growth/equipment/RoleEquipForgeForm.h"

#include <any>

#include "features/items/Item.h"
#include "platform/GameObject.h"
#include "platform/ui/Controls.h"
#include "ui/FormParamter.h"
#include "ui/UIMainLayer.h"

RoleEquipForgeForm* RoleEquipForgeForm::insance = nullptr;

namespace {
// What the main screen's bag button opens.
constexpr const char* kBagWindow = "RoleBagForm";
} // namespace

void RoleEquipForgeForm::Awake() {
    TableForm::Awake();
    // The same constants are used later by SetNextTable, so a new tab needs its name in this list
    // as well as a message handler.
    for (const char* view : {kIntensifyView, kAppendView, kRegenerateView, kEvolutionView}) AddChild(view, true);
}

void RoleEquipForgeForm::SetupArg(const CodeShare::FormParamterPtr& p) {
    TableForm::SetupArg(p);
    if (!p) return;
    // The two arguments are tested separately; one that is absent or of another type leaves its
    // field unchanged and does not stop the other.
    if (p->mArg0.has_value()) {
        if (const auto* guid = CodeShare::ArgAs<uint32_t>(p->mArg0)) itemguid = *guid;
    }
    if (p->mArg1.has_value()) {
        if (const auto* item = CodeShare::ArgAs<std::shared_ptr<Item>>(p->mArg1)) m_itme = *item;
    }
}

void RoleEquipForgeForm::OnOpen() {
    TableForm::OnOpen();
    SetNextTable(kIntensifyView, false, false);
    insance = this;
}

void RoleEquipForgeForm::OnClose() {
    TableForm::OnClose();
    // Cleared only if it still points here, so a late close cannot wipe the pointer of another hub
    // opened since.
    if (insance == this) insance = nullptr;
    CodeShare::PushMainForm(kBagWindow, nullptr);
}

void RoleEquipForgeForm::OpenTab(plaf::GameObject* sender, const char* view) {
    const plaf::Toggle* toggle = sender ? sender->GetComponent<plaf::Toggle>() : nullptr;
    // A toggle can also send its message when it is switched off. Without the Value() test, the
    // tab being left could be opened again by its own button.
    if (!toggle || !toggle->Value()) return;
    SetNextTable(view, false, false);
}

void RoleEquipForgeForm::OnClickOpenIntensifyView(plaf::GameObject* sender) { OpenTab(sender, kIntensifyView); }
void RoleEquipForgeForm::OnClickOpenAppendView(plaf::GameObject* sender) { OpenTab(sender, kAppendView); }
void RoleEquipForgeForm::OnClickOpenRegenerateView(plaf::GameObject* sender) { OpenTab(sender, kRegenerateView); }
void RoleEquipForgeForm::OnClickOpenEvolutionView(plaf::GameObject* sender) { OpenTab(sender, kEvolutionView); }

void RoleEquipForgeForm::OnClickOpenExpandBag() {
    if (CodeShare::UIMainLayer* main = CodeShare::UIMainLayer::Instance()) main->ShowExpandBagForm();
}

bool RoleEquipForgeForm::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    if (message == "OnClickOpenIntensifyView") OnClickOpenIntensifyView(sender);
    else if (message == "OnClickOpenAppendView") OnClickOpenAppendView(sender);
    else if (message == "OnClickOpenRegenerateView") OnClickOpenRegenerateView(sender);
    else if (message == "OnClickOpenEvolutionView") OnClickOpenEvolutionView(sender);
    else if (message == "OnClickOpenExpandBag") OnClickOpenExpandBag();
    else if (message == "OnClickClose") CodeShare::Form::SafeClose(GetFormType(), true, false);
    else return false;
    return true;
}
