// The installed client in the world given buff times that no clock holds: a remaining time or
// a duration of 2^63-1 ms, then a time update of 2^64-1 ms on a held buff. Each is kept within
// what a TimeSpan holds with one warning naming the message and the field, the hero keeps the
// buffs with their countdowns, and the client still answers a server request.
#include <cstdint>
#include <limits>
#include <string>

#include "app/ServerValue.h"
#include "combat/records/BuffDataInfo.h"
#include "host/InstalledClient.h"
#include "world/Hero.h"

namespace hosttest::bufftime {
namespace {

using nlohmann::json;

constexpr uint64_t kHeroGuid = 281517926383625;
constexpr uint32_t kSpell = 6001;
constexpr uint64_t kSignedMost = std::numeric_limits<int64_t>::max();
constexpr uint64_t kUnsignedMost = std::numeric_limits<uint64_t>::max();
constexpr int64_t kSpanMost = servervalue::kMaxSpanMilliseconds;
constexpr uint64_t kProbeSn = 4242;

// 177: a buff of the road's spell on the hero under `key`.
json BuffOfHero(uint32_t key, uint64_t duration, uint64_t remaining) {
    return {{"step", "send"},
            {"opcode", 177},
            {"fields", json::array({json::array({"u64", kHeroGuid}), json::array({"bool", true}),
                                    json::array({"u32", key}), json::array({"u64", kHeroGuid}),
                                    json::array({"u64", 0}), json::array({"u32", kSpell}), json::array({"u32", 1}),
                                    json::array({"u32", 0}), json::array({"bool", false}),
                                    json::array({"u64", duration}), json::array({"u64", remaining}),
                                    json::array({"string", ""})})}};
}

class InstalledBuffTimeTest : public InstalledClient {
protected:
    static const BuffDataInfo* HeroBuff(uint32_t key) {
        const auto& buffs = Hero::Instance().GetAllSpellBuffs();
        auto it = buffs.find(key);
        return it == buffs.end() ? nullptr : it->second.get();
    }
    size_t WarningsWith(const std::string& text) const { return log.CountContaining(plaf::LogLevel::Warning, text); }
};

TEST_F(InstalledBuffTimeTest, BuffTimesBeyondAnyClockAreKeptWithinTheSpanAndTheClientAnswers) {
    const json steps = json::array({
        BuffOfHero(1, 30000, kSignedMost),  // remaining beyond the span
        BuffOfHero(2, kSignedMost, 0),      // duration beyond the span
        BuffOfHero(3, 30000, 0),
        {{"step", "send"},
         {"opcode", 178},
         {"fields", json::array({json::array({"u64", kHeroGuid}), json::array({"u32", 3}), json::array({"bool", true}),
                                 json::array({"u64", kUnsignedMost})})}},
        Probe(kProbeSn),  // a light-skill query, answered at once
    });
    const json spell = json::array({{{"spellID", kSpell}}});
    const json level = json::array({{{"spellLevelID", 600101}, {"spellID", kSpell}}});
    const json effect =
        json::array({{{"spellLevelEffectID", 60010100}, {"spellID", kSpell}, {"spellLevelID", 600101}}});
    ASSERT_NO_FATAL_FAILURE(Start(InTheWorldThen(steps),
                                  {{"SpellInfo", spell}, {"SpellLevelInfo", level}, {"SpellLevelEffectInfo", effect}}));
    ASSERT_NO_FATAL_FAILURE(EnterWorld());

    ASSERT_TRUE(PumpUntil([] { return HeroBuff(1) && HeroBuff(2) && HeroBuff(3); }, 30)) << LogText();
    EXPECT_TRUE(PumpUntil([&] { return Answered(kProbeSn); })) << "no answer to the light-skill query\n" << LogText();

    // Each time counts down from the span's end; the one of key 3 is the update's.
    for (uint32_t key : {1u, 2u, 3u}) {
        SCOPED_TRACE(key);
        const int64_t remaining = HeroBuff(key)->RemainingMs();
        EXPECT_LE(remaining, kSpanMost);
        EXPECT_GT(remaining, kSpanMost - 60000);
    }
    const std::string bound =
        " lies outside 0.." + std::to_string(kSpanMost) + ", taken as " + std::to_string(kSpanMost);
    EXPECT_EQ(WarningsWith("SMSG_SPELL_SYNC_BUFF_INFO: buff remaining time " + std::to_string(kSignedMost) + bound), 1u)
        << LogText();
    EXPECT_EQ(WarningsWith("SMSG_SPELL_SYNC_BUFF_INFO: buff duration " + std::to_string(kSignedMost) + bound), 1u)
        << LogText();
    EXPECT_EQ(WarningsWith("SMSG_SPELL_SYNC_BUFF_TIME: buff remaining time " + std::to_string(kUnsignedMost) + bound),
              1u)
        << LogText();
}

} // namespace
} // namespace hosttest::bufftime
