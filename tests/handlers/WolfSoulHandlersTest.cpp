// The Wolf Spirit Fortress altars on a scene of players, the hero and altar creatures made
// by the registry: 730 writes the signers (also a null one), takes the signers off their
// mounts (the hero through the hero's controller), plays one effect per signed altar at the
// creature whose spawn id is the altar id (not again for an altar already marked), and
// posts the records in message order; 729 removes the effect and puts the signer back on
// the mount. A repeated altar: the later record wins in the maps, the list keeps both.
#include <gtest/gtest.h>

#include "control/PlayerControllerFixture.h"
#include "features/activities/WolfSoulAltarItemData.h"
#include "features/activities/views/WolfSoulTestSupport.h"
#include "handlers/HandlerTestPackets.h"
#include "handlers/InstanceHandlers.h"
#include "presentation/appearance/FashionComponet.h"
#include "world/CreatureController.h"
#include "world/CreatureTestSupport.h"

namespace wolfsoulhandlerstest {

namespace {

using handlertest::Message;
using playertest::CastingPlayer;
using Op = GAME_OPCODE;

class WolfSoulHandlersTest : public playertest::PlayerControllerTest {
protected:
    void SetUp() override {
        PlayerControllerTest::SetUp();
        ControllerClasses::Register(9, ControllerClassOf<CreatureController>("CreatureController"));
        InstanceHandlers::Register(table);
        bus.AddEventHandlerOfObj(&posted, [this](const MPEventArgs& e) {
            if (e.Type == MPETypes::UpdateWolfSoulInfo) posted.push_back(e);
        });
    }
    void AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables,
                   nlohmann::json& texts) override {
        PlayerControllerTest::AddTables(layouts, tables, texts);
        tables.push_back({"CharPrototype", nlohmann::json::array({creaturetest::Proto(kAltarProto, 0, ctrltest::kWolfModel)})});
    }
    // The status message with the fixed fields and then the altar records (id, signer).
    static Message Status(std::initializer_list<std::pair<uint32_t, ObjGUID>> altars) {
        Message m(Op::SMSG_WOLFSPIRTSORTRESS_INFO);
        m.W(int64_t{-1}, uint64_t{1000}, uint64_t{20}, uint32_t{3}, uint32_t{7}, uint32_t{30}, ObjGUID(), uint32_t{1},
            uint32_t{99});
        for (const auto& [altar, signer] : altars) m.W(altar, uint32_t{2}, signer, uint32_t{50}, uint32_t{100});
        return m;
    }
    SessionHandleStatus Run(Message& m) {
        const SessionHandleStatus status = table.HandlePacket(m.Packet());
        Step();
        return status;
    }
    std::vector<std::string> AltarEffects() const {
        std::vector<std::string> at;
        for (const EffectProxy* effect : effecttest::LiveEffects("sfx_lhys_02")) {
            const plaf::Vector3 p = effect->GetTransform().Position();
            at.push_back(std::to_string(p.x) + "," + std::to_string(p.z));
        }
        return at;
    }
    // A mount model id the model assembly takes as shown; unloading the mount (directly, or
    // by a mount reload without a mount to show) clears it.
    static constexpr uint32_t kShownMount = 99;
    static void ShowMount(FashionComponet& fashion) { fashion.m_needLoadMountID = kShownMount; }
    static bool MountDropped(const FashionComponet& fashion) { return fashion.m_needLoadMountID == 0; }

