// The player's model choices, typed reads with a conversion, the bounded GetEquipment, the
// wealth level, the equipped mount's speed and the run rule.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "data/rows/GlobalValueId.h"
#include "world/PlayerTestSupport.h"
#include "world/UnitTestSupport.h"

using AT = ItemEquipAttachType;
using playertest::DressedPlayer;
using unittest::WorldData;

namespace {

constexpr uint32_t kHuman = 101;      // level 30, model 7000
constexpr uint32_t kWerewolf = 102;   // level 100: a transform, model 9100
constexpr uint32_t kHumanModel = 7000;
constexpr uint32_t kWerewolfModel = 9100;
const ObjGUID kId = ObjGUID::MakeGuid(1, 10, 8);

class PlayerModels : public ::testing::Test {
protected:
    // The rows hold the limits the tests step around. Careers 3 and 5 run without boots, and
    // others need boots of forge level 7. The wealth row with 0 sits between two real thresholds.
    // The mount rows pair attTypes with attValues by position, and rows 3 and 4 have fewer values
    // than types.
    void SetUp() override {
        data.Load({{"CharPrototype",
                    {{{"charTypeId", kHuman}, {"level", 30}, {"modelId", kHumanModel}},
                     {{"charTypeId", kWerewolf}, {"level", 100}, {"modelId", kWerewolfModel}}}},
                   {"GlobalValue",
                    {{{"Id", static_cast<uint32_t>(global_value_Id::UnlimitedRunning)}, {"u32Vals", {3, 5}}},
                     {{"Id", static_cast<uint32_t>(global_value_Id::CanRunShoesLevel)}, {"value", 7}}}},
                   {"LvSummary",
                    {{{"Level", 1}, {"Wealth", 100.0}},
                     {{"Level", 2}, {"Wealth", 500.0}},
                     {{"Level", 3}, {"Wealth", 0.0}},
                     {{"Level", 4}, {"Wealth", 700.0}}}},
                   {"MountPrototype",
                    {{{"Id", 1}, {"attTypes", {1201, 1202}}, {"attValues", {3.0, 7.5}}},
                     {{"Id", 2}, {"attTypes", {1201}}, {"attValues", {3.0}}},
                     {{"Id", 3}, {"attTypes", {1202}}, {"attValues", std::vector<double>{}}},
                     {{"Id", 4}, {"attTypes", {1201, 1202}}, {"attValues", {4.0}}},
                     {{"Id", 5}, {"attTypes", {1202, 1201}}, {"attValues", {6.25}}}}}},
                  {"levels.layout", "mounts.layout"});
    }

    WorldData data;
};

struct PieceIds {
    uint32_t type = 0;
    uint32_t model = 0;
};

// One outfit and the five ids expected for it, where 0 stands for nothing shown. The name in
// `what` is printed on failure, since all cases run in one test.
struct ModelCase {
    const char* what;
    uint32_t prototype;
    std::vector<std::pair<AT, PieceIds>> pieces;  // attach type, (type id, model id)
    uint32_t transform, body, weapon, cloak, wing;
};

} // namespace

// A transform, from the prototype or from a mask, takes over the body and hides weapon, cloak and
// wing. Without one, the body is the fashion skin, else the cloth, else the prototype's model.
TEST_F(PlayerModels, ModelIdsFollowTheTransformAndFashionRules) {
    const std::vector<std::pair<AT, PieceIds>> full = {
        {AT::Weapon, {600, 6100}}, {AT::Cloth, {1800, 1810}}, {AT::Fashion_Skin, {4500, 4510}},
        {AT::Fashion_Weapon, {4600, 4610}}, {AT::Cloak, {3400, 3410}}, {AT::Fashion_Wing, {4400, 4410}}};
    // The same outfit plus a mask, so a difference between the two results comes from the mask
    // alone.
    std::vector<std::pair<AT, PieceIds>> masked = full;
    masked.push_back({AT::Mask, {3300, 3310}});
    // The weapon answer is a type id while the others are model ids: the full outfit gives weapon
    // 4600, not 4610, but body 4510. A fashion weapon counts only over a real weapon, and one of
    // type 0 falls back to the weapon's own type, 600.
    const std::vector<ModelCase> cases = {
        {"transform prototype", kWerewolf, full, kWerewolfModel, kWerewolfModel, 0, 0, 0},
        {"mask", kHuman, masked, 3310, 3310, 0, 0, 0},
        {"fashion skin over a cloth", kHuman, full, 0, 4510, 4600, 3410, 4410},
        {"cloth only", kHuman, {{AT::Cloth, {1800, 1810}}}, 0, 1810, 0, 0, 0},
        {"no cloth", kHuman, {}, 0, kHumanModel, 0, 0, 0},
        {"no prototype", 0, {}, 0, 0, 0, 0, 0},
        {"weapon without fashion weapon", kHuman, {{AT::Weapon, {600, 6100}}}, 0, kHumanModel, 600, 0, 0},
        {"fashion weapon of type 0", kHuman, {{AT::Weapon, {600, 0}}, {AT::Fashion_Weapon, {0, 4610}}}, 0,
         kHumanModel, 600, 0, 0},
        {"fashion weapon without weapon", kHuman, {{AT::Fashion_Weapon, {4600, 4610}}}, 0, kHumanModel, 0, 0, 0},
    };
    for (const ModelCase& c : cases) {
        // DressedPlayer is needed because Player::GetEquipment answers nothing for the fashion
        // pieces. A fresh one for each case keeps the pieces of the last case out.
        DressedPlayer player;
        player.ChangePrototype(c.prototype, kId);
        for (const auto& [type, piece] : c.pieces) player.Wear(type, playertest::Item(piece.type, piece.model));
        EXPECT_EQ(player.GetTransformID(), c.transform) << c.what;
        EXPECT_EQ(player.GetBodyModelID(), c.body) << c.what;
        EXPECT_EQ(player.GetWeaponModelID(), c.weapon) << c.what;
        EXPECT_EQ(player.GetCloakModelID(), c.cloak) << c.what;
        EXPECT_EQ(player.GetWingModelID(), c.wing) << c.what;
    }
}

