// What the window framework uses of the amulets, pets and attributes subsystem.
#pragma once

#include <functional>

struct PetPort {
    // zov_PetCultivateView::RDEbufInit: clears the pet cultivation view's red-dot buffer.
    std::function<void()> PetCultivateRDEbufInit;

    static PetPort& Get();
    static void Reset();
};
