// What the attribute windows share: the floating prompt of a client text (a text equal to the
// last queued one is dropped while prompts wait), the number readings of inputs and labels,
// and the active switch of an optional object.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ObjectRef.h"

namespace plaf {
class GameObject;
class Label;
}

namespace AttributeTexts {

void Prompt(uint32_t clientTextId);
// Decimal digits as u32; more than fits reads as the largest u32, anything else as 0.
uint32_t ReadU32(const std::string& text);
// A signed decimal; anything else (or out of range) reads as 0.
int32_t ReadI32(const std::string& text);
// Sets the object's active state when it exists.
void SetActive(const plaf::Ref<plaf::GameObject>& object, bool active);
// Sets the label's text when it exists.
void SetText(const plaf::Ref<plaf::Label>& label, const std::string& text);

} // namespace AttributeTexts
