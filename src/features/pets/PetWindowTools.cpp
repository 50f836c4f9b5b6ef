/*
 * Helpers the pet windows share to close themselves, show a floating text and flip active flags;
 * an empty reference is skipped.
 */
#include "features/pets/PetWindowTools.h"

#include "data/DataManager.h"
#include "hud/PromptBoxMgr.h"
#include "platform/GameObject.h"
#include "platform/ui/Widget.h"
#include "ui/Form.h"
#include "ui/UIHintLayer.h"
#include "ui/UIMainLayer.h"

namespace PetWindowTools {

// Compares addresses and stops after the first pop, so at most one window goes, with the main
// stack tried first.
void CloseSelf(CodeShare::Form& form) {
    CodeShare::UILayerStack* stacks[] = {CodeShare::UIMainLayer::Instance(), CodeShare::UIHintLayer::Instance()};
    for (CodeShare::UILayerStack* stack : stacks)
        if (stack && stack->TopForm() == &form) {
            stack->PopForm();
            return;
        }
}

void Prompt(uint32_t textId) { PromptBoxMgr::PopPromtpBubblingBox(DataManager::GetText4UI(textId), true); }

void Toggle(const plaf::Ref<plaf::GameObject>& object) {
    if (plaf::GameObject* o = object.Get()) o->SetActive(!o->ActiveSelf());
}

void Toggle(const plaf::Ref<plaf::Label>& label) {
    if (plaf::Label* l = label.Get()) l->GetGameObject()->SetActive(!l->GetGameObject()->ActiveSelf());
}

} // namespace PetWindowTools
