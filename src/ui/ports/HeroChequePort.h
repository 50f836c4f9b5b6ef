// What the window widgets read of the local player's money (the hero, subsystem 8). Empty
// slots read as no money.
#pragma once

#include <cstdint>
#include <string>

#include "platform/HookSlot.h"

struct HeroChequePort : plaf::HookGroupOf<HeroChequePort> {
    HeroChequePort() : HookGroupOf("HeroChequePort") {}

    // Hero::GetCheque(chequeType): the amount of the currency the cheque kind maps to.
    HOOK_SLOT(GetCheque, int64_t(uint32_t chequeType));
    // Hero::GetHaveChequeString(chequeType, isBank): that amount as coloured money text.
    HOOK_SLOT(GetHaveChequeString, std::string(uint32_t chequeType, bool isBank));
};
