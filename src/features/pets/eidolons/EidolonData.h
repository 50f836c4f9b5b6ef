// Where the eidolon pages reach the eidolon data that the in-world state holds: the hero's
// eidolon, the offspring cells, the unlocked kinds, and the readers of the actor (455) and
// offspring (456) replies. Player control fills the slots; empty, they give nothing.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/HookSlot.h"

class Actor;
class Enlivener;
class NetBuffer;

struct EidolonData : plaf::HookGroupOf<EidolonData> {
    EidolonData() : HookGroupOf("EidolonData") {}

    // GameState::HeroActor: null until an actor reply said there is one.
    HOOK_SLOT(HeroActor, Actor*());
    // GameState::GetEnlivener(idx): the offspring cell, null when empty or past the end.
    HOOK_SLOT(GetEnlivener, Enlivener*(int32_t idx));
    // The number of offspring cells (GameState::PetEnlivener's count).
    HOOK_SLOT(EnlivenerCount, int32_t());
    // GameState::AllEnlivener: the unlocked kinds.
    HOOK_SLOT(AllEnlivener, std::vector<uint32_t>());
    // GameState::SetActor and SetPetEnliveners: read a 455 or 456 reply.
    HOOK_SLOT(SetActor, void(NetBuffer& reply));
    HOOK_SLOT(SetPetEnliveners, void(NetBuffer& reply));

    static Actor* Hero() { return AskHook<Actor*>(Get().HeroActor, nullptr); }
    static Enlivener* Offspring(int32_t idx) { return AskHook<Enlivener*>(Get().GetEnlivener, nullptr, idx); }
    static int32_t OffspringCount() { return AskHook<int32_t>(Get().EnlivenerCount, 0); }
    static std::vector<uint32_t> Unlocked() { return AskHook<std::vector<uint32_t>>(Get().AllEnlivener, {}); }
};
HOOK_GROUP_EXTERN(EidolonData);