    static constexpr uint32_t kAltarProto = 60;
    PacketHandlerTable table;
    std::vector<MPEventArgs> posted;
};

TEST_F(WolfSoulHandlersTest, StatusMarksSignedAltarsOnceAndSignFinishUndoesIt) {
    CastingPlayer* other = Other(2);
    HeroController* hero = SpawnHero();
    // Spawn ids are 700 + uid: the altars 703 and 704.
    ASSERT_TRUE(creaturetest::SpawnCreature(*app, Id(9, 3), kAltarProto, {3, 0, 4}));
    ASSERT_TRUE(creaturetest::SpawnCreature(*app, Id(9, 4), kAltarProto, {8, 0, 9}));
    ASSERT_TRUE(other && hero && other->Fashion() && hero->Fashion());
    wolfsoultest::OpenWolfSoulPanel panel;
    WolfSoulBattleView& view = *panel;
    view.qianyue[1] = Id(10, 77);  // cleared by the status

    Message first = Status({{703, Id(10, 2)}, {704, ObjGUID()}, {705, kHero}});
    ShowMount(*other->Fashion());
    ShowMount(*hero->Fashion());
    Run(first);
    EXPECT_EQ(first.Left(), 0);
    EXPECT_EQ(view.qianyue, (std::map<uint32_t, ObjGUID>{{703, Id(10, 2)}, {704, ObjGUID()}, {705, kHero}}));
    EXPECT_TRUE(MountDropped(*other->Fashion()));
    EXPECT_TRUE(MountDropped(*hero->Fashion()));
    EXPECT_EQ(AltarEffects(), (std::vector<std::string>{"3.000000,4.000000"}));
    ASSERT_EQ(view.m_altarEffectHandler.count(703), 1u);
    const int64_t effect = view.m_altarEffectHandler[703];

    ASSERT_EQ(posted.size(), 1u);
    const MPEventArgs& e = posted[0];
    EXPECT_EQ(e.UID, 0u);
    ASSERT_EQ(e.m_Params.size(), 8u);
    EXPECT_EQ(e.Param<uint64_t>(0), 1000u);
    EXPECT_EQ(e.Param<uint64_t>(1), 20u);
    EXPECT_EQ(e.Param<uint32_t>(2), 3u);
    EXPECT_EQ(e.Param<uint32_t>(3), 7u);
    EXPECT_EQ(e.Param<uint32_t>(4), 30u);
    const auto& records = e.Param<std::vector<WolfSoulAltarItemData>>(5);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[2].m_altarID, 705u);
    EXPECT_EQ(records[2].m_altarSignGuid, kHero);
    EXPECT_EQ(records[0].m_altarCurHp, 50u);
    EXPECT_EQ(e.Param<uint32_t>(6), 1u);
    EXPECT_EQ(e.Param<uint32_t>(7), 99u);

    // Again for the signed altar, named twice: no second effect; the later signer wins.
    Message again = Status({{703, Id(10, 2)}, {703, kHero}});
    Run(again);
    EXPECT_EQ(AltarEffects().size(), 1u);
    EXPECT_EQ(view.qianyue, (std::map<uint32_t, ObjGUID>{{703, kHero}}));
    ASSERT_EQ(posted.size(), 2u);
    EXPECT_EQ(posted[1].Param<std::vector<WolfSoulAltarItemData>>(5).size(), 2u);

    // The hero signs 703 now: its effect goes and the hero is put back on the mount.
    Message finish(Op::SMSG_WOLFSPIRTSORTRESS_SIGN_FINISH);
    finish.W(uint32_t{703});
    ShowMount(*other->Fashion());
    ShowMount(*hero->Fashion());
    Run(finish);
    EXPECT_FALSE(pool->HasEffect(effect));
    EXPECT_EQ(view.m_altarEffectHandler.count(703), 0u);
    EXPECT_TRUE(MountDropped(*hero->Fashion())) << "reloaded: nothing to ride";
    EXPECT_FALSE(MountDropped(*other->Fashion()));
    EXPECT_EQ(view.qianyue.count(703), 1u);

    // An altar without effect or signer: nothing happens.
    Message unknown(Op::SMSG_WOLFSPIRTSORTRESS_SIGN_FINISH);
    unknown.W(uint32_t{800});
    ShowMount(*hero->Fashion());
    EXPECT_EQ(Run(unknown), SessionHandleStatus::SessionHandleSuccess);
    EXPECT_FALSE(MountDropped(*hero->Fashion()));
}

// A signer that is neither registered nor the hero dismounts nobody; its altar still gets
// the effect.
TEST_F(WolfSoulHandlersTest, UnknownSignerStillMarksTheAltar) {
    HeroController* hero = SpawnHero();
    ASSERT_TRUE(creaturetest::SpawnCreature(*app, Id(9, 3), kAltarProto, {1, 0, 2}));
    ASSERT_TRUE(hero && hero->Fashion());
    wolfsoultest::OpenWolfSoulPanel panel;
    Message status = Status({{703, Id(10, 404)}});
    ShowMount(*hero->Fashion());
    Run(status);
    EXPECT_FALSE(MountDropped(*hero->Fashion()));
    EXPECT_EQ(AltarEffects().size(), 1u);
}

} // namespace

} // namespace wolfsoulhandlerstest
