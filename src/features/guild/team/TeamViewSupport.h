// What the team windows and panels share: the hero's team and lead, and null-safe showing
// and enabling of the controls their templates may leave out.
#pragma once

#include "features/guild/Team.h"
#include "platform/GameObject.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/RefSetters.h"
#include "world/Hero.h"

namespace teamview {

inline Team* HeroTeam() { return Hero::Instance().m_Team; }

// The hero has a team and leads it.
inline bool HeroLeads() {
    const Team* team = HeroTeam();
    return team && team->m_leaderGuid == Hero::Instance().Guid();
}

// Shows or hides the control's object; nothing for a missing control.
template <class C> void Show(const plaf::Ref<C>& control, bool shown) {
    if (C* c = control.Get()) c->GetGameObject()->SetActive(shown);
}
inline void Show(const plaf::Ref<plaf::GameObject>& object, bool shown) { plaf::SetActive(object, shown); }

inline void Enable(const plaf::Ref<plaf::Button>& button, bool enabled) {
    if (plaf::Button* b = button.Get()) b->isEnabled = enabled;
}

} // namespace teamview
