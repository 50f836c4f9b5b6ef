// The name, career and level labels that the friend list cells share.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ObjectRef.h"

class SocialCharacterInfo;
namespace plaf {
class InputField;
class Label;
}

namespace friendcells {

// Name, the career's name (no transfer) and the level in decimal.
void ShowPlayer(const SocialCharacterInfo& player, const plaf::Ref<plaf::Label>& name, const plaf::Ref<plaf::Label>& career,
                const plaf::Ref<plaf::Label>& level);
// A floating prompt of a UI text, dropped when the same is on show.
void Bubble(uint32_t text);
// The text of an input field; empty without one.
std::string InputText(const plaf::Ref<plaf::InputField>& input);
// A treasure value with one decimal place.
std::string OneDecimal(double value);

} // namespace friendcells
