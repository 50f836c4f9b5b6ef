// The local player's currencies, bank amounts, enough-money tests and shown amounts, the
// attribute reply (whole and cut) and the fighting value of attribute maps.
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>
#include <vector>

#include "app/EventRecorder.h"
#include "buffer/NetBuffer.h"
#include "data/ChequeType.h"
#include "data/ports/PromptPort.h"
#include "platform/Clock.h"
#include "world/HeroTestSupport.h"
#include "world/UnitTestSupport.h"
#include "world/WorldTestSupport.h"

namespace herocurrenciestest {

namespace {

using P64 = ObjectDef::PLAYER64_PROPERTIES;
using CT = CurrencyType;
using worldwire::BodyWriter;

// The leading U32 takes 4 bytes and the 24 + 3 * 87 = 285 doubles take 8 each: 4 + 2280 = 2284.
// The cut reply is made one byte shorter than this, so a change to the id ranges must change this
// number too.
constexpr size_t kAttributeReplySize = 2284;

// The attribute reply: used potential, then the four id ranges with value id + `offset`.
BodyWriter AttributeReply(uint32_t usedPotential, double offset) {
    std::vector<double> values;
    // The reply carries values only; an id follows from its position. The first range covers ids 1
    // to 24, the others 87 ids each, such as 1201 to 1287. With offset 0.5 the last value is
    // 1287.5, so a read shifted by one place gives a visibly wrong number.
    for (uint32_t first : {1u, 1001u, 1101u, 1201u})
        for (uint32_t i = 0, n = first == 1 ? 24 : 87; i < n; ++i) values.push_back(first + i + offset);
    BodyWriter w;
    w.U32(usedPotential);
    for (double value : values) w.F64(value);
    return w;
}

class HeroCurrencies : public ::testing::Test {
protected:
    plaf::FakeClockScope clock{100.0};
    herotest::FreshHero fresh;
    herotest::HeroRecorder heroHooks;
    apptest::EventRecorder events;
    unittest::WorldData data;
    std::vector<std::string> prompts;

    void SetUp() override {
        // The fighting test relies on 1001 and 7 having a factor row and on 55 having none.
        data.Load({{"FightCapacity", {{{"Type", 1001}, {"Factor", 2.5}}, {{"Type", 7}, {"Factor", 4.0}}}},
                   {"string_text_list", {unittest::WorldData::Text(9502, "Not enough {0}")}}},
                  {"attributes.layout"});
        // The port outlives the fixture and this lambda holds `this`, so TearDown has to clear it
        // before `prompts` is destroyed.
        PromptPort::Get().PopPromptBubblingBox = [this](const std::string& text, bool) { prompts.push_back(text); };
    }
    void TearDown() override { PromptPort::Get().Clear(); }

