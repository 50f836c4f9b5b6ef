// The growth module's fills: the item class the enhancement request picks its opcode by.
#include <gtest/gtest.h>

#include "features/growth/GrowthHooks.h"
#include "features/growth/GrowthModule.h"
#include "net/GameSessionHooks.h"

TEST(GrowthModule, FillsTheItemClassAndDeclaresItsSlotGroup) {
    GrowthModule::Install();
    ASSERT_TRUE(static_cast<bool>(GameSessionHooks::Get().ItemClassOfType));
    // A type without prototype row makes no display item: class 0, so the request stays 676.
    EXPECT_EQ(GameSessionHooks::Get().ItemClassOfType(987654u), 0u);
    const std::vector<plaf::HookGroup*> groups = GrowthModule::SlotGroups();
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0], &GrowthHooks::Get());
    GrowthModule::Uninstall();
    EXPECT_FALSE(static_cast<bool>(GameSessionHooks::Get().ItemClassOfType));
}
