// What the window framework reads of the local player (Hero) and asks it to do. Whether the
// hero exists is UiHooks::HeroExists. Empty slots give the default named beside them.
#pragma once

#include <cstdint>
#include <string>

#include "app/ObjGUID.h"
#include "app/SIDUID.h"
#include "platform/HookSlot.h"

struct HeroPort : plaf::HookGroupOf<HeroPort> {
    HeroPort() : HookGroupOf("HeroPort") {}

    HOOK_SLOT(Level, uint32_t());     // Unit::Level; default 0
    HOOK_SLOT(Career, uint32_t());    // Player::Career; default 0
    HOOK_SLOT(VipLevel, uint32_t());  // Player::m_vipLv; default 0
    // ObjectProperty::GetS32Value(index), e.g. a potential at ObjectDef::S32POTENTIAL; default 0.
    HOOK_SLOT(GetS32Value, int32_t(uint32_t index));
    HOOK_SLOT(Guid, ObjGUID());     // Locatable::Guid; default null
    HOOK_SLOT(m_gangId, SIDUID());  // the hero's guild; default null
    HOOK_SLOT(GoToQuester, void(uint32_t questId, bool bUseSpell));
    HOOK_SLOT(BeginHangUp, void());
    // Hero::GetCheque(chequeType): the amount of the currency the cheque kind maps to; default 0.
    HOOK_SLOT(GetCheque, int64_t(uint32_t chequeType));
    // Hero::GetHaveChequeString(chequeType, isBank): that amount as coloured money text; default "".
    HOOK_SLOT(GetHaveChequeString, std::string(uint32_t chequeType, bool isBank));
};
