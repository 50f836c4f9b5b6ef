/*
 * Checks that the generator repeats itself for equal seeds, keeps its draws inside the asked range
 * and varies when it seeds itself.
 */
#include <gtest/gtest.h>

#include "platform/Random.h"

#include <climits>
#include <set>
#include <vector>

TEST(Random, SameSeedGivesSameSequence) {
    plaf::Random a(42), b(42), c(43);
    std::vector<int> sa, sb, sc;
    for (int i = 0; i < 16; ++i) {
        sa.push_back(a.Next(0, 1000));
        sb.push_back(b.Next(0, 1000));
        sc.push_back(c.Next(0, 1000));
    }
    EXPECT_EQ(sa, sb);
    EXPECT_NE(sa, sc);

    // InitState seeds the generator behind the static Range, which is separate from the objects
    // above; seeding again must restart its sequence.
    plaf::Random::InitState(7);
    int first = plaf::Random::Range(0, 1'000'000);
    plaf::Random::InitState(7);
    EXPECT_EQ(plaf::Random::Range(0, 1'000'000), first);
}

TEST(Random, DrawsStayInTheHalfOpenRange) {
    struct Case { int lo, hi; };
    // The last range is 4294967295 wide, more than an int can hold, so a width computed in int
    // would overflow.
    for (Case c : {Case{0, 1}, Case{0, 3}, Case{-5, 5}, Case{-3, -1}, Case{INT_MIN, INT_MAX}}) {
        plaf::Random r(1);
        std::set<int> seen;
        for (int i = 0; i < 300; ++i) {
            int v = r.Next(c.lo, c.hi);
            ASSERT_GE(v, c.lo) << c.lo << ".." << c.hi;
            ASSERT_LT(v, c.hi) << c.lo << ".." << c.hi;
            seen.insert(v);
        }
        // The subtraction is widened for the same reason. With at most ten values, 300 draws reach
        // each one, and the fixed seed makes that repeatable.
        if (static_cast<long long>(c.hi) - c.lo <= 10) {
            EXPECT_EQ(seen.size(), static_cast<size_t>(c.hi - c.lo)) << "every value is reachable";
        }
    }
}

TEST(Random, EmptyRangeGivesItsMinimum) {
    plaf::Random r(1);
    EXPECT_EQ(r.Next(4, 4), 4);
    // With the bounds reversed, the first argument is returned, not the smaller one.
    EXPECT_EQ(r.Next(9, 2), 9);
}

TEST(Random, NewlySeededGeneratorsDiffer) {
    plaf::Random a = plaf::Random::NewSeeded(), b = plaf::Random::NewSeeded();
    std::vector<int> sa, sb;
    for (int i = 0; i < 4; ++i) {
        sa.push_back(a.Next(0, INT_MAX));
        sb.push_back(b.Next(0, INT_MAX));
    }
    EXPECT_NE(sa, sb);
}
