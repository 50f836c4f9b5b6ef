/*
 * Copies a background template under the component's object the first time it is enabled.
 * OnEnabled lets Execute run once, and Execute places the copy, activates it and then fills in its
 * depth and the window it serves. BackGroundAddT overrides that last step for its own window
 * class.
 */
#include "ui/BackGroundAdd.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Panel.h"
#include "platform/ui/UiTools.h"
#include "ui/BackGroundWindow.h"
#include "ui/FormManager.h"

namespace CodeShare {

void BackGroundAdd::OnEnabled() {
    if (mExecuted) return;
    // Set before the attempt, so an attempt that finds no template or no parent panel is not
    // repeated at the next enable.
    mExecuted = true;
    Execute();
}

void BackGroundAdd::Execute() {
    plaf::Panel* parentPanel = m_parentPanel.Get();
    if (backGroundObj || prefabName.empty() || !parentPanel) return;
    plaf::GameObject* self = GetGameObject();
    plaf::GameObject* copy = CopyTemplate(FormManager::LoadTemplate(prefabName));
    if (!copy) {
        plaf::Log::Error("no background template " + prefabName + " for " + self->Name());
        return;
    }
    backGroundObj = copy;
    copy->SetParent(self, false);
    copy->GetTransform().SetLocalScale({1, 1, 1});
    copy->GetTransform().SetLocalPosition({});
    copy->SetName(self->Name());
    plaf::UiTools::SetActive(copy, true);
    // Activation can run hooks of the copy that destroy it, so it is checked before its components
    // are touched.
    if (!copy->IsAlive()) return;
    if (auto* panel = copy->GetComponent<plaf::Panel>()) panel->depth = parentPanel->depth + depthDiff;
    if (Form* form = parentPanel->GetGameObject()->GetComponent<Form>()) SetParentForm(*copy, form);
}

void BackGroundAdd::SetParentForm(plaf::GameObject& copy, Form* form) {
    if (auto* window = copy.GetComponent<BackGroundWindow>()) window->_parentForm = form;
}

void BackGroundAddT::SetParentForm(plaf::GameObject& copy, Form* form) {
    if (auto* window = copy.GetComponent<BackGroundWindowT>()) window->_parentForm = form;
}

} // namespace CodeShare
