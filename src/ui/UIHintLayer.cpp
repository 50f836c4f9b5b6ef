/*
 * Shows one power-conservation tip at a time as a child of the hint stack's object. The tip is
 * taken from FormManager and given back through RemoveForm, and mConservationHintTip marks it as
 * shown between the two calls.
 */
#include "ui/UIHintLayer.h"

#include "platform/GameObject.h"
#include "platform/ui/Panel.h"
#include "ui/Form.h"
#include "ui/FormManager.h"

namespace CodeShare {

namespace {
UIHintLayer* gUIHintLayer = nullptr;
}

UIHintLayer* UIHintLayer::Instance() { return gUIHintLayer; }

UIHintLayer::~UIHintLayer() {
    // An instance that has since been replaced must not clear the pointer to its successor.
    if (gUIHintLayer == this) gUIHintLayer = nullptr;
}

void UIHintLayer::OnCreated() { gUIHintLayer = this; }

void UIHintLayer::ShowConservationElectricity() {
    if (mConservationHintTip) return;
    FormManager* m = FormManager::Instance();
    Form* tip = m ? m->GetFreeInCache("ConservationHintTip") : nullptr;
    if (!tip) return;
    plaf::GameObject* go = tip->GetGameObject();
    go->SetParent(GetGameObject(), false);
    go->GetTransform().SetLocalRotation({});
    go->GetTransform().SetLocalPosition({});
    go->GetTransform().SetLocalScale({1, 1, 1});
    go->SetActive(true);
    // On layer 1 this gives a depth of 200.
    if (auto* panel = go->GetComponent<plaf::Panel>()) panel->depth = 100 * Layer() + 100;
    mConservationHintTip = plaf::Ref<Form>(tip);
}

void UIHintLayer::EndConservationElectricity() {
    Form* tip = mConservationHintTip.Get();
    if (!tip) return;
    // The raised depth is undone before RemoveForm, so it does not stay with the form.
    if (auto* panel = tip->GetGameObject()->GetComponent<plaf::Panel>()) panel->depth = 0;
    if (FormManager* m = FormManager::Instance()) m->RemoveForm(tip);
    mConservationHintTip = {};
}

} // namespace CodeShare
