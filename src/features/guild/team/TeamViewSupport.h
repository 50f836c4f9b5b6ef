// Small helpers the team view's pages, the team window and the main screen's team panel share:
// whether a bound control is shown, enabling a bound button, the floating prompt, the texts, the hero's team, and a
// member as a social record.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "features/guild/team/wupa_TeamMemberData.h"
#include "features/social/records/SocialCharacterInfo.h"
#include "net/ChatDef.h"
#include "platform/GameObject.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"

class NetBuffer;
class Team;

namespace teamview {

// The object of a bound control is shown (false when unbound).
template <class C> bool Shown(const plaf::Ref<C>& control) {
    C* c = control.Get();
    if (!c) return false;
    if constexpr (std::is_same_v<C, plaf::GameObject>) return c->ActiveSelf();
    else return c->GetGameObject()->ActiveSelf();
}

// The floating prompt of a text (dropped when equal to the last queued one).
void Prompt(const std::string& text);
// The floating prompt of UI text n.
void PromptUi(uint32_t n);
// The floating prompt of the text with the full id n.
void PromptText(uint64_t n);
std::string UiText(uint32_t n);
std::string Text(uint64_t n);
// The hero's team, or null.
Team* HeroTeam();
// The hero is in a team and leads it.
bool HeroLeads();
// Real time since start-up, in seconds.
float RealNow();
// The recruitment line: `text` followed by the join-team link of that team (a fresh link list,
// numbered from 1), sent on the channel; then the prompt of UI text 1903.
void SendRecruitLine(ChatDef::ChannelType channel, const std::string& text, uint32_t teamId,
                     std::vector<NetBuffer>& chatArgList, int32_t& chatArgSN);
// Closes the team view window (type 184) with its close sound.
void CloseTeamView();

// Enables or disables a bound button; an unbound one is left alone.
inline void Enable(const plaf::Ref<plaf::Button>& button, bool enabled) {
    if (plaf::Button* b = button.Get()) b->isEnabled = enabled;
}

// A member as a social record: identity, name, level, career and gender.
inline SocialCharacterInfo SocialRecordOf(const wupa_TeamMemberData& member) {
    SocialCharacterInfo record;
    record.m_guid = member.objGUID;
    record.m_CharacterName = member.name;
    record.m_level = member.level;
    record.m_Career = member.career;
    record.m_Gender = member.gender;
    return record;
}

} // namespace teamview
