// The pet tests' scene: the items fixture's hero with a pet storage and the pet rows below,
// the items and pets modules, the window manager on the built-in templates, client text rows
// (a few with placeholders; the prompts' texts read "text <id>"), the floating prompts
// recorded in order, and a session to the scripted game server when a test connects one.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "features/items/StorageTestSupport.h"
#include "features/items/WindowTestScene.h"
#include "platform/HookSlot.h"

class PetStorage;

namespace pettest {

// Pet prototypes: kCat (levels 1 to 3, durability 1000, week days 1, 3, 5, evolvable with 4 of
// kStoneA), kDog (levels 1 to 3, no durability, hero level 30), kBird (levels 1 and 2, no
// upgrade rows), kFish (no prototype row).
constexpr uint32_t kCat = 1, kDog = 2, kBird = 3, kFish = 9;
// Their items, the evolution stones (charge 10 and 20) and the converter item.
constexpr uint32_t kCatItem = 5101, kDogItem = 5102, kBirdItem = 5103, kStoneA = 5201, kStoneB = 5202, kConverter = 5300;
// Global value 72: lists padded to 6 cells; the material level of level 1 is 1, of level 2 is 1.
constexpr uint32_t kPadded = 6;
// The converter's cap (global value 112); a level-1 cat gives 50.
constexpr uint32_t kCap = 100, kCatCharge = 50;
// The attribute of the cat's levels (text "Attack").
constexpr uint32_t kAttack = 20;

// One pet of a list: guid, prototype, level, evolved, acquired.
using Pet = std::tuple<uint32_t, uint32_t, uint32_t, bool, int64_t>;
// The peer's reply to 741 with that list (result 0).
nlohmann::json ListReply(const std::vector<Pet>& pets, uint32_t equip = 0, uint32_t help = 0);
// The peer's steps: expect the request, then answer it with `fields`.
nlohmann::json Answer(int opcode, const nlohmann::json& fields, nlohmann::json checks = nlohmann::json::object());
// A reply of one i32 result.
nlohmann::json Result(int32_t result);

class PetScene : public storagetest::StoragePeerTest {
protected:
    void SetUp() override;
    void TearDown() override;
    std::vector<fixtures::TableValues> FixtureTables() const override;

    // Runs the UI script, then one frame of the session; what it dumped.
    std::string Run(const std::string& text);
    // The prompts shown since the last call.
    std::vector<std::string> Prompts();
    // Connects with the login expected first, then `steps`.
    ::testing::AssertionResult ConnectWith(nlohmann::json steps);
    // Loads a list into the storage through its reader.
    void LoadPets(const std::vector<Pet>& pets, uint32_t equip = 0, uint32_t help = 0);

    PetStorage& Pets() { return *pets; }

    plaf::FakeClockScope clock;
    std::unique_ptr<itemwindowtest::WindowStage> stage;
    std::shared_ptr<PetStorage> pets;
    plaf::HookFills textFills;
    std::vector<std::string> prompts;
};

} // namespace pettest
