// The growth windows' test scene: the items fixture's hero and storage with the growth rows
// (global value 2 as the bounds, forge rows, an amulet, materials, luck and protect items),
// the items and growth modules, the window manager on the gui bundle's templates (then the
// built-in ones), client texts written "text <id>", the floating prompts recorded in order, and
// a session to the scripted game server when a test connects one.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/items/StorageTestSupport.h"
#include "features/items/WindowTestScene.h"
#include "platform/HookSlot.h"

namespace plaf {
class AssetBundle;
}

namespace growthtest {

// The bounds of global value 2: the bag bound (`key`) and the absolute maximum (`value`).
constexpr uint32_t kBagMaxLv = 10, kMaxLv = 15;
// An amulet (class 2), the forge material, the luck and protect items.
constexpr uint32_t kAmulet = 1900, kMaterial = 1910, kLuckItem = 1920, kProtectItem = 1921;
// The forge rows: level L needs 2 of kMaterial and 1000 + L gold, at 60 % (kLowRateLv at 30 %);
// luck adds 50.
constexpr uint32_t kGold = 11, kMaterialNeeded = 2, kBaseRate = 60, kLuckChance = 50;
constexpr uint32_t kLowRateLv = kBagMaxLv + 1, kLowRate = 30;

// Equipment of that type with its forge levels (the amulet and wing sections written too).
itemwire::ItemFields Forged(uint32_t type, uint32_t guid, uint32_t equipLv, uint32_t amuletLv = 0, uint32_t wingLv = 0);

class GrowthScene : public storagetest::StoragePeerTest {
protected:
    void SetUp() override;
    void TearDown() override;
    std::vector<fixtures::TableValues> FixtureTables() const override;

    // Runs the UI script, then the event bus; what it dumped.
    std::string Run(const std::string& text);
    void AddRecordingWindow(const std::string& name) { stage->AddRecordingWindow(name); }
    // The prompts shown since the last call, as "text <id>".
    std::vector<std::string> Prompts();
    // Sets the hero's amount of a currency.
    static void SetCheque(uint32_t type, int64_t amount);

    plaf::FakeClockScope clock;
    std::unique_ptr<itemwindowtest::WindowStage> stage;
    std::shared_ptr<plaf::AssetBundle> gui;
    plaf::HookFills textFills;
    std::vector<std::string> prompts;
};

} // namespace growthtest
