// The hero's per-frame step from the frame loop: its steps in order, the combo window and
// the medicine check on game time, the new-day check, and the move operations.
#include <gtest/gtest.h>

#include "app/AppGameFixture.h"
#include "app/AppTime.h"
#include "net/XGameSession.h"
#include "platform/Time.h"
#include "world/HeroTestSupport.h"
#include "world/WorldHooks.h"

using U64 = ObjectDef::UNIT64_PROPERTIES;

namespace {

constexpr int64_t kDayMs = 86'400'000;

// The legacy session's step, noting what the later steps have done so far.
class RecordingSession : public XGameSession {
public:
    std::function<void()> onUpdate;
    void Update() override {
        if (onUpdate) onUpdate();
    }
};

class HeroUpdate : public apptest::CoreTest {
protected:
    herotest::FreshHero fresh;
    herotest::HeroRecorder heroHooks{false};

    void SetUp() override {
        WorldModule::Install();
        AppTime::Reset();
        Game();
        Step();  // the root's start, with a first new-day check
        heroHooks.journal.clear();
    }
    void TearDown() override {
        CoreTest::TearDown();
        WorldModule::Uninstall();
        AppTime::Reset();
    }
    Hero& hero() { return Hero::Instance(); }
    void SetMaxHp(int64_t hp) { hero().SetS64Value(static_cast<uint32_t>(U64::UNIT64_FIELD_HP_MAX), hp); }
    size_t NewDays() {
        size_t n = 0;
        for (const std::string& line : journal) n += line.rfind("event 739 ", 0) == 0;
        journal.clear();
        return n;
    }
};

} // namespace

TEST_F(HeroUpdate, TheStepsRunInOrderFromTheFrameLoop) {
    RecordingSession session;
    hero().GameServerSession(&session);
    hero().nNewDayCheckTime = 0;
    hero().m_fTimeCount = 1.0f;
    SetMaxHp(100);
    hero().SetIsCastSpell(true, 4242, 1.0f);  // no prototype: the unit's step ends the cast
    // Each step notes what the steps before and after it have done.
    auto note = [this](const std::string& step) {
        const Hero& h = hero();
        heroHooks.journal.push_back(step + ": combo " + (h.m_fTimeCount < 1.0f ? "done" : "waits") + ", quick buy " +
                                    (h.fQuickBuyUpdateTime == 2.0f ? "done" : "waits") + ", new day " +
                                    (h.nNewDayCheckTime != 0 ? "done" : "waits") + ", unit " +
                                    (h.IsCastSpell() ? "waits" : "done"));
    };
    session.onUpdate = [&] { note("session"); };
    plaf::Time::SetTimeScale(0.5f);
    Step(0.1);
    EXPECT_EQ(heroHooks.journal, (std::vector<std::string>{
                                     "session: combo waits, quick buy waits, new day waits, unit waits",
                                 }));
    // The real frame time, scaled for the combo window.
    EXPECT_NEAR(hero().m_fTimeCount, 1.0f - 0.1f * 0.5f, 1e-5);
    EXPECT_NEAR(hero().fQuickBuyUpdateTime, 2.0f, 1e-5);
    EXPECT_EQ(hero().nNewDayCheckTime, static_cast<uint32_t>(AppTime::RealServerTime()));
    EXPECT_FALSE(hero().IsCastSpell());
    hero().GameServerSession(nullptr);
    plaf::Time::SetTimeScale(1.0f);
}

TEST_F(HeroUpdate, TheComboWindowStopsAtZero) {
    hero().m_fTimeCount = 0.15f;
    Step(0.1);
    Step(0.1);
    float left = hero().m_fTimeCount;
    EXPECT_NEAR(left, -0.05f, 1e-5);
    Step(0.1);
    EXPECT_EQ(hero().m_fTimeCount, left);
}

TEST_F(HeroUpdate, TheMedicineCheckRunsEveryTwoSecondsWhileThereIsAMaximumHp) {
    // The check re-arms the 2 s count each time it runs.
    auto checks = [this] {
        size_t n = 0;
        for (int i = 0; i < 10; ++i) {
            const float before = hero().fQuickBuyUpdateTime;
            Step(0.5);
            n += hero().fQuickBuyUpdateTime > before;
        }
        return n;
    };
    EXPECT_EQ(checks(), 0u);
    SetMaxHp(100);
    EXPECT_EQ(checks(), 3u);  // 5 s: at once, then after 2 s and 4 s
    SetMaxHp(0);
    EXPECT_EQ(checks(), 0u);
}

