// The growth windows' test scene: the items fixture's hero and storage with the growth rows
// (global value 2 as the bounds, forge rows, an amulet type), client texts written "text <id>"
// and the floating prompts recorded in order.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "features/items/WindowTestScene.h"
#include "platform/HookSlot.h"

namespace growthtest {

// The bounds of global value 2: the bag bound (`key`) and the absolute maximum (`value`).
constexpr uint32_t kBagMaxLv = 10, kMaxLv = 15;
// An amulet (class 2), a second amulet, the forge materials, the luck and protect items.
constexpr uint32_t kAmulet = 1900, kMaterial = 1910, kMaterial2 = 1911, kLuckItem = 1920, kProtectItem = 1921;

// Equipment of that type with its forge levels (a wing's level in the wing section, an
// amulet's in the amulet section besides its equipment level).
itemwire::ItemFields Forged(uint32_t type, uint32_t guid, uint32_t equipLv, uint32_t amuletLv = 0, uint32_t wingLv = 0);

class GrowthScene : public itemwindowtest::WindowScene {
protected:
    void SetUp() override;
    void TearDown() override;
    std::vector<fixtures::TableValues> FixtureTables() const override;

    // The prompts shown since the last call, as "text <id>".
    std::vector<std::string> Prompts();

    plaf::HookFills textFills;
    std::vector<std::string> prompts;
};

} // namespace growthtest
