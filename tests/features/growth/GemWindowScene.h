// The gem windows' test scene: the items fixture's hero and storage with the gem rows (gems
// of levels 3 and 4, fluorspar materials, a cost item, the gem enhancement row and global
// values 14 to 16, 19 and 20), the items and growth modules, the window manager on the gui
// bundle's templates (then the built-in ones), client texts written "text <id>", the floating
// prompts recorded in order, and a session to the scripted game server when a test connects one.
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

namespace gemtest {

// Gems of item level 3 (two types) and 4, fluorspar materials, the cost item.
constexpr uint32_t kGem3 = 2101, kGem3b = 2102, kGem4 = 2103;
constexpr uint32_t kFluorspar = 2110, kFluorspar2 = 2111, kCostItem = 2120;
// The costs: enhancing kGem3 takes 500 gold (type 11) and 1 kCostItem at 25 %; the
// fluorspar synthesis 1000 gold and 2 kCostItem at 30 %; the gem synthesis 300 gold at 40 %.
constexpr uint32_t kGold = 11, kEnhanceGold = 500, kFluorsparGold = 1000, kGemGold = 300;

class GemWindowScene : public storagetest::StoragePeerTest {
protected:
    void SetUp() override;
    void TearDown() override;
    std::vector<fixtures::TableValues> FixtureTables() const override;

    // Runs the UI script, then the event bus; what it dumped.
    std::string Run(const std::string& text);
    // The prompts shown since the last call, as "text <id>".
    std::vector<std::string> Prompts();
    static void SetGold(int64_t amount);
    // Equipment of that type, with excellent attributes or without.
    static itemwire::ItemFields Equipment(uint32_t type, bool excellent);

    plaf::FakeClockScope clock;
    std::unique_ptr<itemwindowtest::WindowStage> stage;
    std::shared_ptr<plaf::AssetBundle> gui;
    plaf::HookFills textFills;
    std::vector<std::string> prompts;
};

} // namespace gemtest
