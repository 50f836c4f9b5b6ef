// The refine, essence and treasure windows' test scene: the items fixture's hero and storage
// with rows of their own (raw stones and products, a gem recipe, excellent weapons and wings,
// treasure equipment, global value 176, the texts "text <id>"), the gui bundle's templates on
// the window layer, a stepped frame driver for the UI scripts, and a session to the scripted
// game server on 127.0.0.1.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "features/items/WindowsPeerScene.h"

namespace plaf {
class AssetBundle;
}

namespace specialtest {

// Item types of the scene.
constexpr uint32_t kRawStone = 3100, kProduct = 3101, kOtherStone = 3102;  // the recipe's input and output
constexpr uint32_t kMaterialA = 3200, kMaterialB = 3201;                    // the essence's materials
constexpr uint32_t kSword = 3300, kArmor = 3301;                            // a weapon (sub class 7), armour
constexpr uint32_t kWing = 3400;
constexpr uint32_t kTreasure = 3500, kTreasureWing = 3501, kTreasureAmulet = 3502;
// The recipe: 25 gold a stone, probability 0.35. The treasure row: forge 5, 2 gems, money
// 20000 of currency 11 and 3 of kMaterialA, a position of count 0 between them.
constexpr uint32_t kGoldCost = 25;
constexpr uint32_t kTreasureForge = 5, kTreasureGems = 2, kTreasureMoney = 20000;

// "text <id>" for a client text id.
std::string T(uint32_t id);

class SpecialWindowTest : public storagetest::WindowsPeerTest {
protected:
    void SetUp() override;
    void UninstallModules() override;
    std::vector<fixtures::TableValues> FixtureTables() const override;

    // The driver's frame, then the buses: the scene's and the session client's, which the
    // windows opened since listen to.
    void Frame() override;
    // The hero's gold.
    static void Gold(int64_t amount);

    std::shared_ptr<plaf::AssetBundle> gui;
};

// An excellent weapon (or a plain one); an essence already in it when `essence` is not 0.
itemwire::ItemFields Weapon(uint32_t type, bool excellent, uint32_t essence = 0, uint32_t guid = 0);
itemwire::ItemFields ExcellentWing(bool excellent, uint32_t essence = 0);
// Equipment forged to `forge` holding `gems` inlaid gems.
itemwire::ItemFields Treasure(uint32_t type, uint32_t forge, uint32_t gems, uint32_t guid = 0);

} // namespace specialtest
