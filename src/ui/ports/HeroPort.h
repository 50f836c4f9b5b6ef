// What the window framework reads of the local player (Hero) and asks it to do. Whether the
// hero exists is UiHooks::HeroExists. Empty slots give the default named beside them.
#pragma once

#include <cstdint>
#include <functional>

#include "app/ObjGUID.h"
#include "app/SIDUID.h"

struct HeroPort {
    std::function<uint32_t()> Level;     // Unit::Level; default 0
    std::function<uint32_t()> Career;    // Player::Career; default 0
    std::function<uint32_t()> VipLevel;  // Player::m_vipLv; default 0
    // ObjectProperty::GetS32Value(index), e.g. a potential at ObjectDef::S32POTENTIAL; default 0.
    std::function<int32_t(uint32_t index)> GetS32Value;
    std::function<ObjGUID()> Guid;     // Locatable::Guid; default null
    std::function<SIDUID()> m_gangId;  // the hero's guild; default null
    std::function<void(uint32_t questId, bool bUseSpell)> GoToQuester;
    std::function<void()> BeginHangUp;

    static HeroPort& Get();
    static void Reset();
};
