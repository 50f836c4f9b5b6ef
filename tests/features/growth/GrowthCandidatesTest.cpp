// The candidate scan and the put-in through the tips against the hero's real storage.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "features/growth/EquipIntensifyData.h"
#include "features/growth/GrowthFlow.h"
#include "features/growth/GrowthScene.h"
#include "features/growth/equipment/EquipIntensifyView.h"
#include "features/items/Item.h"
#include "ui/FormParamter.h"
#include "ui/UiTestSupport.h"

namespace growthtest {
namespace {

using itemtest::kArmor;
using itemtest::kHerb;
using itemtest::kNecklace;
using itemtest::kRing;
using itemtest::kSword;
using itemtest::kWing;

class GrowthCandidatesTest : public GrowthScene {
protected:
    // The guids of the records a scan in `order` makes of the items the filter accepts.
    std::vector<uint32_t> Scan(std::vector<ItemSlotType> order, const GrowthFlow::CandidateFilter& filter,
                               uint32_t* added = nullptr) {
        // The scan appends to the list it is given; the null entry stands for what a window put
        // there before.
        CodeShare::UIItemDataList list{nullptr};  // a record already in the list stays first
        const uint32_t n = GrowthFlow::ScanCandidates(
            Storage(), order, filter,
            [](const std::shared_ptr<Item>& item) { return std::make_shared<EquipIntensifyData>(item, GrowthFlow::ForgeLevelOf(*item)); },
            list);
        // The number the scan reports, handed out so that tests can compare it with the records
        // found.
        if (added) *added = n;
        EXPECT_EQ(list.front(), nullptr);
        std::vector<uint32_t> guids;
        // Starts at 1 to pass over the null entry. The static cast holds because the maker above
        // creates nothing but EquipIntensifyData.
        for (size_t i = 1; i < list.size(); ++i) guids.push_back(std::static_pointer_cast<EquipIntensifyData>(list[i])->item->GetGuid());
        return guids;
    }
    void LoadMixed() {
        storagetest::Block block;
        block.bagCapacity = 12;
        // Slots are listed out of order on purpose, so that a scan in slot order can be told from
        // one in load order. Bag guids are 20 plus the slot: slot 11 holds 31. The last three
        // numbers of Forged are the equipment, amulet and wing levels, 0 when left out.
        block.equipment = {{3, Forged(kArmor, 13, 2)}, {0, Forged(kSword, 10, 1)}, {14, Forged(kWing, 14, 0, 0, 4)}};
        block.bag = {{11, Forged(kArmor, 31, 0)}, {0, Forged(kSword, 20, 5)}, {4, storagetest::Stack(kHerb, 3, 0, 24)},
                     {7, Forged(kWing, 27, 0, 0, 9)}};
        Load(block);
    }
};

// Accepts any item, so that a scan shows order and empty slots alone.
const GrowthFlow::CandidateFilter kAll = [](const Item&, ItemSlotType) { return true; };

TEST_F(GrowthCandidatesTest, ScanWalksTheContainersInTheGivenOrderSlotBySlotSkippingEmptySlots) {
    LoadMixed();
    uint32_t added = 0;
    // Worn slots 0, 3 and 14 give 10, 13 and 14; bag slots 0, 4, 7 and 11 give 20, 24, 27 and 31.
    EXPECT_EQ(Scan({ItemSlotType::ItemSlotEquipType, ItemSlotType::ItemSlotBagType}, kAll, &added),
              (std::vector<uint32_t>{10, 13, 14, 20, 24, 27, 31}));
    EXPECT_EQ(added, 7u) << "the records already in the list are not counted";
    // Swapping the containers swaps the two groups, while the slot order inside each stays.
    EXPECT_EQ(Scan({ItemSlotType::ItemSlotBagType, ItemSlotType::ItemSlotEquipType}, kAll),
              (std::vector<uint32_t>{20, 24, 27, 31, 10, 13, 14}));
}

TEST_F(GrowthCandidatesTest, TheFilterSeesEachItemWithItsContainerAndOnlyAcceptedItemsCount) {
    LoadMixed();
    // worn items by their equipment level, bag items by their class
    const GrowthFlow::CandidateFilter filter = [](const Item& item, ItemSlotType container) {
        // The sword 10 at level 1 fails; the armor 13 at level 2 and the wing 14 at wing level 4
        // pass. In the bag, the sword 20 at level 5 is still left out, as the level is not asked
        // there.
        if (container == ItemSlotType::ItemSlotEquipType) return GrowthFlow::ForgeLevelOf(item) >= 2;
        return item.GetItemClass() == GrowthFlow::kClassWing;
    };
    uint32_t added = 0;
    EXPECT_EQ(Scan({ItemSlotType::ItemSlotEquipType, ItemSlotType::ItemSlotBagType}, filter, &added),
              (std::vector<uint32_t>{13, 14, 27}));
    EXPECT_EQ(added, 3u);

    // a record maker that gives nothing adds nothing
    CodeShare::UIItemDataList list;
    const ItemSlotType bag[] = {ItemSlotType::ItemSlotBagType};
    // The filter accepts the four bag items, but a null record is neither appended nor counted.
    EXPECT_EQ(GrowthFlow::ScanCandidates(Storage(), bag, kAll, [](const std::shared_ptr<Item>&) { return nullptr; }, list), 0u);
    EXPECT_TRUE(list.empty());
}

TEST_F(GrowthCandidatesTest, TheEnhancementViewListsWornThenBagItemsBelowTheBoundAndNeverRingsOrNecklaces) {
    storagetest::Block block;
    // Values sit right at kBagMaxLv and one below it, because the bound itself is already
    // excluded. Worn amulet 13 passes with an amulet level above the bound, as that level is not
    // looked at while worn; 14 fails by its equipment level.
    block.equipment = {{0, Forged(kSword, 10, kBagMaxLv - 1)},
                       {1, Forged(kSword, 11, kBagMaxLv)},             // at the bound
                       {2, Forged(kWing, 12, 0, 0, kBagMaxLv)},        // a wing at the bound
                       {3, Forged(kAmulet, 13, 3, kBagMaxLv + 2)},     // worn: its equipment and wing levels
                       {4, Forged(kAmulet, 14, kBagMaxLv, 0)},
                       {5, Forged(kRing, 15, 0)},
                       {6, Forged(kNecklace, 16, 0)}};
    // In the bag it is the other way round: amulet 20 passes by its amulet level, one below the
    // bound, although its equipment level is above it, and 21 fails at the bound. The rings and
    // necklaces are at level 0, so it is their kind that keeps them out, not a level.
    block.bag = {{0, Forged(kAmulet, 20, kBagMaxLv + 2, kBagMaxLv - 1)},  // in the bag: its amulet level
                 {1, Forged(kAmulet, 21, 0, kBagMaxLv)},
                 {2, Forged(kWing, 22, 0, 0, kBagMaxLv - 1)},
                 {3, Forged(kSword, 23, 3, 0, kBagMaxLv)},  // a wing level at the bound counts for any item
                 {4, storagetest::Stack(kHerb, 1, 0, 24)},
                 {5, Forged(kRing, 25, 0)},
                 {6, Forged(kNecklace, 26, 0)}};
    Load(block);
    const GrowthFlow::CandidateFilter view = [](const Item& item, ItemSlotType container) {
        return EquipIntensifyView::IsCandidate(item, container, kBagMaxLv);
    };
    // 10 and 13 are the worn items that pass, 20 and 22 those from the bag.
    EXPECT_EQ(Scan({ItemSlotType::ItemSlotEquipType, ItemSlotType::ItemSlotBagType}, view),
              (std::vector<uint32_t>{10, 13, 20, 22}));
    // The level that admits an item and the level shown can differ: amulet 20 was admitted by its
    // amulet level.
    EXPECT_EQ(EquipIntensifyView::LevelOf(*Storage().GetBagItem(0)), kBagMaxLv + 2)
        << "the bag amulet is shown with its equipment level";
}

TEST_F(GrowthCandidatesTest, TheLevelShownIsTheWingLevelForWingsAndTheEquipmentLevelElse) {
    storagetest::Block block;
    // Each item has different values in its levels, so a wrong choice shows: the wing must give 6
    // rather than 3, the sword 4 rather than 8, the amulet 5 rather than 9 or 7.
    block.bag = {{0, Forged(kWing, 1, 3, 0, 6)}, {1, Forged(kSword, 2, 4, 0, 8)}, {2, Forged(kAmulet, 3, 5, 9, 7)}};
    Load(block);
    EXPECT_EQ(GrowthFlow::ForgeLevelOf(*Storage().GetBagItem(0)), 6u);
    EXPECT_EQ(GrowthFlow::ForgeLevelOf(*Storage().GetBagItem(1)), 4u);
    EXPECT_EQ(GrowthFlow::ForgeLevelOf(*Storage().GetBagItem(2)), 5u) << "an amulet shows its equipment level";
}

TEST_F(GrowthCandidatesTest, PutInOpensTheItemsTipsWithThePutInButtonAndItsDefaultCaption) {
    // Recording windows take the place of the tips and keep the argument they were opened with,
    // which the checks read below.
    AddRecordingWindow("EquipTips");
    AddRecordingWindow("WingTips");
    storagetest::Block block;
    block.bag = {{0, Forged(kSword, 1, 0)}, {1, Forged(kWing, 2, 0)}};
    Load(block);
    int putIn = 0;
    GrowthFlow::PutInThroughTips(Storage().GetBagItem(0), [&] { ++putIn; });
    Run("wait 0.1");
    ASSERT_EQ(itemwindowtest::OpenedWith("EquipTips"), CodeShare::TipsOpenType::CallBack);
    const auto& arg = itemwindowtest::Window<uitest::TestForm>("EquipTips")->lastArg;
    // The second argument carries the action of the put-in button. The test calls it directly, as
    // the button would.
    const auto* action = CodeShare::ArgAs<CodeShare::OnClickTipsBtn>(arg->mArg2);
    ASSERT_TRUE(action && *action);
    EXPECT_EQ(putIn, 0) << "the item goes in only from the tips' button";
    (*action)();
    EXPECT_EQ(putIn, 1);
    EXPECT_NE(CodeShare::ArgAs<std::string>(arg->mArg3), nullptr) << "the default caption when the window names none";

    GrowthFlow::PutInThroughTips(Storage().GetBagItem(1), [] {});
    Run("wait 0.1");
    EXPECT_EQ(itemwindowtest::OpenedWith("WingTips"), CodeShare::TipsOpenType::CallBack) << "a wing's tips window";
    // Without an item the callback must not run: the count stays at the 1 from the sword.
    GrowthFlow::PutInThroughTips(nullptr, [&] { ++putIn; });
    Run("wait 0.1");
    EXPECT_EQ(putIn, 1);
}

} // namespace
} // namespace growthtest
