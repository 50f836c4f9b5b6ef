/*
 * Checks how buff records and the aura buff list work out their remaining time, on a fake clock
 * that moves only when a test steps it. Records are written as wire bytes and read back through a
 * packet, so the tests cover the parsing together with the arithmetic that follows it. A record
 * keeps a start time in whole seconds and derives the remaining time from it, while the aura list
 * works with expiry times in milliseconds and refreshes its figures in Update. The list tests
 * therefore have to call Update after stepping the clock and before reading progress or remaining
 * time.
 */
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ServerValue.h"
#include "combat/buffs/AuraBuffList.h"
#include "combat/records/BuffDataInfo.h"
#include "combat/records/CombatRecordWriter.h"
#include "combat/records/FakeSpells.h"
#include "buffer/NetBuffer.h"
#include "platform/Clock.h"
#include "platform/FrameDriver.h"
#include "platform/Log.h"

namespace buffrecordstest {

namespace {

const ObjGUID kCaster = ObjGUID::MakeGuid(1, 10, 3);
constexpr uint32_t kSpell = 4001;
constexpr const char* kMessage = "SMSG_SPELL_SYNC_BUFF_INFO";

// Registers the one spell that records and list items can resolve to; another id, such as 9999
// below, stays unknown.
struct BuffClockTest : ::testing::Test {
    plaf::FakeClockScope clock;
    plaf::FrameDriver driver;
    combattest::FakeSpells spells;

    BuffClockTest() {
        spells.Effect(kSpell, 1, 0);
        // The fraction of 0.6 s tells cutting from rounding: 100600 ms cut to whole seconds is
        // 100000, while rounding would give 101000.
        driver.Step(100.6);  // the buff clock reads 100000
    }

