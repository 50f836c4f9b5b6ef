/*
 * Passes five pet record names to the shared DBMgr check and compares the returned table order.
 */
#include <gtest/gtest.h>

#include "data/MoreRowChecks.h"
#include "data/RegistryScope.h"
#include "data/rows/PetRows.h"

namespace {
const std::vector<std::string> kLayouts{"pets.layout", "item_sources.layout"};
}

TEST(PetRows, LoadedTablesFillTheirFieldsInLoadOrder) {
    auto order = morerows::LoadThroughDBMgr(kLayouts, {"PetPrototype", "PetUpgrade", "PetEvolution", "EvolutionStone", "EvolutionStoneShop"});
    // The stone shop table comes before the stone table, the reverse of the request.
    EXPECT_EQ(order, (std::vector<std::string>{"auto_pet_prototype", "auto_pet_upgrade", "auto_pet_evolution", "auto_evolution_stone_shop", "auto_evolution_stone"}));
}
