/*
 * Stateless helpers that write a player's labels, raise a prompt, read an input field and format a
 * treasure value.
 */
#include "features/social/lists/FriendCellText.h"

#include <cstdio>
#include <string>

#include "app/StringBuilderManager.h"
#include "data/DataNames.h"
#include "features/social/records/SocialCharacterInfo.h"
#include "hud/PromptBoxMgr.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RefSetters.h"

namespace friendcells {

void ShowPlayer(const SocialCharacterInfo& player, const plaf::Ref<plaf::Label>& name, const plaf::Ref<plaf::Label>& career,
                const plaf::Ref<plaf::Label>& level) {
    plaf::SetText(name, player.m_CharacterName);
    plaf::SetText(career, DataNames::GetCareerTypeName(0, player.m_Career));
    plaf::SetText(level, std::to_string(player.m_level));
}

void Bubble(uint32_t text) { PromptBoxMgr::PopPromtBubblingBoxByText4UI(text, true); }

std::string InputText(const plaf::Ref<plaf::InputField>& input) { return input.Get() ? input->Value() : std::string(); }

std::string OneDecimal(double value) {
    char text[64];
    // Rounds to one digit after the point: 12.34 gives 12.3, and 12 gives 12.0. The size argument
    // limits the write to 64 bytes with the closing zero, so a longer number is cut.
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

} // namespace friendcells
