/*
 * Exercises the Utils and MathUtils helpers with small inputs whose answers can be worked out by
 * hand. The weighted choice is checked two ways: a fake draw function walks through the possible
 * draws to pin the mapping, and a seeded generator then checks that results stay within the
 * allowed indexes. The 7-bit integer test runs against a minimal byte buffer defined here; the
 * others pass plain vectors and values.
 */
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

#include "app/MathUtils.h"
#include "app/Utils.h"

namespace {

// The smallest buffer the 7-bit helpers need: typed byte reads that throw at the end.
struct ByteBuffer {
    std::vector<uint8_t> bytes;
    size_t rpos = 0;
    template <class T> T Read() {
        static_assert(std::is_same_v<T, uint8_t>);
        if (rpos >= bytes.size()) throw std::out_of_range("out of range");
        return bytes[rpos++];
    }
    void Write(uint8_t b) { bytes.push_back(b); }
};

TEST(Utils, SevenBitIntegers) {
    // Seven bits go in a byte, low group first, with the top bit set while more follow: 300 = 2 *
    // 128 + 44 gives 0x80 + 44 = 0xAC, then 0x02. 32 bits need five bytes, the last holding the
    // upper four bits, 0x0F.
    const std::pair<uint32_t, std::vector<uint8_t>> cases[] = {
        {0, {0x00}},
        {127, {0x7F}},
        {128, {0x80, 0x01}},
        {300, {0xAC, 0x02}},
        {0xFFFFFFFF, {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}},
    };
    for (const auto& [value, bytes] : cases) {
        ByteBuffer b;
        Utils::WriteToBuffer7BitEncodedInt(value, b);
        EXPECT_EQ(b.bytes, bytes) << value;
        EXPECT_EQ(Utils::ReadFromBuffer7BitEncodedInt(b), value);
        EXPECT_EQ(b.rpos, bytes.size());
    }

    ByteBuffer longForm{{0x80, 0x80, 0x80, 0x80, 0x80, 0x01}};  // 6th byte lands at bit 35 mod 32
    EXPECT_EQ(Utils::ReadFromBuffer7BitEncodedInt(longForm), 8u);

    // The top bit promises a byte that is not there; the buffer's own exception passes through the
    // reader.
    ByteBuffer cut{{0x80}};
    EXPECT_THROW(Utils::ReadFromBuffer7BitEncodedInt(cut), std::out_of_range);
}

TEST(Utils, LowerBound) {
    const std::vector<uint64_t> keys{10, 20, 30};
    // The result is where the key would be inserted, so 25 gives 2 and a key past the end gives
    // the size, 3; it does not tell whether the key is present.
    for (auto [key, index] : std::vector<std::pair<uint64_t, int>>{{20, 1}, {25, 2}, {35, 3}, {5, 0}, {10, 0}})
        EXPECT_EQ(Utils::lower_bound(keys, key), index) << key;
    EXPECT_EQ(Utils::lower_bound(std::vector<uint64_t>{}, uint64_t{1}), 0);

    const std::vector<int> descending{9, 7, 7, 3};
    // The order passed in must be the one the list is sorted by; of equal items the first is
    // found.
    EXPECT_EQ(Utils::lower_bound(descending, 7, std::greater<>()), 1);
    EXPECT_EQ(Utils::lower_bound(descending, 1, std::greater<>()), 4);
}

TEST(Utils, BitsMaskThePosition) {
    EXPECT_TRUE(Utils::BIT_ISSET(uint32_t{0x80000000}, 63));  // 63 & 31 = 31
    EXPECT_FALSE(Utils::BIT_ISSET(uint32_t{0x80000000}, 30));
    uint64_t wide = 0;
    // Shifting a 64-bit value by 64 is undefined in C++, so the position has to be masked first.
    Utils::BIT_SET(wide, 64);  // 64 & 63 = 0
    EXPECT_EQ(wide, 1u);
    Utils::BIT_SET(wide, 63);
    EXPECT_TRUE(Utils::BIT_ISSET(wide, 63));
    Utils::BIT_CLR(wide, 127);
    EXPECT_EQ(wide, 1u);
    uint32_t narrow = 0;
    Utils::BIT_SET(narrow, 33);
    EXPECT_EQ(narrow, 2u);
    Utils::BIT_CLR(narrow, 1);
    EXPECT_EQ(narrow, 0u);
}

TEST(Utils, WeightedChoiceNeverPicksAZeroWeight) {
    // Every possible draw, so the mapping from r to index is checked exactly.
    const std::vector<uint32_t> weights{0, 3, 0, 2};
    std::map<int, int> hits;
    for (uint64_t r = 0; r < 5; ++r)
        ++hits[Utils::RandomListIdxByWeight(weights, [r](uint64_t bound) {
            EXPECT_EQ(bound, 5u);
            return r;
        })];
    EXPECT_EQ(hits, (std::map<int, int>{{1, 3}, {3, 2}}));

    const Utils::DrawBelow never = [](uint64_t) -> uint64_t {
        ADD_FAILURE() << "no draw expected";
        return 0;
    };
    // With a zero sum there is nothing to draw below, so -1 comes back without a call to the
    // generator.
    EXPECT_EQ(Utils::RandomListIdxByWeight(std::vector<uint32_t>{}, never), -1);
    EXPECT_EQ(Utils::RandomListIdxByWeight(std::vector<uint32_t>{0, 0}, never), -1);

    plaf::Random random(7);
    for (int i = 0; i < 200; ++i) EXPECT_EQ(Utils::RandomListIdxByWeight(std::vector<uint32_t>{0, 10, 0}, random), 1);
    // Totals above the 32-bit range still choose within the list.
    for (int i = 0; i < 50; ++i) {
        int idx = Utils::RandomListIdxByWeight(std::vector<uint32_t>{0xFFFFFFFF, 0xFFFFFFFF, 0}, random);
        EXPECT_TRUE(idx == 0 || idx == 1) << idx;
    }
}

TEST(Utils, ShuffleKeepsTheItems) {
    std::vector<int> empty, one{5};
    Utils::ShuffleList(empty);
    Utils::ShuffleList(one);
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(one, std::vector<int>{5});

    std::vector<int> items{1, 2, 3, 4, 5, 6, 7, 8};
    plaf::Random random(3);
    bool moved = false;
    for (int i = 0; i < 20; ++i) {
        std::vector<int> shuffled = items;
        Utils::ShuffleList(shuffled, random);
        // One shuffle may return the same order by chance, so a change in any of the twenty runs
        // is enough.
        moved = moved || shuffled != items;
        std::sort(shuffled.begin(), shuffled.end());
        EXPECT_EQ(shuffled, items);
    }
    EXPECT_TRUE(moved);
}

TEST(Utils, PolygonAndLerp) {
    const std::vector<plaf::Vector2> square{{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    EXPECT_TRUE(Utils::IsInPolygon(4, square, 2, 2));
    EXPECT_FALSE(Utils::IsInPolygon(4, square, 5, 2));
    EXPECT_FALSE(Utils::IsInPolygon(4, square, -1, -1));
    // A concave "U": the notch is outside.
    const std::vector<plaf::Vector2> u{{0, 0}, {6, 0}, {6, 6}, {4, 6}, {4, 2}, {2, 2}, {2, 6}, {0, 6}};
    EXPECT_FALSE(Utils::IsInPolygon(8, u, 3, 4));
    EXPECT_TRUE(Utils::IsInPolygon(8, u, 1, 4));
    EXPECT_FALSE(Utils::IsInPolygon(0, square, 2, 2));
    EXPECT_FALSE(Utils::IsInPolygon(9, square, 9, 9));  // a count past the vertices is cut

    // The arguments are x, x0, x1, y0, y1. x = 2 lies outside 0..1 and goes on along the line to
    // 30, with no clamping; x0 == x1 leaves no slope to divide by, so y0 is returned.
    EXPECT_FLOAT_EQ(Utils::LerpValue(0.5f, 0, 1, 10, 20), 15.0f);
    EXPECT_FLOAT_EQ(Utils::LerpValue(2, 0, 1, 10, 20), 30.0f);
    EXPECT_FLOAT_EQ(Utils::LerpValue(123, 1, 1, 7, 9), 7.0f);
}

TEST(Utils, ListHelpers) {
    std::vector<int> list{1, 2, 3};
    EXPECT_EQ(Utils::PopList(list), 3);
    EXPECT_EQ(list, (std::vector<int>{1, 2}));
    ASSERT_NE(Utils::ListLast(list), nullptr);
    EXPECT_EQ(*Utils::ListLast(list), 2);
    EXPECT_EQ(*Utils::ListAt(list, 0), 1);
    EXPECT_EQ(Utils::ListAt(list, 2), nullptr);
    EXPECT_EQ(Utils::ListAt(list, -1), nullptr);

    std::vector<int> none;
    EXPECT_EQ(Utils::PopList(none), std::nullopt);
    EXPECT_EQ(Utils::ListLast(none), nullptr);

    const int array[] = {7, 8, 9, 10};
    Utils::AssignList(list, array);
    EXPECT_EQ(list, (std::vector<int>{7, 8, 9, 10}));

    const int* before = list.data();
    Utils::ResizeList(list, 2);
    EXPECT_EQ(list, (std::vector<int>{7, 8}));
    EXPECT_EQ(list.data(), before);  // the same list, cut
    Utils::ResizeList(list, 4);
    EXPECT_EQ(list, (std::vector<int>{7, 8, 0, 0}));
    std::optional<std::vector<int>> absent;
    Utils::ResizeList(absent, 3);
    EXPECT_EQ(absent, (std::vector<int>{0, 0, 0}));
}

TEST(Utils, HorizontalAngles) {
    const float pi = 3.14159265f;
    const vector3f east(1, 0, 0), north(0, 5, 1), west(-2, 0, 0);
    // The angle is measured in the x-z plane, y ignored, positive from +x towards +z; swapping the
    // arguments flips the sign. For opposite directions either sign of pi is right, hence the abs
    // below.
    EXPECT_NEAR(MathUtils::Calc2DIncludedAngle(east, north), pi / 2, 1e-6f);
    EXPECT_NEAR(MathUtils::Calc2DIncludedAngle(north, east), -pi / 2, 1e-6f);
    EXPECT_NEAR(std::abs(MathUtils::Calc2DIncludedAngle(east, west)), pi, 1e-6f);
    // A vertical vector has no horizontal direction and yields 0, the same as parallel ones;
    // Has2DAngle tells the cases apart.
    EXPECT_EQ(MathUtils::Calc2DIncludedAngle(east, vector3f(0, 1, 0)), 0.0f);

    // Turning by the included angle lines the first direction up with the second.
    vector3f dir(3, 1, 1);
    const vector3f target(-1, 0, 2);
    dir.rotateXZBy(MathUtils::Calc2DIncludedAngle(dir, target));
    EXPECT_NEAR(MathUtils::Calc2DIncludedAngle(dir, target), 0.0f, 1e-5f);
    EXPECT_FLOAT_EQ(dir.y, 1.0f);

    EXPECT_TRUE(vector3f(0, 0, 0.1f).Has2DAngle());
    EXPECT_FALSE(vector3f(0, 3, 0).Has2DAngle());
}

} // namespace
