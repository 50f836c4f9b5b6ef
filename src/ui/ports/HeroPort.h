// What the window framework reads of the local player (Hero) and asks it to do: also its
// money for the window backgrounds, and its controller with the player it shows for the
// character views. Whether the hero exists is UiHooks::HeroExists. Empty slots give the
// default named beside them.
#pragma once

#include <cstdint>
#include <string>

#include "app/ObjGUID.h"
#include "app/SIDUID.h"
#include "platform/HookSlot.h"

class LocatableController;

struct HeroPort : plaf::HookGroupOf<HeroPort> {
    HeroPort() : HookGroupOf("HeroPort") {}

    HOOK_SLOT(Level, uint32_t());     // Unit::Level; default 0
    HOOK_SLOT(Career, uint32_t());    // Player::Career; default 0
    HOOK_SLOT(VipLevel, uint32_t());  // Player::m_vipLv; default 0
    // ObjectProperty::GetS32Value(index), e.g. a potential at ObjectDef::S32POTENTIAL; default 0.
    HOOK_SLOT(GetS32Value, int32_t(uint32_t index));
    HOOK_SLOT(Guid, ObjGUID());     // Locatable::Guid; default null
    HOOK_SLOT(m_gangId, SIDUID());  // the hero's guild; default null
    HOOK_SLOT(GoToQuester, void(uint32_t questId, bool bUseSpell));  // Hero::GoToQuester

    // ObjectProperty::OBJECT_VALUE64_START (world objects): the attribute id of the first
    // 64-bit property; a currency's attribute id is this plus ObjectDef::S64CURRENCY.
    static constexpr uint32_t kObjectValue64Start = 1000;

    // Hero::GetHaveChequeString(chequeType, isBank): the coloured money text; default "".
    HOOK_SLOT(GetHaveChequeString, std::string(uint32_t chequeType, bool isBank));
    // Hero::GetCheque(chequeType): the amount of that cheque kind's currency; default 0.
    HOOK_SLOT(GetCheque, int64_t(uint32_t chequeType));
    // Hero::Controller: the local player's controller; default null.
    HOOK_SLOT(Controller, LocatableController*());
    // PlayerController::player's Guid of a controller; default null.
    HOOK_SLOT(PlayerGuidOf, ObjGUID(LocatableController& controller));
};
HOOK_GROUP_EXTERN(HeroPort);
