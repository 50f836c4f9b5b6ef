/*
 * Checks the client's spell cooldown records and the store that keeps them, on a clock that moves
 * only when a test steps it. A test builds a record from wire fields with ReadCooldown, either
 * flushes it directly or puts it into CoolDownMgr under a kind and an id, steps the clock, and
 * compares the charges, the remaining time and whether the spell can be cast. The tables cover
 * recovery periods, extra charges and values too large for a time span. The others cover the
 * clock's precision, reads that leave the stored record alone, unknown kinds, and the lifetime of
 * the store's instance.
 */
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ServerValue.h"
#include "combat/model/CombatErrors.h"
#include "combat/model/CoolDownMgr.h"
#include "combat/records/CooldownRecord.h"
#include "platform/Clock.h"
#include "platform/FrameDriver.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

namespace cooldowntest {

namespace {

constexpr uint32_t kSpell = static_cast<uint32_t>(CooldownTypes::COOLDOWN_TYPE_SPELL);

struct CoolDownTest : ::testing::Test {
    // Members are built in this order and destroyed in reverse, so the fake clock is in place
    // before the driver steps it and before the store exists.
    plaf::FakeClockScope clock;
    plaf::FrameDriver driver;
    plaf::GameObject* start = plaf::GameObject::Create("AppStart");
    // The component belongs to start, so this reference is dead once start is destroyed.
    CoolDownMgr& store = *start->AddComponent<CoolDownMgr>();

    CoolDownTest() { driver.Step(100); }  // client time 100000 ms
    // TheInstanceFollowsTheComponent destroys start itself and nulls the pointer, hence the check.
    ~CoolDownTest() override {
        if (start) plaf::GameObject::DestroyImmediate(start);
    }

