// Combat numbers from the server past what the client's arithmetic holds: a strike whose
// damage and added hits leave the 64-bit range, and an auto-combat start at the end of time.
// Each is kept at the nearest value the client holds (the start with one warning), and the
// time left saturates.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

#include "app/AppGame.h"
#include "app/ServerValue.h"
#include "combat/results/CombatLogMgr.h"
#include "control/PlayerControllerFixture.h"
#include "handlers/HandlerTestPackets.h"
#include "handlers/SpellCombatHandlers.h"
#include "handlers/UnitStateHandlers.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "world/HealthComponent.h"
#include "world/HealthHooks.h"

namespace combatservervaluestest {

namespace {

using handlertest::Message;
using Op = GAME_OPCODE;

class CombatServerValuesTest : public playertest::PlayerControllerTest {
protected:
    void SetUp() override {
        PlayerControllerTest::SetUp();
        UnitControllerHooks::Get().MakeHealthComponent = [] {
            return std::make_shared<HealthComponent>(std::make_shared<plaf::Random>(7));
        };
        HealthHooks::Get().FreeCombatLog = [](const std::shared_ptr<CombatLog>& log) {
            CombatLogMgr::Instance().FreeCombatLog(log);
        };
        CombatLogMgr::Instance().Reset();
        UnitStateHandlers::Register(table);
        spells.Register(table);
        bus.AddEventHandlerOfObj(&damages, MPETypes::OnNetDamage, [this](const MPEventArgs& e) {
            damages.push_back(dynamic_cast<const CombatLog&>(*e.Param<std::shared_ptr<CombatLog>>(0)).m_damage);
        });
    }
    void TearDown() override {
        bus.RemoveAllMPEventHandlerOfObj(&damages);
        HealthHooks::Get().FreeCombatLog = nullptr;
        UnitControllerHooks::Get().MakeHealthComponent = nullptr;
        PlayerControllerTest::TearDown();
    }
    void Run(Message& m) {
        table.HandlePacket(m.Packet());
        Step();
    }

    PacketHandlerTable table;
    SpellCombatHandlers spells;
    std::vector<int64_t> damages;  // the shown logs' damages, the main hit last
};

TEST_F(CombatServerValuesTest, AStrikesMainHitKeepsTheNearestDamageTheLogHolds) {
    SpawnHero();
    constexpr int64_t kLeast = std::numeric_limits<int64_t>::min();
    constexpr int64_t kMost = std::numeric_limits<int64_t>::max();
    struct Case {
        const char* name;
        uint64_t damage;  // as sent: the log reads it signed
        std::vector<int32_t> added;
        int64_t main;
    } cases[] = {
        {"below the least", static_cast<uint64_t>(kLeast), {1}, kLeast},
        {"above the most", static_cast<uint64_t>(kMost), {-1}, kMost},
        {"within", 1000, {100}, 900},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        damages.clear();
        Message m(Op::SMSG_UNIT_STRIKE);
        m.W(kHero, kHero, uint64_t{0}, uint32_t{0}, uint32_t{0}, uint16_t{1}, c.damage, uint64_t{0}, uint64_t{0});
        m.W(int32_t{0}, int32_t{0}, static_cast<int32_t>(c.added.size()));
        for (int32_t a : c.added) m.W(a);
        Run(m);
        EXPECT_EQ(m.Left(), 0);
        ASSERT_EQ(damages.size(), 2u);
        EXPECT_EQ(damages.back(), c.main);
    }
}

TEST_F(CombatServerValuesTest, AnAutoCombatStartAtTheEndOfTimeIsKeptWithinTheSpan) {
    SpawnHero();
    plaf::LogCapture log;
    Message info(Op::SMSG_AUTO_COMBAT_INFO);
    info.W(std::numeric_limits<uint32_t>::max(), std::numeric_limits<int64_t>::max());
    Run(info);
    EXPECT_EQ(app->StartAutoCombatTime(), servervalue::kMaxSpanSeconds);
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Warning, "SMSG_AUTO_COMBAT_INFO: auto combat start time "), 1u);
    // A start that far ahead leaves more time than a TimeSpan holds: its end.
    EXPECT_EQ(app->LeftAutoCombatTime(), TimeSpan::max());
}

} // namespace

} // namespace combatservervaluestest
