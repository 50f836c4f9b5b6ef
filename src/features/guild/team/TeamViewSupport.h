// Small helpers the team view's pages share: showing a bound control, the floating prompt,
// the texts, and the hero's team.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include <vector>

#include "net/ChatDef.h"
#include "platform/GameObject.h"
#include "platform/ObjectRef.h"

class NetBuffer;
class Team;

namespace teamview {

// Shows or hides the object of a bound control; an unbound one is left alone.
template <class C> void Show(const plaf::Ref<C>& control, bool shown) {
    if (C* c = control.Get()) {
        if constexpr (std::is_same_v<C, plaf::GameObject>) c->SetActive(shown);
        else c->GetGameObject()->SetActive(shown);
    }
}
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

} // namespace teamview
