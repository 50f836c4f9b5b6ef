// What the team windows and panels share: the hero's team and lead, a member as a social
// record, and null-safe showing and enabling of the controls their templates may leave out.
#pragma once

#include "features/guild/Team.h"
#include "features/guild/team/wupa_TeamMemberData.h"
#include "features/social/records/SocialCharacterInfo.h"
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

inline void Enable(const plaf::Ref<plaf::Button>& button, bool enabled) {
    if (plaf::Button* b = button.Get()) b->isEnabled = enabled;
}

} // namespace teamview
