// The equipment suits: their index built in the third load phase on a loading worker, the
// suits a set of pieces completes and the best forge suit; and the item definitions' tables.
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <thread>

#include "app/GameTools.h"
#include "data/DBMgr.h"
#include "data/DBLoader.h"
#include "data/DataManager.h"
#include "data/MoreRowChecks.h"
#include "data/RegistryScope.h"
#include "data/rows/ItemSideRows.h"
#include "features/items/records/ItemDef.h"
#include "features/items/records/ItemSuitManager.h"

namespace {

using nlohmann::json;

// Suit 7 needs three of 31, 32, 33; suit 8 needs two of 32, 34; suit 9 lists 35 twice and
// needs two.
const fixtures::TableValues kSuits{
    "ItemEquipSuit",
    {{{"pieceSetID", 7}, {"itemTypeID", {31, 32, 33}}, {"numOfSets", 3}},
     {{"pieceSetID", 8}, {"itemTypeID", {32, 34}}, {"numOfSets", 2}},
     {{"pieceSetID", 9}, {"itemTypeID", {35, 35}}, {"numOfSets", 2}}}};

// The suit calls take pointers to this bare type, so they can use nothing of a piece beyond these
// two getters.
struct Piece {
    uint32_t type = 0;
    uint32_t forge = 0;
    uint32_t GetItemTypeID() const { return type; }
    uint32_t GetItemEquipForgeLevel() const { return forge; }
};
using PiecePtr = std::shared_ptr<const Piece>;
PiecePtr P(uint32_t type, uint32_t forge = 0) { return std::make_shared<Piece>(Piece{type, forge}); }

class ItemSuits : public ::testing::Test {
protected:
    // The manager is a single instance that outlives the fixture, and `suits` is a reference to
    // it, so this assignment empties the shared index. Without it the check for no suit before the
    // load would depend on which test ran earlier.
    void TearDown() override { suits = ItemSuitManager(); }

    // The task has to be registered before the load runs, because the index is built by a phase of
    // that load.
    void Load() {
        ItemSuitManager::RegisterLoadTask(db);
        morerows::LoadGenerated(db, {"item_side.layout"}, {kSuits});
    }
    // Keeps order and duplicates, so a comparison with its result checks both.
    static std::vector<uint32_t> Ids(const std::vector<const ItemEquipSuit*>& rows) {
        std::vector<uint32_t> ids;
        for (const ItemEquipSuit* row : rows) ids.push_back(row->pieceSetID);
        return ids;
    }

    // Members are destroyed in reverse order, so the registry scope outlasts the data manager and
    // the database declared after it.
    RegistryScope registry;
    DataManager data;
    DBMgr db;
    ItemSuitManager& suits = ItemSuitManager::Instance();
};

} // namespace

TEST_F(ItemSuits, TheIndexIsBuiltOnTheLoadingWorkerBeforeTheLoadIsReported) {
    ItemSuitManager::RegisterLoadTask(db);
    std::mutex mutex;
    std::vector<std::string> order;
    const std::thread::id main = std::this_thread::get_id();
    // On one worker the third phase runs its tasks in registration order, so this one runs
    // right after the suits' task, on the same thread.
    db.AddPhaseTask(3, [&] {
        std::lock_guard lock(mutex);
        // One entry records both the thread and whether the index is there yet: had the suits'
        // task not run before this one, the entry would read "worker none".
        order.push_back(std::string(std::this_thread::get_id() == main ? "main" : "worker") +
                        (ItemSuitManager::Instance().IsItemInSuit(31) ? " suits" : " none"));
    });
    const std::string dir = fixtures::TempDir();
    ASSERT_NO_FATAL_FAILURE(fixtures::Generate({"item_side.layout"}, fixtures::DatabaseArgs(dir, {kSuits})));
    EXPECT_FALSE(suits.IsItemInSuit(31)) << "no suit before the load";
    bool finished = false;
    DBLoader::onLoadFinished = [&] {
        std::lock_guard lock(mutex);
        order.push_back("finished");
        finished = true;
    };
    db.StartLoader(fixtures::ReadFile(dir + "/w.bin"), 1);
    // The test drives the frame update itself until the callback has set the flag.
    while (!finished) {
        GameTools::Update();
        std::this_thread::yield();
    }
    // The callback sits in a static and captures this test's locals by reference, so it is cleared
    // before they go out of scope.
    DBLoader::onLoadFinished = nullptr;
    EXPECT_EQ(order, (std::vector<std::string>{"worker suits", "finished"}));
}

