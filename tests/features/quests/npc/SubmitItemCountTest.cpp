// The number of items one hand-over request carries: what the bag holds, at most what the
// condition still asks, and none once the progress reached the number (the u32 difference
// would wrap and hand the whole stack over).
#include <gtest/gtest.h>

#include "features/quests/npc/SubmitItemForm.h"

TEST(SubmitItemCount, TheBagIsLimitedByWhatTheConditionStillAsks) {
    struct Case {
        const char* name;
        uint32_t held;
        uint64_t asked;
        int64_t progress;
        uint32_t sent;
    };
    const Case cases[] = {
        {"need 5, progress 2, 10 held", 10, 5, 2, 3},
        {"one held", 1, 5, 2, 1},
        {"none held", 0, 5, 2, 0},
        {"progress past the number", 10, 5, 6, 0},
        {"progress at the number", 10, 5, 5, 0},
        {"the number's low 32 bits", 10, (uint64_t{1} << 32) | 4, 0, 4},
    };
    for (const Case& c : cases) EXPECT_EQ(SubmitItemForm::SubmitCount(c.held, c.asked, c.progress), c.sent) << c.name;
}