// The first two checks run without a weapon: the answers are `none` and a zero effect, so callers
// need no null check of their own.
TEST_F(PlayerModels, WeaponTypeAndEffectComeFromTheWeapon) {
    DressedPlayer player;
    EXPECT_EQ(player.GetCurWeaponType(), EquipWeaponType::none);
    EXPECT_EQ(player.GetWeaponSfxInfo(), (ItemModelSfxInfo{0, 0}));
    auto weapon = playertest::Item(600);
    weapon->weaponType = EquipWeaponType::qiang;
    weapon->sfx = {600, 3};
    player.Wear(AT::Weapon, weapon);
    EXPECT_EQ(player.GetCurWeaponType(), EquipWeaponType::qiang);
    EXPECT_EQ(player.GetWeaponSfxInfo(), (ItemModelSfxInfo{600, 3}));  // no controller: not shape-shifted
}

TEST_F(PlayerModels, GetEquipmentAnswersAttachTypesOneToThirty) {
    Player player;
    // Each item's type id is its slot index, so an answer tells which slot it came from: attach
    // type 1 gives 0 and 30 gives 29.
    for (size_t i = 0; i < Player::kEquipItemCount; ++i) player.m_allEquipItems[i] = playertest::Item(static_cast<uint32_t>(i));
    // Attach type 0 has no slot. Subtracting 1 from it in unsigned arithmetic would wrap to a huge
    // index, so it has to be refused before the array is touched.
    EXPECT_EQ(player.GetEquipment(0), nullptr);
    EXPECT_EQ(player.GetEquipment(1)->GetItemTypeID(), 0u);
    EXPECT_EQ(player.GetEquipment(30)->GetItemTypeID(), 29u);
    // Slot 30 is filled by the loop above, yet attach type 31 gives nothing: the answer is bounded
    // by the attach type, not by the array's size.
    EXPECT_EQ(player.GetEquipment(31), nullptr);
    // Other players' pieces above 30 never count: a fashion skin cannot be shown.
    EXPECT_EQ(player.GetEquipment(static_cast<uint32_t>(AT::Fashion_Skin)), nullptr);
}

TEST_F(PlayerModels, TypedReadsConvertTheirCells) {
    using PP = ObjectDef::PLAYER_PROPERTIES;
    using P64 = ObjectDef::PLAYER64_PROPERTIES;
    Player player;
    // The cell has 64 bits and the getter 32. The value 2^32 + 5 keeps its low half, 5.
    player.SetS64Value(static_cast<uint32_t>(P64::PLAYER64_FIELD_FIGHT_VALUE), (int64_t{1} << 32) + 5);
    EXPECT_EQ(player.GetFightingValue(), 5u);
    EXPECT_EQ(player.m_Fighting(), 5u);
    player.SetS32Value(static_cast<uint32_t>(PP::PLAYER_FIELD_CAREER), 11);
    player.SetS32Value(static_cast<uint32_t>(PP::PLAYER_FIELD_GENDER), 2);
    player.SetS32Value(static_cast<uint32_t>(PP::PLAYER_FIELD_PVP_FLAGS), 5);
    player.SetS32Value(static_cast<uint32_t>(PP::PLAYER_FIELD_PK_MODE), 6);
    player.SetS32Value(static_cast<uint32_t>(PP::PLAYER_FIELD_FLAGS), 8192 | 2);
    player.SetS32Value(static_cast<uint32_t>(PP::PLAYER_FIELD_EAGLE_GUID), 4);
    EXPECT_EQ(player.Career(), PlayerCareer::Gunner);
    EXPECT_EQ(player.Gender(), PlayerGender::Female);
    EXPECT_TRUE(player.HasPvpFlag(ObjectDef::PVP_FLAG::PVP_FLAG_ENABLE_GUILD_PVP));
    EXPECT_FALSE(player.HasPvpFlag(ObjectDef::PVP_FLAG::PVP_FLAG_ENABLE_ZONE_SAFE));
    EXPECT_EQ(player.GetPKMode(), ObjectDef::PK_MODE::PK_MODE_ALLIANCE);
    EXPECT_TRUE(player.IsRidingMount());
    EXPECT_TRUE(player.IsEquipingEagle());
    EXPECT_FALSE(player.IsPlayerShopOpenning());
    EXPECT_EQ(player.ConsciousLevel(), 0);
    // Both getters must cope with a null guild record, which is the state of a player that has
    // read no block.
    EXPECT_EQ(player.GangName(), "");  // no guild record before a create block
    EXPECT_EQ(player.GangPost(), 0u);

    // The rich value is a double cut toward zero; values no integer holds are bounded.
    const uint32_t rich = static_cast<uint32_t>(P64::PLAYER64_DOUBLE_RICH_VALUE);
    // Converting a double outside the range of int64_t is undefined behaviour in C++, so the
    // bounds and NaN must be handled before the cast. The -600.9 case separates truncation, -600,
    // from rounding down, -601.
    const std::vector<std::pair<double, int64_t>> riches = {
        {600.9, 600},
        {-600.9, -600},
        {std::nan(""), 0},
        {1e30, std::numeric_limits<int64_t>::max()},
        {-1e30, std::numeric_limits<int64_t>::min()},
        {std::numeric_limits<double>::infinity(), std::numeric_limits<int64_t>::max()}};
    for (const auto& [value, expected] : riches) {
        player.SetF64Value(rich, value);
        EXPECT_EQ(player.GetRichValue(), expected) << value;
    }
}

