// The talisman tree: the manager marks itself dirty on the item events that may touch
// talismans and raises one update per dirty frame; the tree keeps first roots and unique
// children.
#include <gtest/gtest.h>

#include "app/MPEventManager.h"
#include "features/items/model/TalismanManager.h"
#include "world/Hero.h"

namespace {

class Talismans : public ::testing::Test {
protected:
    // Both maps are static and would carry one test's nodes and roots into the next.
    ~Talismans() override {
        TalismanManager::dicMap.clear();
        TalismanManager::mHolyRootMap.clear();
        Hero::ResetInstanceForTests();
    }
    // The updates raised and delivered in one pass of the bus.
    int Updates() {
        int count = 0;
        // The address of the local counter is the handler's key. It must be removed before
        // returning, as the lambda refers to that counter.
        bus.AddEventHandlerOfObj(&count, MPETypes::TALISMAN_UPDATA, [&count](const MPEventArgs&) { ++count; });
        bus.Update();
        bus.RemoveAllMPEventHandlerOfObj(&count);
        return count;
    }
    // The source slot fills the high 32 bits and the target slot the low 32, as the failure
    // message below unpacks them.
    static uint64_t Swap(uint32_t from, uint32_t to) { return uint64_t{from} << 32 | to; }

    MPEventManager bus;
    TalismanManager manager{Hero::Instance()};
};

} // namespace

TEST_F(Talismans, ItemEventsAndSwapsThroughATalismanSlotMarkItDirty) {
    struct Case {
        MPETypes type;
        uint64_t uid;
        bool dirty;
    };
    // The swap rows pin the talisman slots' edges: 614 and 649 mark the manager dirty, 613 and 650
    // do not, and either end of the swap is enough. The last row shows that the manager's own
    // update event does not mark it dirty again.
    const Case cases[] = {
        {MPETypes::ITEMSTORAGE_LOAD, 0, true}, {MPETypes::ITEM_ADD, 0, true},
        {MPETypes::ITEM_REMOVE, 0, true},      {MPETypes::ITEM_UPDATE, 0, true},
        {MPETypes::ITEMSTORAGE_SWAP, Swap(10, 620), true}, {MPETypes::ITEMSTORAGE_SWAP, Swap(620, 10), true},
        {MPETypes::ITEMSTORAGE_SWAP, Swap(10, 614), true}, {MPETypes::ITEMSTORAGE_SWAP, Swap(649, 10), true},
        {MPETypes::ITEMSTORAGE_SWAP, Swap(10, 20), false}, {MPETypes::ITEMSTORAGE_SWAP, Swap(10, 650), false},
        {MPETypes::ITEMSTORAGE_SWAP, Swap(613, 10), false}, {MPETypes::TALISMAN_UPDATA, 0, false},
    };
    for (const Case& c : cases) {
        bus.AddNewEvent(c.type, c.uid);
        bus.Update();
        EXPECT_EQ(manager.IsDirty(), c.dirty) << static_cast<int>(c.type) << " " << (c.uid >> 32) << " " << (c.uid & 0xffffffff);
        // Clears the flag, so each case starts clean, and queues the update that Updates then
        // counts.
        manager.Update();
        EXPECT_FALSE(manager.IsDirty());
        EXPECT_EQ(Updates(), c.dirty ? 1 : 0);
    }
}

// Two delayed calls merge into one update, raised by the first manager.Update(); the second finds
// nothing to do. Dirty(true) raises its update without waiting and leaves the flag clear.
TEST_F(Talismans, RightNowResetsAtOnceOtherwiseOnceAtTheNextUpdate) {
    manager.Dirty(false);
    manager.Dirty(false);
    EXPECT_EQ(Updates(), 0);
    manager.Update();
    manager.Update();
    EXPECT_EQ(Updates(), 1);
    manager.Dirty(true);
    EXPECT_FALSE(manager.IsDirty());
    EXPECT_EQ(Updates(), 1);
}

// A zero on either side adds nothing. Stored values are one less than those passed: AddNode(3, 5)
// files child 4 under 2, and AddRoot(7, 4) stores 3, which the later 9 does not replace.
TEST_F(Talismans, TheTreeKeepsTheFirstRootAndEachChildOnce) {
    TalismanManager::AddNode(0, 5);
    TalismanManager::AddNode(3, 0);
    EXPECT_TRUE(TalismanManager::dicMap.empty());
    TalismanManager::AddNode(3, 5);
    TalismanManager::AddNode(3, 5);
    TalismanManager::AddNode(3, 6);
    EXPECT_EQ(TalismanManager::dicMap, (std::map<uint32_t, std::vector<uint32_t>>{{2, {4, 5}}}));
    TalismanManager::AddRoot(7, 4);
    TalismanManager::AddRoot(7, 9);
    EXPECT_EQ(TalismanManager::mHolyRootMap, (std::map<uint32_t, uint32_t>{{7, 3}}));
}
