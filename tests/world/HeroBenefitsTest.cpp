// The local player's online time, benefit notices and countdowns on a stepped clock, run
// in the order of the hero controller's step.
#include <gtest/gtest.h>

#include <any>
#include <utility>
#include <vector>

#include "app/AppGameFixture.h"
#include "platform/Time.h"
#include "world/HeroTestSupport.h"
#include "world/Player.h"

namespace herobenefitstest {

namespace {

using UP = ObjectDef::UNIT_PROPERTIES;

// Each test sets hero state, advances the clock through Frame and compares the events that come
// back. The level lives on a separate Player unit handed over through the hook recorder, so
// SetLevel changes what the hero sees of its level without touching the hero.
class HeroBenefits : public apptest::CoreTest {
protected:
    herotest::FreshHero fresh;
    herotest::HeroRecorder heroHooks{false};
    Player unit;
    std::vector<std::pair<MPETypes, std::vector<uint32_t>>> seen;  // delivered events, u32 params

    void SetUp() override {
        heroHooks.controllerUnit = &unit;
        hero().Controller(heroHooks.controller());
        SetLevel(5);
        bus.AddEventHandlerOfObj(this, [this](const MPEventArgs& e) {
            std::vector<uint32_t> params;
            // any_cast throws on a type mismatch, so an event with a parameter that is not exactly
            // uint32_t fails the test instead of being converted.
            for (const std::any& p : e.m_Params) params.push_back(std::any_cast<uint32_t>(p));
            seen.emplace_back(e.Type, params);
        });
    }
    Hero& hero() { return Hero::Instance(); }
    void SetLevel(int32_t level) { unit.SetS32Value(static_cast<uint32_t>(UP::UNIT_FIELD_LEVEL), level); }
    // One frame of `seconds` of real time (the time scale must not count), with the steps in
    // the hero controller's order; the events it raised.
    std::vector<std::pair<MPETypes, std::vector<uint32_t>>> Frame(double seconds) {
        // Half speed makes scaled and real time differ: a step of 1.5 would count as 0.75 if the
        // hero used scaled time. The scale is global, so it goes back to 1 before returning.
        plaf::Time::SetTimeScale(0.5f);
        Step(seconds);
        Hero& h = hero();
        h.UpdateTimeCountDown();
        h.UpdatePlayerBenefitTime();
        h.UpdatePlayerBenefit();
        h.UpdatePlayerDailyReward();
        // Clearing just before Update drops events delivered earlier, so the result holds only
        // what this delivery brings.
        seen.clear();
        bus.Update();
        plaf::Time::SetTimeScale(1);
        return seen;
    }
    void SetCanGet(uint32_t id, bool canGet, bool hadGet = false) { hero().m_benefits[id] = {id, canGet, hadGet}; }
};

using Events = std::vector<std::pair<MPETypes, std::vector<uint32_t>>>;

} // namespace

TEST_F(HeroBenefits, OnlineTimeCountsWholeSecondsFromTheUnlockLevel) {
    hero().OnlineTime(100);
    // 1.9 seconds add one whole second, 100 to 101, and the remaining 0.9 is lost. Had it been
    // kept, the next step of 0.5 would already reach 102; instead it takes 0.5 + 0.25 + 0.25 to
    // fill the next second.
    Frame(1.9);
    EXPECT_EQ(hero().OnlineTime(), 101u) << "the fraction is dropped";
    EXPECT_EQ(hero().m_updateDelay, 0.0f);
    Frame(0.5);
    Frame(0.25);
    EXPECT_EQ(hero().OnlineTime(), 101u);
    Frame(0.25);
    EXPECT_EQ(hero().OnlineTime(), 102u);
    // A long frame is credited with all its whole seconds at once, not just one: 102 + 3 = 105.
    Frame(3.0);
    EXPECT_EQ(hero().OnlineTime(), 105u);

    // Below level 5 the time stays, but the benefits are still evaluated each second.
    SetLevel(4);
    SetCanGet(1, true);
    // The first half second doesn't complete a second, so nothing is evaluated; the next one does
    // and reports the benefit, although the online time stands still at this level.
    EXPECT_EQ(Frame(0.5), Events{});
    EXPECT_EQ(Frame(0.5), (Events{{MPETypes::BENEFIT_AVAILABLE, {1}}}));
    EXPECT_EQ(hero().OnlineTime(), 105u);
}

TEST_F(HeroBenefits, TheNoticesFireOnceAndTheCountOnChange) {
    SetCanGet(1, true);
    SetCanGet(2, true);
    SetCanGet(3, true, true);  // taken
    SetCanGet(4, false);
    // Counts left from an earlier evaluation. As no level or online benefit is available now, each
    // nonzero count gives one notice without parameters and drops to 0, so the notice can't repeat
    // in the next second.
    hero().LastLevelBenefitNumber = 2;
    hero().LastOnlineBenefitNumber = 1;
    EXPECT_EQ(Frame(1.0), (Events{{MPETypes::BENEFIT_LEVELNOTAVAILABLE, {}},
                                  {MPETypes::BENEFIT_ONLINENOTAVAILABLE, {}},
                                  {MPETypes::BENEFIT_AVAILABLE, {2}}}));
    EXPECT_EQ(hero().LastLevelBenefitNumber, 0u);
    EXPECT_EQ(hero().LastOnlineBenefitNumber, 0u);
    EXPECT_EQ(hero().LastTotalCanGetBenefits, 2u);
    EXPECT_TRUE(hero().HasBenefitAvailable());

    EXPECT_EQ(Frame(1.0), Events{}) << "nothing changed";
    // Taking benefit 1 leaves only benefit 2. The event carries {1} because its parameter is the
    // number of benefits still to take, not an id.
    SetCanGet(1, true, true);
    EXPECT_EQ(Frame(1.0), (Events{{MPETypes::BENEFIT_AVAILABLE, {1}}}));

    // A drop to 0 is stored without an event.
    SetCanGet(2, false);
    EXPECT_EQ(Frame(1.0), Events{});
    EXPECT_EQ(hero().LastTotalCanGetBenefits, 0u);
    EXPECT_FALSE(hero().HasBenefitAvailable());
    // With no benefit left to take, either sign-in flag alone is enough for HasBenefitAvailable;
    // the flags are tried one at a time to show that. Neither has any effect on the first charge
    // answer.
    hero().m_canSigninToday = true;
    EXPECT_TRUE(hero().HasBenefitAvailable());
    hero().m_canSigninToday = false;
    hero().m_isShowSigninRedPoint = true;
    EXPECT_TRUE(hero().HasBenefitAvailable());
    EXPECT_FALSE(hero().HasFirstChargeBenefitAvailable());
}

TEST_F(HeroBenefits, CountdownsStopAtZeroAndTheDailyTimerWrapsAtTwoSeconds) {
    hero().m_InstanceMapFinishTime = 1.5f;
    hero().m_battleSnapCountDown = 0.25f;
    Frame(0.5);
    EXPECT_EQ(hero().m_InstanceMapFinishTime, 1.0f);
    // 0.25 - 0.5 would be negative, so the countdown is held at 0. This matters because a negative
    // value means that it is not running.
    EXPECT_EQ(hero().m_battleSnapCountDown, 0.0f);
    Frame(1.5);
    EXPECT_EQ(hero().m_InstanceMapFinishTime, 0.0f);
    hero().m_battleSnapCountDown = -1.0f;  // not running: left as it is
    Frame(0.5);
    EXPECT_EQ(hero().m_battleSnapCountDown, -1.0f);

    // The frames above have already advanced this timer, so it is set back to 0 to make the sums
    // exact: 1.5 stays, 1.5 + 0.5 reaches 2 and wraps to 0, and 0.25 starts the next round.
    hero().m_dailyUpdateTime = 0;
    Frame(1.5);
    EXPECT_EQ(hero().m_dailyUpdateTime, 1.5f);
    Frame(0.5);
    EXPECT_EQ(hero().m_dailyUpdateTime, 0.0f);
    Frame(0.25);
    EXPECT_EQ(hero().m_dailyUpdateTime, 0.25f);

    // Both fields are filled first, so the empty list and the zero days afterwards come from the
    // call and not from a fresh hero.
    hero().m_addUpItemDatas = {std::make_shared<CodeShare::UIItemData>()};
    hero().m_realAddUpDays = 6;
    hero().SetAddUpSigninData();
    EXPECT_TRUE(hero().m_addUpItemDatas.empty());
    EXPECT_EQ(hero().m_realAddUpDays, 0u);
}

} // namespace herobenefitstest
