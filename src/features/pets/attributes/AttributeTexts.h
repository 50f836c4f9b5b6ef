// What the attribute windows share: the floating prompt of a client text (a text equal to the
// last queued one is dropped while prompts wait) and the number readings of inputs and labels.
#pragma once

#include <cstdint>
#include <string>

namespace AttributeTexts {

void Prompt(uint32_t clientTextId);
// Decimal digits as u32; more than fits reads as the largest u32, anything else as 0.
uint32_t ReadU32(const std::string& text);
// A signed decimal; anything else (or out of range) reads as 0.
int32_t ReadI32(const std::string& text);

} // namespace AttributeTexts
