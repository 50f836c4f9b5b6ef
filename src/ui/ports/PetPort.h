// What the window framework uses of the amulets, pets and attributes subsystem.
#pragma once

#include "platform/HookSlot.h"

struct PetPort : plaf::HookGroupOf<PetPort> {
    PetPort() : HookGroupOf("PetPort") {}

    // zov_PetCultivateView::RDEbufInit: clears the pet cultivation view's red-dot buffer.
    HOOK_SLOT(PetCultivateRDEbufInit, void());
};
HOOK_GROUP_EXTERN(PetPort);
