// What the window backgrounds and the model views read of the local player (Hero): its
// money texts and amounts, and its controller with the player it shows. Whether the hero
// exists is UiHooks::HeroExists. An empty slot gives the default named beside it. (A seam
// of its own until the hero port of the window framework takes these slots over.)
#pragma once

#include <cstdint>
#include <string>

#include "app/ObjGUID.h"
#include "platform/HookSlot.h"

class LocatableController;

struct HeroWindowPort : plaf::HookGroupOf<HeroWindowPort> {
    HeroWindowPort() : HookGroupOf("HeroWindowPort") {}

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
