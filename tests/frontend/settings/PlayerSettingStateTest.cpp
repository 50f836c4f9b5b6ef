// The auto pick-up bits and the state a record keeps for the run: the death mark, the face
// notice, the boss follows and their events.
#include "PlayerSettingTestSupport.h"

using namespace settingstest;

namespace {

class PlayerSettingState : public PlayerSettingTest {
protected:
    PlayerSettingState() {
        Record();
        TakeEvents();
        Settings().mDirty = false;
    }
};

using Pickup = bool (PlayerSetting::*)() const;
using SetPickup = void (PlayerSetting::*)(bool);
struct PickupBit {
    const char* name;
    int32_t bit;
    Pickup get;
    SetPickup set;
};
const std::vector<PickupBit> kPickupBits = {
    {"gem", 1, &PlayerSetting::m_bPickupGem, &PlayerSetting::m_bPickupGem},
    {"fashion", 2, &PlayerSetting::m_bPickupFashionItem, &PlayerSetting::m_bPickupFashionItem},
    {"money", 4, &PlayerSetting::m_bPickupMoney, &PlayerSetting::m_bPickupMoney},
    {"special", 8, &PlayerSetting::m_bPickupSpecialEquipment, &PlayerSetting::m_bPickupSpecialEquipment},
    {"other", 16, &PlayerSetting::m_bOtherItem, &PlayerSetting::m_bOtherItem},
    {"material", 32, &PlayerSetting::m_bPickupMaterial, &PlayerSetting::m_bPickupMaterial},
};

} // namespace

TEST_F(PlayerSettingState, EachPickupCategoryOwnsOneBit) {
    for (const PickupBit& cleared : kPickupBits) {
        PlayerSetting record;
        record.m_AutoPickup_save = 65535;
        for (const PickupBit& b : kPickupBits) EXPECT_TRUE((record.*b.get)()) << b.name;
        (record.*cleared.set)(false);
        EXPECT_EQ(record.m_AutoPickup_save, 65535 & ~cleared.bit) << cleared.name;
        for (const PickupBit& b : kPickupBits) EXPECT_EQ((record.*b.get)(), b.bit != cleared.bit) << cleared.name;
        (record.*cleared.set)(true);
        EXPECT_EQ(record.m_AutoPickup_save, 65535);
    }
    PlayerSetting record;
    record.m_bPickupMoney(true);
    record.m_bPickupMaterial(true);
    EXPECT_EQ(record.m_AutoPickup_save, 36);
}

TEST_F(PlayerSettingState, DeathMarkAnnouncesAndSavesOnlyAChange) {
    PlayerSetting& record = Record();
    record.deathMark(false);
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_FALSE(Settings().mDirty);
    record.deathMark(true);
    EXPECT_TRUE(record.deathMark());
    EXPECT_EQ(TakeEvents(), std::vector<MPETypes>{MPETypes::PLAYER_SETTING_DEATH_MARK});
    EXPECT_TRUE(Settings().mDirty);
    record.deathMark(true);
    EXPECT_TRUE(TakeEvents().empty());
    record.deathMark(false);
    EXPECT_EQ(TakeEvents(), std::vector<MPETypes>{MPETypes::PLAYER_SETTING_DEATH_MARK});
}

TEST_F(PlayerSettingState, BossFollowsAnnounceTheBossOnAChange) {
    PlayerSetting& record = Record();
    record.AddBossFollow(301);
    ASSERT_EQ(TakeEvents(), std::vector<MPETypes>{MPETypes::PLAYER_SETTING_BOSS_FOLLOW});
    EXPECT_EQ(lastDelivered[0].Param<uint32_t>(0), 301u);
    EXPECT_TRUE(Settings().mDirty);
    Settings().mDirty = false;
    record.AddBossFollow(301);
    record.RemoveBossFollow(999);
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_FALSE(Settings().mDirty);
    record.AddBossFollow(7);
    record.RemoveBossFollow(301);
    ASSERT_EQ(TakeEvents().size(), 2u);
    EXPECT_EQ(lastDelivered[0].Param<uint32_t>(0), 7u);
    EXPECT_EQ(lastDelivered[1].Param<uint32_t>(0), 301u);
    EXPECT_EQ(record.BossFollowList(), std::set<uint32_t>{7});
    EXPECT_TRUE(record.HasBossFollow(7));
    EXPECT_FALSE(record.HasBossFollow(301));
}

TEST_F(PlayerSettingState, FaceNoticeHoldsForTheCurrentDay) {
    PlayerSetting& record = Record();
    EXPECT_FALSE(record.contShowFaceNotice());
    record.contShowFaceNotice(true);
    EXPECT_EQ(record.m_nContShowFaceNotice, static_cast<int32_t>(AppTime::RealServerTime()));
    EXPECT_TRUE(record.contShowFaceNotice());
    EXPECT_TRUE(Settings().mDirty);
    plaf::Clock::Advance(2 * 3600);  // past midnight in the device's zone (UTC)
    EXPECT_FALSE(record.contShowFaceNotice());
    record.contShowFaceNotice(true);
    record.contShowFaceNotice(false);
    EXPECT_EQ(record.m_nContShowFaceNotice, 0);
    EXPECT_FALSE(record.contShowFaceNotice());
}
