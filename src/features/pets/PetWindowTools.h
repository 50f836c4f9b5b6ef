// Small steps the pet windows share: closing a window only when it is the top of its stack,
// the floating prompt of a client text, and flipping a widget's active flag.
#pragma once

#include <cstdint>

#include "platform/ObjectRef.h"

namespace CodeShare {
class Form;
}
namespace plaf {
class GameObject;
class Label;
}

namespace PetWindowTools {

// Pops the window when it is the top of the main or the hint stack; leaves every other
// window alone (a late reply closes nothing it did not open).
void CloseSelf(CodeShare::Form& form);
// The floating prompt of client text `textId`; an equal one already queued is not repeated.
void Prompt(uint32_t textId);
// Flips the object's active flag.
void Toggle(const plaf::Ref<plaf::GameObject>& object);
void Toggle(const plaf::Ref<plaf::Label>& label);

} // namespace PetWindowTools
