// The name, career and level labels that the friend list cells share.
#pragma once

#include "platform/ObjectRef.h"

class SocialCharacterInfo;
namespace plaf {
class Label;
}

namespace friendcells {

// Name, the career's name (no transfer) and the level in decimal.
void ShowPlayer(const SocialCharacterInfo& player, const plaf::Ref<plaf::Label>& name, const plaf::Ref<plaf::Label>& career,
                const plaf::Ref<plaf::Label>& level);
// A floating prompt of a UI text, dropped when the same is on show.
void Bubble(uint32_t text);

} // namespace friendcells