    // The record as the server would send it `elapsed` ms into its recovery.
    static SpellCooldownInfo Read(const combatwire::CooldownFields& fields) { return combatwire::ReadCooldown(fields); }
};

TEST_F(CoolDownTest, ThePlainRecordRunsOutAndIsRemoved) {
    store.AddCoolDown(kSpell, 7, Read({.recovery = 5000, .elapsed = 1000}));
    SpellCooldownInfo info;
    ASSERT_TRUE(store.GetCoolDownSpell(7, info));
    EXPECT_EQ(info.GetRemainder(), 4000u);
    EXPECT_FALSE(info.CanCast());
    EXPECT_FALSE(info.IsShowCdCount());
    // Exactly the 4000 ms that were left. A remainder of zero already counts as run out, so the
    // lookup fails at the limit and not one step later.
    driver.Step(4);
    EXPECT_FALSE(store.GetCoolDownSpell(7, info));
    store.RemoveCoolDown(kSpell, 7);  // a missing key is no error
    EXPECT_FALSE(store.GetCoolDownSpell(7, info));
}

TEST_F(CoolDownTest, FlushCasesAsATable) {
    struct Case {
        const char* name;
        combatwire::CooldownFields fields;
        double after;  // seconds after the read of the record
        float moreCount;
        bool running;
        bool canCast;
        uint64_t remainder;
    };
    // The period is recovery plus cooldown. A period of zero or less fills the charges at once to
    // storageMax plus extraMax: 2 + 1 = 3, or 0 + 0 = 0 even from 4. With 10000 ms per charge, 10
    // s turn 1 into 2 and recovery goes on; by 25 s the limit of 3 is reached and it stops. An
    // extraRecover of 0.5 makes each period worth 1.5, so 2 periods give 3; at -1 a period is
    // worth nothing, and 2.5 periods leave 500 ms. The last row starts a full period at the flush.
    const std::vector<Case> cases = {
        {"period 0", {.recovery = 1000, .storageMax = 2, .elapsed = 10, .cooldown = -1000, .extraMax = 1}, 0, 3, false, true, 0},
        {"negative period", {.recovery = 0, .storageMax = 0, .elapsed = 5, .cooldown = -5, .moreCount = 4}, 0, 0, false, true, 0},
        {"charges after 10 s", {.recovery = 10000, .storageMax = 3, .elapsed = 0, .moreCount = 1}, 10, 2, true, true, 0},
        {"charges after 25 s", {.recovery = 10000, .storageMax = 3, .elapsed = 0, .moreCount = 1}, 25, 3, false, true, 0},
        {"extra recovery 0.5", {.recovery = 1000, .storageMax = 5, .elapsed = 0, .extraRecover = 0.5f}, 2, 3, true, true, 0},
        {"extra recovery -1", {.recovery = 1000, .storageMax = 5, .elapsed = 0, .extraRecover = -1}, 2.5, 0, true, false, 500},
        {"negative cooldown time", {.recovery = 5000, .elapsed = 1000, .cooldown = -2000}, 0, 0, true, false, 2000},
        {"no recovery running", {.recovery = 5000, .storageMax = 2, .elapsed = -1, .moreCount = 0}, 0, 0, true, false, 5000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpellCooldownInfo info = Read(c.fields);
        driver.Step(c.after);
        info.Flush();
        EXPECT_FLOAT_EQ(info.MoreCount, c.moreCount);
        // kNoRecovery in StartTime marks a record with no recovery under way, as once the charges
        // are full.
        EXPECT_EQ(info.StartTime != SpellCooldownInfo::kNoRecovery, c.running);
        EXPECT_EQ(info.CanCast(), c.canCast);
        EXPECT_EQ(info.GetRemainder(), c.remainder);
    }
}

// A period is cut to kSpan before it is counted down. In the first row the 1000 ms of cooldown and
// of elapsed cancel out, so it expects the same as the second: the span less the one second
// stepped. In the third the recovery is long over, yet the record, with its storageMax of 1, is
// still found, unlike the plain one that ran out.
TEST_F(CoolDownTest, TimesBeyondWhatATimeSpanHoldsAreKeptAtItsEnd) {
    constexpr int64_t kSpan = servervalue::kMaxSpanMilliseconds;
    constexpr int64_t kSignedMost = std::numeric_limits<int64_t>::max();
    struct Case {
        const char* name;
        combatwire::CooldownFields fields;
        bool canCast;
        uint64_t remainder;  // one second after the read
    };
    const std::vector<Case> cases = {
        {"recovery past the span", {.recovery = static_cast<uint64_t>(kSignedMost), .elapsed = 1000, .cooldown = 1000},
         false, static_cast<uint64_t>(kSpan) - 1000},
        {"recovery of every bit", {.recovery = std::numeric_limits<uint64_t>::max(), .elapsed = 0}, false,
         static_cast<uint64_t>(kSpan) - 1000},
        {"elapsed past the span", {.recovery = 5000, .storageMax = 1, .elapsed = kSignedMost}, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Opened inside the loop and before the read, so each case counts its own warnings from
        // zero and must log exactly one.
        plaf::LogCapture log;
        // Each case reuses id 11, so adding has to replace the record of the case before.
        store.AddCoolDown(kSpell, 11, Read(c.fields));
        driver.Step(1);
        SpellCooldownInfo info;
        ASSERT_TRUE(store.GetCoolDownSpell(11, info));
        EXPECT_EQ(info.CanCast(), c.canCast);
        EXPECT_EQ(info.GetRemainder(), c.remainder);
        EXPECT_EQ(log.CountContaining(plaf::LogLevel::Warning, "SMSG_SPELL_COOLDOWN: cooldown "), 1u);
    }
}

TEST_F(CoolDownTest, AClockAtFiveHoursOfUptimeKeepsItsMilliseconds) {
    // The constructor has already stepped 100 s.
    driver.Step(5 * 3600 - 100);  // 18000 s since start-up
    ASSERT_EQ(CoolDownClockMs(), 18'000'000);
    SpellCooldownInfo info = Read({.recovery = 5000, .elapsed = 0});
    // Steps that are exact in binary, so that only the clock's own precision shows.
    const struct {
        double step;
        int64_t clock;
        uint64_t remainder;
    } steps[] = {{0.125, 18'000'125, 4875}, {0.0078125, 18'000'132, 4868}, {0.001953125, 18'000'134, 4866}};
    // The clock cuts fractions off: 0.125 + 0.0078125 s is 132.8 ms and reads as 132, which leaves
    // 5000 - 132 = 4868. The first value, 18000125, is odd and above 2 to the 24th, so a
    // single-precision count of milliseconds could not hold it.
    for (const auto& s : steps) {
        driver.Step(s.step);
        EXPECT_EQ(CoolDownClockMs(), s.clock);
        EXPECT_EQ(info.GetRemainder(), s.remainder);
    }
}

TEST_F(CoolDownTest, ReadsFlushACopyAndLeaveTheStoredRecord) {
    store.AddCoolDown(kSpell, 9, Read({.recovery = 10000, .storageMax = 3, .elapsed = 0, .moreCount = 1}));
    driver.Step(10);
    SpellCooldownInfo first, second;
    ASSERT_TRUE(store.GetCoolDownSpell(9, first));
    ASSERT_TRUE(store.GetCoolDownSpell(9, second));
    // 10 s at 10000 ms per charge add one to the single charge sent.
    EXPECT_FLOAT_EQ(first.MoreCount, 2);
    EXPECT_FLOAT_EQ(second.MoreCount, 2);  // not 3: the stored record is as the server sent it
    EXPECT_TRUE(second.IsShowCdCount());
    // Category and global records are kept under their own kinds.
    store.AddCoolDown(1, 9, Read({.recovery = 3000, .elapsed = 0}));
    SpellCooldownInfo category;
    // Id 9 is also in use by the spell record above; 3000 and not 10000 shows that the two do not
    // overwrite one another.
    EXPECT_TRUE(store.GetCoolDown(1, 9, category));
    EXPECT_EQ(category.RecoveryTime, 3000u);
}

TEST_F(CoolDownTest, AKindOutsideTheStoreIsAFormatError) {
    EXPECT_THROW(store.AddCoolDown(3, 1, SpellCooldownInfo{}), CoolDownTypeError);
    EXPECT_THROW(store.RemoveCoolDown(7, 1), CoolDownTypeError);
    SpellCooldownInfo info;
    // The refused calls left no record behind, and asking for an absent id gives false and not an
    // error.
    EXPECT_FALSE(store.GetCoolDownSpell(1, info));
}

// The count shows for more than one charge, or at zero charges when an extra maximum is set.
TEST_F(CoolDownTest, ShowCountRule) {
    SpellCooldownInfo info;
    info.MoreCount = 1;
    EXPECT_FALSE(info.IsShowCdCount());
    info.MoreCount = 2;
    EXPECT_TRUE(info.IsShowCdCount());
    info.MoreCount = 0;
    info.ExtraMax = 1;
    EXPECT_TRUE(info.IsShowCdCount());
}

TEST_F(CoolDownTest, TheInstanceFollowsTheComponent) {
    EXPECT_EQ(CoolDownMgr::Instance(), &store);
    plaf::GameObject::DestroyImmediate(start);
    // Keeps the destructor from destroying it again. store refers to a destroyed component from
    // here on, so only the static Instance is asked.
    start = nullptr;
    EXPECT_EQ(CoolDownMgr::Instance(), nullptr);
}

} // namespace

} // namespace cooldowntest