    Hero& hero() { return Hero::Instance(); }
    void SetMoney(CT type, int64_t amount) { hero().SetS64Value(ObjectDef::S64CURRENCY(type), amount); }
};

} // namespace

TEST_F(HeroCurrencies, MoneyChequesAndTheEnoughTests) {
    SetMoney(CT::Gold, 80);
    SetMoney(CT::BindGold, 30);
    SetMoney(CT::ReseMoney, 5);
    // The amounts are written by currency and read back by cell number, then through raw numbers:
    // 11 reaches ReseMoney and 12 bound gold.
    EXPECT_EQ(hero().GetS64Value(19), 80);  // gold is cell 19
    EXPECT_EQ(hero().GetMoney(11u), 5);
    EXPECT_EQ(hero().GetCheque(ChequeType::BindGold), 30);
    EXPECT_EQ(hero().GetCheque(12u), 30);
    EXPECT_TRUE(hero().IsChequeEnough(ChequeType::Gold, 80));
    EXPECT_FALSE(hero().GetIsMoneyEnough(11u, 81));

    // The bound-gold test counts both cells: 30 + 80 = 110, so 100 is covered and 111 is one too
    // many.
    EXPECT_TRUE(hero().IsMoneyEnough(CT::BindGold, 100));   // bound gold also counts gold
    EXPECT_FALSE(hero().IsMoneyEnough(CT::BindGold, 111));
    EXPECT_FALSE(hero().IsMoneyEnough(CT::Gold, 100));      // gold does not count bound gold
    EXPECT_TRUE(prompts.empty());
    // The refusals above left the list empty; it is the fourth argument that asks for the prompt.
    EXPECT_FALSE(hero().IsMoneyEnough(CT::Gold, 100, 0, true));
    ASSERT_EQ(prompts.size(), 1u);
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test. The words filled in for {0} are left open.
    EXPECT_EQ(prompts[0].rfind("Not enough ", 0), 0u) << prompts[0];
    EXPECT_TRUE(hero().IsMoneyEnough(CT::Gold, 80, 0, true));
    EXPECT_EQ(prompts.size(), 1u);
}

TEST_F(HeroCurrencies, GoldAndBoundGoldAtTheEndsOfTheirCellsStillCompare) {
    constexpr int64_t kMost = std::numeric_limits<int64_t>::max();
    constexpr int64_t kLeast = std::numeric_limits<int64_t>::min();
    struct Case {
        int64_t gold, bound, asked;
        bool enough;
    };
    // Adding the cells first would overflow int64_t, which is undefined for signed values: kMost +
    // 1 does not fit, and a sum wrapped to kLeast would refuse a full purse. In the third case the
    // sum is exactly the amount asked, kMost - 1, and equal counts as enough.
    for (const Case& c : {Case{kMost, 1, kMost, true}, Case{kLeast, kLeast, 1, false},
                          Case{kMost, -1, kMost - 1, true}}) {
        SCOPED_TRACE(std::to_string(c.gold) + " + " + std::to_string(c.bound));
        SetMoney(CT::Gold, c.gold);
        SetMoney(CT::BindGold, c.bound);
        EXPECT_EQ(hero().IsMoneyEnough(CT::BindGold, c.asked), c.enough);
    }
}

TEST_F(HeroCurrencies, BankAmountsOfGoldAndBoundGoldOnly) {
    hero().SetS64Value(31, 700);
    hero().SetS64Value(32, 40);
    SetMoney(CT::ReseMoney, 9);  // cell 29
    // An index of -1 added to the bank's first cell, 31, would land here, and this 9 would appear
    // where 0 is expected.
    hero().SetS64Value(30, 9);   // the cell below the bank's
    EXPECT_EQ(Hero::GetBankCurrencyIndex(CT::Gold), 0);
    EXPECT_EQ(Hero::GetBankCurrencyIndex(CT::BindGold), 1);
    EXPECT_EQ(Hero::GetBankCurrencyIndex(CT::Diamond), -1);
    EXPECT_EQ(hero().GetBankMoney(CT::Gold), 700);
    EXPECT_EQ(hero().GetBankMoney(ChequeType::BindGold), 40);
    EXPECT_EQ(hero().GetBankMoney(CT::Diamond), 0);
    EXPECT_EQ(hero().GetBankMoney(ChequeType::ReseMoney), 0);
}

TEST_F(HeroCurrencies, ShownAmountsGroupDigitsForTheCoinCheques) {
    for (CT type : {CT::Gold, CT::BindGold, CT::Diamond, CT::BindDiamond}) SetMoney(type, 1234567);
    hero().SetS64Value(31, 9876543);
    for (ChequeType type : {ChequeType::Gold, ChequeType::BindGold, ChequeType::Diamond, ChequeType::BindDiamond}) {
        const std::string shown = hero().GetHaveChequeString(type);
        EXPECT_NE(shown.find("1,234,567"), std::string::npos) << shown;
    }
    // The second argument switches from the carried amount to the banked one in cell 31.
    EXPECT_NE(hero().GetHaveChequeString(ChequeType::Gold, true).find("9,876,543"), std::string::npos);
    hero().SetS64Value(static_cast<uint32_t>(P64::PLAYER64_FIELD_VIP_EXP), 5000);
    EXPECT_EQ(hero().m_vipTotleExp(), 5000u);
}

TEST_F(HeroCurrencies, AnAttributeReplyReplacesTheMapOnlyWhenWhole) {
    // Id 5000 lies outside the reply's ranges, so it disappears only if the map is replaced;
    // merging the reply into the old map would keep it.
    hero().m_heroAttributes = {{5000, 1.0}, {3, -1.0}};
    const BodyWriter reply = AttributeReply(12, 0.5);
    ASSERT_EQ(reply.Size(), kAttributeReplySize);
    NetBuffer packet = worldtest::Packet(reply);
    hero().HandleGetHeroAttributes(packet);
    EXPECT_TRUE(packet.IsReadableEmpty());
    EXPECT_EQ(hero().heroAtributes().size(), 24u + 87u * 3u);
    EXPECT_EQ(hero().heroAtributes().count(5000), 0u);
    EXPECT_DOUBLE_EQ(hero().heroAtributes().at(3), 3.5);
    EXPECT_DOUBLE_EQ(hero().heroAtributes().at(1287), 1287.5);
    EXPECT_EQ(hero().m_UsedPotenial, 12u);
    // The used points are subtracted as a signed number, 0 - 12, so the result may be negative
    // instead of wrapping.
    EXPECT_EQ(hero().GetUseAblePotentialPointValue(), -12);
    EXPECT_EQ(events.CountOf(MPETypes::RefreshHeroAttributes), 1u);

    const auto held = hero().heroAtributes();
    // One byte short, the reply still yields the used potential 99 and 284 doubles before the last
    // one fails. The old map and the 12 survive only if the handler stores nothing until the whole
    // reply is read.
    NetBuffer cut = worldtest::Cut(AttributeReply(99, 7.0), kAttributeReplySize - 1);
    EXPECT_THROW(hero().HandleGetHeroAttributes(cut), NetBufferOutOfRange);
    EXPECT_EQ(hero().heroAtributes(), held);
    EXPECT_EQ(hero().m_UsedPotenial, 12u);
    // The count starts over after the query above, which found 1, so this 0 covers the cut reply
    // alone.
    EXPECT_EQ(events.CountOf(MPETypes::RefreshHeroAttributes), 0u);

    hero().AddAllStatus({3, 4242, 1001}, 10.0);  // 4242 is skipped
    EXPECT_DOUBLE_EQ(hero().heroAtributes().at(3), 13.5);
    EXPECT_DOUBLE_EQ(hero().heroAtributes().at(1001), 1011.5);
    EXPECT_EQ(hero().heroAtributes().count(4242), 0u);
    EXPECT_DOUBLE_EQ(hero().GetNatureDamageValue(), 0.0);  // no reply fills ids 0 and 1000
    EXPECT_DOUBLE_EQ(hero().GetSkillDamageValue(), 0.0);
}

TEST_F(HeroCurrencies, FightingValuesWeighEachIdByItsFactor) {
    const std::map<uint32_t, double> single = {{1001, 10.0}, {7, 2.0}, {55, 3.0}};  // 55: no factor row
    // 10 * 2.5 = 25 and 2 * 4 = 8; an id without a factor row weighs 1, so 55 adds its plain 3.
    EXPECT_DOUBLE_EQ(Hero::GetFightingByAttrMap(&single), 25.0 + 8.0 + 3.0);
    const std::map<uint32_t, std::vector<double>> lists = {{1001, {1.0, 3.0}}, {55, {2.0}}, {7, {}}};
    // The values of a list share their id's factor: (1 + 3) * 2.5 = 10. Id 55 adds 2 and the empty
    // list of id 7 adds nothing.
    EXPECT_DOUBLE_EQ(Hero::GetFightingByAttrMap(&lists), 10.0 + 2.0);
    // A bare nullptr would fit both map overloads; the cast picks one.
    EXPECT_DOUBLE_EQ(Hero::GetFightingByAttrMap(static_cast<const std::map<uint32_t, double>*>(nullptr)), 0.0);
    EXPECT_EQ(hero().GetSpeed(), 0.0f);  // no controller registered
    EXPECT_EQ(hero().GetBasePotential(), std::vector<uint32_t>(4, 0));
}

} // namespace herocurrenciestest