TEST_F(ItemSuits, EachTypeListsItsSuitsInTableOrder) {
    Load();
    EXPECT_EQ(Ids(*suits.GetItemInSuitList(32)), (std::vector<uint32_t>{7, 8}));
    EXPECT_EQ(Ids(*suits.GetItemInSuitList(35)), (std::vector<uint32_t>{9, 9})) << "listed twice, indexed twice";
    EXPECT_FALSE(suits.GetItemInSuitList(36));
    EXPECT_FALSE(suits.IsItemInSuit(36));
    EXPECT_TRUE(suits.IsItemInSuit(34));

    suits.LoadSuitCfg();  // a second load starts over
    // Type 32 belongs to suits 7 and 8; a load that appended to the old index would give 4 here.
    EXPECT_EQ(suits.GetItemInSuitList(32)->size(), 2u);
}

TEST_F(ItemSuits, ASuitIsCompleteWithItsNumberOfPiecesInArrayOrder) {
    Load();
    // The order 33, 31, 32 differs from the table's 31, 32, 33 on purpose, so the result shows
    // which of the two orders is kept.
    const PiecePtr a = P(33), b = P(31), c = P(32);
    EXPECT_TRUE(suits.GetMaxSetSuitList(std::vector<PiecePtr>{a, nullptr, b}).empty()) << "two of three";

    const std::array<PiecePtr, 4> four{a, nullptr, b, c};
    const auto complete = suits.GetMaxSetSuitList(four);
    ASSERT_EQ(complete.size(), 1u);
    EXPECT_EQ(complete[0].first->pieceSetID, 7u);
    // The pieces come back in the order of the input with the null place dropped, not in the order
    // of the suit's row.
    EXPECT_EQ(complete[0].second, (std::vector<PiecePtr>{a, b, c}));

    // Two pieces of one type both count; suits come in the order first met.
    const auto twice = suits.GetMaxSetSuitList(std::vector<PiecePtr>{P(34), P(34), a, b, c});
    ASSERT_EQ(twice.size(), 2u);
    EXPECT_EQ(twice[0].first->pieceSetID, 8u);
    // Both 34s and the 32 count for suit 8. It needs only two, and the third piece is kept in the
    // list rather than cut off.
    EXPECT_EQ(twice[0].second.size(), 3u);
    EXPECT_EQ(twice[1].first->pieceSetID, 7u);
    // A type listed twice in its suit counts twice.
    EXPECT_EQ(suits.GetMaxSetSuitList(std::vector<PiecePtr>{P(35)}).size(), 1u);
}

// A suit's value is the lowest forge level among its pieces. With 31 at 5, 32 at 9 and 33 at 7,
// suit 7 has 5; with 34 at 6 and the same 32 at 9, suit 8 has 6 and wins.
TEST_F(ItemSuits, TheBestForgeSuitHasTheLargestSmallestForgeLevelFirstMetOnTies) {
    Load();
    struct Case {
        const char* name;
        std::vector<ItemSuitManager::Piece> pieces;
        // A suit of 0 stands for a null result. The value alone cannot tell that case apart, since
        // a complete suit at forge 0 also has value 0.
        uint32_t suit, value;
    };
    const Case cases[] = {
        {"nothing complete", {{31, 9}, {32, 9}}, 0, 0},
        {"5 and 5: the first", {{31, 5}, {32, 9}, {33, 7}, {34, 5}}, 7, 5},
        {"5 and 6: the second", {{31, 5}, {32, 9}, {33, 7}, {34, 6}}, 8, 6},
        {"forge 0 still wins", {{35, 0}}, 9, 0},
    };
    for (const Case& c : cases) {
        const ItemSuitManager::ForgeSuit best = suits.GetBestForgeSuit(c.pieces);
        EXPECT_EQ(best.suit ? best.suit->pieceSetID : 0, c.suit) << c.name;
        EXPECT_EQ(best.value, c.value) << c.name;
    }
    // The same rule applied to item pointers: the null is skipped and suit 8 gets the lower of 4
    // and 3.
    EXPECT_EQ(suits.GetBestForgeSuit(std::vector<PiecePtr>{P(34, 4), nullptr, P(32, 3)}).value, 3u) << "over items";
}

TEST(ItemDefinitions, QualityFramesAndThePurificationSlots) {
    const char* frames[] = {"quality_white", "quality_blue", "quality_purple", "quality_orange",
                            "quality_red",   "quality_green", "kuang_jin",     "kuang_jin"};
    // Qualities 6 and 7 share one frame, so the name does not identify the quality.
    for (uint32_t q = 0; q < 8; ++q) EXPECT_EQ(ItemDef::GetSpriteNameByQuality(q), frames[q]) << q;
    std::vector<uint32_t> slots;
    for (ItemDef::ItemSolt slot : ItemDef::PureHelpIndexToSlot) slots.push_back(static_cast<uint32_t>(slot));
    // The slots are not one unbroken range: 607 and 611 are absent, so index 7 is slot 608 and a
    // slot cannot be computed as 600 plus the index.
    EXPECT_EQ(slots, (std::vector<uint32_t>{600, 601, 602, 603, 604, 605, 606, 608, 609, 610, 612, 613}));
}