// A threshold counts when it is met exactly: 500 gives level 2 and 499.9 gives 1. Treated as an
// ordinary threshold, the 0 row would count too, and 600 would give 3. Since counting ends there,
// even 1e9 does not reach the 700 row.
TEST_F(PlayerModels, TheWealthLevelCountsTheLeadingRowsReached) {
    const uint32_t rich = static_cast<uint32_t>(ObjectDef::PLAYER64_PROPERTIES::PLAYER64_DOUBLE_RICH_VALUE);
    // Rows 100, 500, 0, 700: the 0 ends the count whatever comes after it.
    const std::vector<std::pair<double, uint32_t>> cases = {
        {600, 2}, {1e9, 2}, {500, 2}, {499.9, 1}, {100, 1}, {99, 0}, {0, 0}, {-50, 0}};
    Player player;
    for (const auto& [value, level] : cases) {
        player.SetF64Value(rich, value);
        EXPECT_EQ(player.GetRichValueLv(), level) << value;
    }
}

// The position of 1202 in attTypes is the index into attValues. Row 1 finds it at 1 and gets 7.5,
// row 5 at 0 and gets 6.25. In row 4 the position is 1 but there is one value, so the speed is 0
// instead of a read past the end.
TEST_F(PlayerModels, TheMountSpeedIsValue1202OfTheEquippedMount) {
    const uint32_t cell = static_cast<uint32_t>(ObjectDef::PLAYER_PROPERTIES::PLAYER_FIELD_LEVEL_MOUNT);
    // Row 1 holds it; 2 has none; 3 and 4 put it past the shorter list; 5 at a position
    // both lists reach; 9 is no row.
    const std::vector<std::pair<int32_t, float>> cases = {{1, 7.5f}, {2, 0}, {3, 0}, {4, 0}, {5, 6.25f}, {9, 0}};
    Player player;
    for (const auto& [mount, speed] : cases) {
        player.SetS32Value(cell, mount);
        // The id getter returns the cell as it is, even for mount 9, which has no row; the speed
        // getter is the one that looks the row up.
        EXPECT_EQ(player.GetEquipMountProtoID(), mount);
        EXPECT_FLOAT_EQ(player.GetEquipMountSpeed(), speed) << mount;
    }
}

// Career is enough by itself: career 5 runs in boots of forge level 0. Career 1 depends on the
// boots, where 7 is the lowest level that passes, 6 fails, and having no boots fails as well.
TEST_F(PlayerModels, ThePlayerMayRunByCareerOrBoots) {
    const uint32_t career = static_cast<uint32_t>(ObjectDef::PLAYER_PROPERTIES::PLAYER_FIELD_CAREER);
    struct Case {
        int32_t career;
        int32_t bootsForge;  // -1: no boots
        bool mayRun;
    };
    for (const Case& c : std::vector<Case>{{3, -1, true}, {5, 0, true}, {1, 7, true}, {1, 9, true}, {1, 6, false},
                                           {1, -1, false}}) {
        Player player;
        player.SetS32Value(career, c.career);
        if (c.bootsForge >= 0) {
            auto boots = playertest::Item(500);
            boots->forgeLevel = static_cast<uint32_t>(c.bootsForge);
            // The array index is the attach type minus 1, the same shift GetEquipment undoes.
            player.m_allEquipItems[static_cast<size_t>(AT::Bootclass) - 1] = boots;
        }
        EXPECT_EQ(player.MayRun(), c.mayRun) << c.career << " " << c.bootsForge;
    }
}
