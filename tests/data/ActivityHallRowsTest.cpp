// The Sort tables of the activity hall as their readers walk them: from the lower bound of
// a composite key, in unsigned key order.
#include <gtest/gtest.h>

#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/GrowthFixtures.h"
#include "data/RegistryScope.h"
#include "data/rows/ActivityHallRows.h"

TEST(ActivityHallRows, CalendarWalkFromTheLowerBoundStopsAtTheNextActivity) {
    // Declared first and so destroyed last, after the manager and the tables.
    RegistryScope registry;
    DataManager data;
    DBMgr db;
    // File order differs from key order; 6001 belongs to the next activity.
    growthfixtures::LoadInto(db, {{"ActivityCalendar",
                                   {R"({"ID": 6001, "ActivityID": 6, "ActivityTime": "21:00"})",
                                    R"({"ID": 5002, "ActivityID": 5, "ActivityTime": "20:30"})",
                                    R"({"ID": 5001, "ActivityID": 5, "ActivityTime": "9:30"})"}}});
    const auto& sorted = db.tblActivityCalendar->GetSortTable();
    std::vector<std::string> times;
    // Keys are the activity times 1000 plus a running number. No row has key 5000, so the lower
    // bound lands on 5001; the walk goes on to 5002 and stops at 6001, whose ActivityID is 6. The
    // size check ends it when the activity is the last one.
    for (size_t pos = sorted.LowerBound(5 * 1000); pos < sorted.size() && sorted.At(pos).ActivityID == 5; ++pos)
        times.push_back(sorted.At(pos).ActivityTime);
    EXPECT_EQ(times, (std::vector<std::string>{"9:30", "20:30"}));
}

TEST(ActivityHallRows, SettlementRewardsAreFoundByLowerBound) {
    RegistryScope registry;
    DataManager data;
    DBMgr db;
    growthfixtures::LoadInto(db, {{"activity_award_special",
                                   {R"({"id": 10101, "Specialval": 1})", R"({"id": 10102, "Specialval": 2})",
                                    R"({"id": 10201, "Specialval": 1})", R"({"id": 4294967295, "Specialval": 9})"}}});
    struct Case {
        uint64_t wanted;
        uint32_t found;
    };
    // An exact key finds itself, the gap at 10103 moves on to 10201, and 0 gives the first row.
    // 10202 reaches 4294967295, which a signed 32-bit order would have sorted to the front as -1.
    for (const Case& c : {Case{10102, 10102}, Case{10103, 10201}, Case{0, 10101}, Case{10202, 4294967295u}}) {
        const activity_award_special* row = db.tblActivityAwardSpecial->GetLowerBoundEntry(c.wanted);
        ASSERT_NE(row, nullptr) << c.wanted;
        EXPECT_EQ(row->id, c.found) << c.wanted;
    }
    // One past the largest 32-bit key finds nothing. Cut to 32 bits it would become 0 and return
    // row 10101.
    EXPECT_EQ(db.tblActivityAwardSpecial->GetLowerBoundEntry(4294967296ull), nullptr);
}
