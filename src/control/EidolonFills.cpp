/*
 * Exposes GameState's eidolon records through the EidolonData slots and wraps the two reply
 * readers so that a throwing read rolls back. Each reader saves the present records, lets
 * GameState parse the reply, and on an exception restores them and rethrows to the caller.
 */
#include "control/EidolonFills.h"

#include <memory>

#include "buffer/NetBuffer.h"
#include "control/GameState.h"
#include "features/pets/eidolons/EidolonData.h"

namespace EidolonFills {

namespace {
GameState& State() { return GameState::Instance(); }
} // namespace

void Install(plaf::HookFills& fills) {
    EidolonData& data = EidolonData::Get();
    // The pointer is borrowed: a SetActor reply puts a copy in HeroActor's place, so fetch it
    // again after a reply.
    fills.Fill(data.HeroActor, []() -> Actor* { return State().HeroActor.get(); });
    fills.Fill(data.GetEnlivener, [](int32_t idx) { return State().GetEnlivener(idx); });
    fills.Fill(data.EnlivenerCount, [] { return static_cast<int32_t>(State().PetEnlivener.size()); });
    fills.Fill(data.AllEnlivener, [] { return State().AllEnlivener; });
    // A reply that ends early leaves the records as they were before it.
    fills.Fill(data.SetActor, [](NetBuffer& reply) {
        GameState& state = State();
        std::shared_ptr<Actor> before = state.HeroActor;
        // The reader works on a copy, so edits made in place cannot reach the object `before`
        // keeps.
        if (before) state.HeroActor = std::make_shared<Actor>(*before);
        try {
            state.SetActor(reply);
        } catch (...) {
            state.HeroActor = std::move(before);
            throw;
        }
    });
    fills.Fill(data.SetPetEnliveners, [](NetBuffer& reply) {
        GameState& state = State();
        auto cells = state.PetEnlivener;
        auto kinds = state.AllEnlivener;
        try {
            state.SetPetEnliveners(reply);
        } catch (...) {
            state.PetEnlivener = std::move(cells);
            state.AllEnlivener = std::move(kinds);
            throw;
        }
    });
}

} // namespace EidolonFills