TEST_F(HeroUpdate, AfterClearTheFirstServerTimeOfAnotherDayRaisesTheNewDayOnce) {
    RecordEvents();
    // A server time of 0 is what the cleared check holds: nothing.
    plaf::Clock::SetFakeWallClockMs(0);
    hero().Clear(false);
    for (int i = 0; i < 3; ++i) Step();
    EXPECT_EQ(NewDays(), 0u);

    // The first server time on another local day: once.
    const int64_t noon = 20'000 * kDayMs + kDayMs / 2;
    plaf::Clock::SetFakeWallClockMs(noon);
    Step();
    EXPECT_EQ(NewDays(), 1u);
    for (int i = 0; i < 5; ++i) Step(1.0);  // the same day
    EXPECT_EQ(NewDays(), 0u);

    // Midnight in the device's time zone (here UTC+8) starts the next day.
    plaf::Clock::SetFixedTimeZone(8 * 3600);
    plaf::Clock::SetFakeWallClockMs(noon + kDayMs / 2 - 8 * 3600 * 1000 - 1000);
    Step();
    EXPECT_EQ(NewDays(), 0u);
    plaf::Clock::SetFakeWallClockMs(noon + kDayMs / 2 - 8 * 3600 * 1000);
    Step();
    EXPECT_EQ(NewDays(), 1u);

    // A Clear starts over: the next step raises it again.
    hero().Clear(false);
    Step();
    EXPECT_EQ(NewDays(), 1u);
}

TEST_F(HeroUpdate, TheMoveStepNeverExceedsItsCap) {
    for (double frame : {0.01, 0.1, 0.125, 0.2, 3.0}) {
        Step(frame);
        EXPECT_FLOAT_EQ(hero().GetMoveDeltaTime(), static_cast<float>(std::min(frame, 0.125))) << frame;
    }
}

TEST_F(HeroUpdate, MoveOwnershipIsGrantedOncePerFrame) {
    EXPECT_TRUE(hero().HasMoveOwnership4Frame());
    EXPECT_FALSE(hero().HasMoveOwnership4Frame());
    Step();
    EXPECT_TRUE(hero().HasMoveOwnership4Frame());
    EXPECT_FALSE(hero().HasMoveOwnership4Frame());
}

namespace {

struct NetAnim : AnimMoveComponent {
    using AnimMoveComponent::AnimMoveComponent;
    bool net = false;
    bool IsNetAniming() const override { return net; }
};
struct NetStop : SmoothMoveComponent {
    using SmoothMoveComponent::SmoothMoveComponent;
    bool stop = false;
    bool IsStopMove4NetMode() const override { return stop; }
};

} // namespace

TEST_F(HeroUpdate, ThePositionIsSyncedOutsideServerDrivenMovesAndTheSpeedIsTheServersGrant) {
    NetAnim* anim = nullptr;
    NetStop* smooth = nullptr;
    WorldHooks::Get().MakeAnimMoveComponent = [&](Unit& u) {
        auto made = std::make_unique<NetAnim>(u);
        anim = made.get();
        return made;
    };
    WorldHooks::Get().MakeSmoothMoveComponent = [&](Unit& u) {
        auto made = std::make_unique<NetStop>(u);
        smooth = made.get();
        return made;
    };
    Hero::ResetInstanceForTests();
    Hero& h = hero();
    ASSERT_TRUE(anim && smooth);
    const bool cases[][3] = {{false, false, true}, {true, false, false}, {false, true, false}, {true, true, false}};
    for (const auto& c : cases) {
        anim->net = c[0];
        smooth->stop = c[1];
        EXPECT_EQ(h.CanSyncPosition2Server(), c[2]) << c[0] << c[1];
    }

    h.SetF32Value(static_cast<uint32_t>(ObjectDef::UNIT_PROPERTIES::UNIT_FLOAT_MOVE_SPEED), 6.0f);
    EXPECT_FLOAT_EQ(h.GetMoveSpeed(), 6.0f);  // the unit's own without the grant
    HeroHooks::Get().MoveSpeedReal = [] { return 7.5f; };
    EXPECT_FLOAT_EQ(h.GetMoveSpeed(), 7.5f);
}