    // Builds a packet holding a single buff and reads it back. The surplus is the time still left
    // as the server reports it, with 0 standing for a buff that has its full duration ahead.
    static BuffDataInfo Read(uint64_t duration, uint64_t surplus) {
        combatwire::RecordWriter w;
        combatwire::Buff(w, {.caster = kCaster.value, .spellId = kSpell, .duration = duration, .remaining = surplus, .extraArgs = ""});
        NetBuffer packet(w.Bytes(), 0, static_cast<int>(w.Size()));
        BuffDataInfo buff;
        buff.FromPacket(packet, kMessage);
        return buff;
    }
};

TEST_F(BuffClockTest, TheStartCountsInWholeSecondsAndGivesTheRemainingTime) {
    struct Case {
        uint64_t duration, surplus;
        int64_t start, remaining;
        uint32_t countdown;
    };
    // The start is the clock less the time already used. For 30000/10000 that is 100000 - 20000 =
    // 80000, which leaves 80000 + 30000 - 100000 = 10000. A surplus above the duration puts the
    // start in the future: 5000/8000 gives 103000 and 8000 ms left.
    for (const Case& c : {Case{30000, 0, 100000, 30000, 30}, Case{30000, 10000, 80000, 10000, 10},
                          Case{0, 0, 100000, 0, 0}, Case{5000, 8000, 103000, 8000, 8}}) {
        SCOPED_TRACE(std::to_string(c.duration) + "/" + std::to_string(c.surplus));
        BuffDataInfo buff = Read(c.duration, c.surplus);
        EXPECT_EQ(buff.start, c.start);
        EXPECT_EQ(buff.RemainingMs(), c.remaining);
        EXPECT_EQ(BuffCountdownSeconds(buff.RemainingMs()), c.countdown);
        EXPECT_TRUE(buff.IsResolved());
    }
    // A time update: the remaining time becomes the new surplus.
    BuffDataInfo buff = Read(30000, 0);
    // By now 25000 ms of the buff would be left, so the 10000 below can only come from the update.
    driver.Step(5);
    buff.SetSurplusTime(10000);
    EXPECT_EQ(buff.RemainingMs(), 10000);
}

TEST_F(BuffClockTest, TimesBeyondWhatATimeSpanHoldsAreKeptAtItsEnd) {
    constexpr uint64_t kSignedMost = std::numeric_limits<int64_t>::max();
    constexpr uint64_t kUnsignedMost = std::numeric_limits<uint64_t>::max();
    constexpr int64_t kSpan = servervalue::kMaxSpanMilliseconds;
    struct Case {
        uint64_t duration, surplus;
        int64_t remaining;
        size_t warnings;
    };
    // Each value above the span is cut to it and warned about once, so two oversized values give
    // two warnings. An oversized duration with a valid surplus still leaves that surplus of 1000
    // ms, and a duration of exactly the span passes without a warning.
    for (const Case& c : {Case{30000, kSignedMost, kSpan, 1}, Case{kSignedMost, 0, kSpan, 1},
                          Case{kUnsignedMost, kUnsignedMost, kSpan, 2}, Case{kUnsignedMost, 1000, 1000, 1},
                          Case{static_cast<uint64_t>(kSpan), 0, kSpan, 0}}) {
        SCOPED_TRACE(std::to_string(c.duration) + "/" + std::to_string(c.surplus));
        plaf::LogCapture log;
        BuffDataInfo buff = Read(c.duration, c.surplus);
        EXPECT_EQ(buff.RemainingMs(), c.remaining);
        EXPECT_EQ(log.CountContaining(plaf::LogLevel::Warning, "SMSG_SPELL_SYNC_BUFF_INFO: buff "), c.warnings);
    }
    // The rule itself saturates for a record set up past the reads.
    EXPECT_EQ(BuffRemainingMs(kUnsignedMost, std::numeric_limits<int64_t>::max()),
              std::numeric_limits<int64_t>::max() - 100000);
    // Subtracting the clock from the smallest start would overflow, so the result stays at the
    // minimum.
    EXPECT_EQ(BuffRemainingMs(0, std::numeric_limits<int64_t>::min()), std::numeric_limits<int64_t>::min());
}

// The buff is made from a spell id alone, with no packet and no duration, yet it has to resolve
// like one that was read.
TEST_F(BuffClockTest, AFakeBuffIsSpecialWithoutCountdown) {
    BuffDataInfo buff;
    buff.FakeBuffBySpellId(kSpell);
    EXPECT_TRUE(buff.isSpecial);
    EXPECT_TRUE(buff.IsResolved());
    EXPECT_EQ(buff.spellLevel, 0u);
    EXPECT_EQ(BuffCountdownSeconds(buff.RemainingMs()), 0u);
}

TEST_F(BuffClockTest, AuraListItemsAsTheViewsReadThem) {
    AuraBuffList list;
    list.Init();
    // List times keep the 600 ms that the buff clock drops, so they must not be compared with a
    // record's start.
    const uint32_t now = 100600;  // ms on the real-time clock
    list.addItem(kCaster, kSpell, 0, now + 10000, 20000, 1, true);
    list.addItem(kCaster, 9999, 0, now, 1000, 1, false);  // unknown spell: ignored
    ASSERT_EQ(list.getItemNumber(), 1u);
    EXPECT_TRUE(list.isRefresh());
    list.setRefresh(false);

    // Same spell and caster with another effect index updates the listed item.
    list.addItem(kCaster, kSpell, 1, now + 10000, 5000, 3, false);
    EXPECT_EQ(list.getItemNumber(), 1u);
    EXPECT_EQ(list.getStack(0), 3u);
    // Only the stack follows the second call: the longest duration stays at 20000 although 5000
    // was passed, and the item stays a debuff although false was passed.
    EXPECT_EQ(list.getItemData(0)->maxDuriation, 20000);
    EXPECT_TRUE(list.isDebuff(0));
    EXPECT_TRUE(list.isRefresh());
    list.setRefresh(false);
    // updateItem with that other effect index matches nothing but marks refresh.
    list.updateItem(kCaster, kSpell, 1, now, 1, 9, false);
    // The stack of 9 was not taken over. The refresh flag therefore says that an update came in,
    // not that an item changed.
    EXPECT_EQ(list.getStack(0), 3u);
    EXPECT_TRUE(list.isRefresh());

    list.Update(0);
    // Progress runs from 0 to 50 and not to 100: with 10000 of 20000 ms left, half of the time is
    // used and half of 50 is 25.
    EXPECT_EQ(list.getProgress(0), 25);
    EXPECT_EQ(list.getRemainTime(0), 10000);
    EXPECT_TRUE(list.CheckHasBuffBySpellID(kSpell));
    // Ten seconds past the expiry the remaining time is held at 0 and progress at 50. The item
    // stays in the list until it is removed, but the check by spell id no longer finds it.
    driver.Step(20);
    list.Update(0);
    EXPECT_EQ(list.getProgress(0), 50);
    EXPECT_EQ(list.getRemainTime(0), 0);
    EXPECT_FALSE(list.CheckHasBuffBySpellID(kSpell));

    // Outside the list: the fixed answers.
    EXPECT_EQ(list.getProgress(1), 51);
    EXPECT_EQ(list.getStack(1), 0u);
    EXPECT_EQ(list.getRemainTime(-1), 0);
    EXPECT_FALSE(list.isDebuff(5));
    EXPECT_FALSE(list.isUnlimitDuration(5));
    EXPECT_EQ(list.getItemData(1), nullptr);
    EXPECT_EQ(list.GetExpEffect(), 0.0f);

    list.removeItem(kSpell);
    EXPECT_EQ(list.getItemNumber(), 0u);
}

TEST_F(BuffClockTest, AnUnlimitedItemKeepsItsDeltaTime) {
    AuraBuffList list;
    // The largest 32-bit value as the duration marks an item without an end; it is widened without
    // a sign, so it arrives as 4294967295.
    WaitingAuraBuff entry{kCaster, kSpell, 0, 100600, static_cast<uint64_t>(uint32_t(-1)), 1, false};
    list.addItem(entry);
    driver.Step(30);
    list.Update(0);
    ASSERT_EQ(list.getItemNumber(), 1u);
    // The expiry time passed in lies 30 s back by now, and still Update leaves the delta at 0 for
    // an unlimited item.
    EXPECT_EQ(list.getItemData(0)->deltaTime, 0.0f);
    EXPECT_TRUE(list.isUnlimitDuration(0));
    // Being listed is not enough for this check: the unlimited item counts as one item but is not
    // found by its spell id.
    EXPECT_FALSE(list.CheckHasBuffBySpellID(kSpell));
    // The value is stored as the expiry time itself and is not added to the current time.
    list.updateDuration(kSpell, 5);
    EXPECT_EQ(list.getItemData(0)->expireAppTime, 5u);
}

} // namespace

} // namespace buffrecordstest
