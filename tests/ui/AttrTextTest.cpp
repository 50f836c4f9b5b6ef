// Attribute names and values as the tips show them, and the hero's computed attack ranges,
// attack speed and skill attack.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "data/ObjectDef.h"
#include "platform/Log.h"
#include "ui/UiModule.h"
#include "ui/UiTables.h"
#include "ui/ports/HeroPort.h"
#include "ui/text/AttrToStringTools.h"

namespace uitest {
namespace {

using T = AttrToStringTools;

// Runs the attribute text helpers against small hand-written tables and a hero whose level, career
// and potentials are plain fields. The constructor fills the tables and points the HeroPort
// callbacks at those fields, so a test changes the hero by assigning a field and the next call
// sees it. Ids come in layers: 1001 holds a base value, 1101 its percentage share and 1201 its
// flat addition, and the expected numbers are put together from these.
class AttrTextTest : public ::testing::Test {
protected:
    AttrTextTest()
        : tables({{"string_text_list",
                   {TextRow(2001008, "Damage"), TextRow(2001009, "AttackRateMin"), TextRow(2001011, "AttackRate"),
                    TextRow(2000005, "Defense"), TextRow(2010003, "Intelligence"), TextRow(2001036, "SkillAttack")}},
                  {"GlobalValue",
                   {{{"Id", 7}, {"u32Vals", {1002, 1003}}}, {{"Id", 8}, {"u32Vals", {1003, 1004}}}}},
                  {"AttrConversion",
                   {{{"Career", 3}, {"skillsBasics", 0.5}, {"skillsAttrs", {3, 4}}, {"skillsAttrsMagn", {0.01}}},
                    {{"Career", 4}, {"skillsBasics", 0.25}, {"skillsAttrs", {3}}, {"skillsAttrsMagn", nlohmann::json::array()}},
                    {{"Career", 5}, {"skillsBasics", 0.25}, {"skillsAttrs", nlohmann::json::array()}}}},
                  {"HeroCreateInfo", {{{"Career", 3}, {"attackspeedshowrate", 0}}, {{"Career", 4}, {"attackspeedshowrate", 7}}}}}) {
        HeroPort& hero = HeroPort::Get();
        hero.Level = [this] { return level; };
        hero.Career = [this] { return career; };
        hero.GetS32Value = [this](uint32_t index) {
            // A potential that was not set reads as 0, so Dexterity adds nothing until a test
            // gives it a value.
            auto it = potentials.find(index);
            return it == potentials.end() ? 0 : it->second;
        };
        SetPotential(PotentialType::Intelligence, 100);
        SetPotential(PotentialType::Strength, 50);
    }
    ~AttrTextTest() override { UiModule::Uninstall(); }
    // The key must be the index made by S32POTENTIAL, because GetS32Value is asked with that index
    // and not with the bare enum value.
    void SetPotential(PotentialType type, int32_t value) { potentials[ObjectDef::S32POTENTIAL(type)] = value; }

    // Declared before the tables, so it is constructed first and is in place while they are built.
    plaf::LogCapture log;
    UiTables tables;
    uint32_t level = 40, career = 3;
    std::map<uint32_t, int32_t> potentials;
};

TEST_F(AttrTextTest, NamesAndPlainValues) {
    // Id 1006 is looked up as text row 2001008, that is 2000000 + 1006 + 2. Id 1009 takes row
    // 2001011 in the same way, so the text AttackRateMin of row 2001009 must not show up for it.
    EXPECT_EQ(T::GetAttrTypeNameById(1006), "Damage") << "a minimum is named after the id two above";
    EXPECT_EQ(T::GetAttrTypeNameById(ATTRX1TYPE::DamageMin), "Damage");
    EXPECT_EQ(T::GetAttrTypeNameById(4003), "Intelligence");
    EXPECT_EQ(T::GetAttrTypeNameById(ATTRTYPE::Defense), "Defense");
    std::vector<uint32_t> minimums;
    // Scanning the ids 0 to 4999 catches an id wrongly taken for a range minimum as well as a
    // missing one.
    for (uint32_t id = 0; id < 5000; ++id)
        if (T::IsAttrTypeInRange_Min(id)) minimums.push_back(id);
    EXPECT_EQ(minimums, (std::vector<uint32_t>{1006, 1009, 1012, 1015, 1060}));

    struct Case {
        uint32_t id;
        double value;
        const char* text;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // GlobalValue row 7 lists the ids shown as percentages and row 8 those shown as nothing; 1003
    // is in both and stays empty. Other values lose their fraction and are held to the unsigned
    // 32-bit range: 12.7 gives 12, -3 and NaN give 0, and 5e9 gives 4294967295.
    for (Case c : {Case{1005, 12.7, "12"}, Case{1002, 12.7, "1270.00%"}, Case{1003, 12.7, ""}, Case{1004, 5, ""},
                   Case{1005, -3, "0"}, Case{1005, nan, "0"}, Case{1005, 5e9, "4294967295"}, Case{1005, 4294967295.5, "4294967295"}})
        EXPECT_EQ(T::GetValueStr(c.id, c.value), c.text) << c.id << " " << c.value;
    EXPECT_EQ(T::GetAttrValueStr(ATTRX1TYPE::MoveSpeed, 0.125), "12.50%");
    EXPECT_EQ(T::GetAttrValueStrRepetition(1005, 1.9, 7), "1~7");
    EXPECT_EQ(T::FormatStrNameAndValueByString("{0}+{1}", ATTRTYPE::Defense, 12.0), "Defense+12");
    EXPECT_EQ(T::FormatStrNameAndValueByString("{0", 5, 12.0), "{0") << "a broken format is shown as it stands";
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Warning, "attribute text format"), 1u);
}

TEST_F(AttrTextTest, DictionaryValuesRangesAndTheHerosComputedValues) {
    AttrDictionary a{{1009, 10},  {1010, 20},  {1011, 5},   {1111, 0.5}, {1109, 0.1}, {1110, 0.2}, {1209, 1},
                     {1210, 2},   {1211, 3},   {1008, 4},   {1006, 2},   {1108, 0.4}, {1208, 1},   {1206, 0.5},
                     {1069, 7},   {1021, 3},   {1007, 6},   {1107, 0.25}, {1207, 1},  {1012, 10},  {1014, 5},
                     {1114, 0.5}, {1112, 0.1}, {1212, 1},   {1214, 2},   {1013, 20},  {1001, 100}, {1101, 0.5},
                     {1201, 3},   {1036, 9}};
    // By hand: min = 7 + ((((1.5 x 5) + 10) x 1.1 + 1 + 3) + 4 + 2) x 1.4 + 1 + 0.5 + 3 x 40 / 20 = 55.45;
    //          max = 7 + (((1.5 x 5 + 20) x 1.2 + 2 + 3) + 4 + 6) x 1.4 x 1.25 + 1 + 1 + 6 = 99.
    struct Case {
        uint32_t id;
        bool isAtt;
        const char* text;
    };
    // With isAtt false the stored values are printed: 10 and 20 give 10~20. With true, the attack
    // kinds go through the hero's computation. The 25 in the magic sums is a quarter of the
    // Intelligence potential of 100.
    for (Case c : {Case{1009, false, "10~20"}, Case{1009, true, "55.45~99.00"},
                   // magic: 1 + 2 + 1.1 x (5 + 10 + 0.5 x 25) + 1 = 34.25; 0 + 2 + (5 + 20 + 12.5) + 1 = 40.5
                   Case{1012, true, "34.25~40.50"}, Case{1006, true, "2~6"}, Case{1060, true, "0~0"},
                   Case{1001, false, "100"}, Case{1001, true, "153"},  // 100 + 100 x 0.5 + 3, rate 0: no share
                   Case{1036, false, "9"}, Case{1036, true, "200%"},   // (0.5 + 100 x 0.01 + 50 x 0.01) x 100
                   Case{1005, true, "0"}})
        EXPECT_EQ(T::GetAttrValueStr(c.id, a, c.isAtt), c.text) << c.id << " " << c.isAtt;
    EXPECT_EQ(T::GetAttrValueStr(ATTRX1TYPE::AttackRateMin, a), "10~20") << "family forms pass isAtt false";
    EXPECT_EQ(T::FormatStrNameAndValueByString("{0}: {1}", 1009, a), "AttackRate: 10~20");
    // An empty dictionary counts as all zeros, and the computed attack rate keeps its two decimals
    // even then, unlike the 0~0 of id 1060.
    EXPECT_EQ(T::ShowAttrTypeDamage(1009, {}, true), "0.00~0.00");
    EXPECT_EQ(T::CalcAttack(0, {}, false), 0);
    // 53 is 100 x 0.5 + 3, the part on top of the base; the next line reads the stored base of 100
    // alone.
    EXPECT_EQ(T::GetATTRMEANTYPEValue(ATTRX1TYPE::AttackSpeed, a), 53u);
    EXPECT_EQ(T::GetAttrx1TypealueUInt(ATTRX1TYPE::AttackSpeed, a), 100u);
    EXPECT_EQ(T::GetDamageVPFValue(ATTRX1TYPE::Damage, ATTRMEANTYPE::F, a), 1);
    EXPECT_EQ(T::GetValueDouble(1111, a), 0.5);
    EXPECT_EQ(T::GetValueUInt(4242, a), 0u);

    // The Dexterity share: potential ÷ rate, truncated toward zero.
    career = 4;
    SetPotential(PotentialType::Dexterity, 50);
    // 50 / 7 is 7.14, so the speed is 153 + 7 = 160. With -50 the share is -7 and not -8, which
    // gives 146.
    EXPECT_EQ(T::GetAttackSpeedStr(1001, a), "160");
    SetPotential(PotentialType::Dexterity, -50);
    EXPECT_EQ(T::GetAttackSpeedStr(1001, a), "146");
    career = 9;  // no HeroCreateInfo row
    // Without a row the share is left out, and the 153 from base, percentage and flat part still
    // stands.
    EXPECT_EQ(T::GetAttackSpeedStr(1001, a), "153");
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, "no HeroCreateInfo of career 9"), 1u);

    // Q is the Intelligence potential in single precision: 2^24 + 1 reads as 2^24.
    SetPotential(PotentialType::Intelligence, 16777217);
    // Only 1114 is set, so the result is 1 x Q / 4. 16777216 / 4 is 4194304, while double
    // precision would give 4194304.25.
    EXPECT_EQ(T::CalcMagicAttack(0, {{1114, 1}}, false), 4194304.0);
}

TEST_F(AttrTextTest, SkillAttackRows) {
    // 0.5 + 100 x 0.01 + 50 x 0.01 = 2, shown as 200%.
    EXPECT_EQ(T::GetSpellAttStr(3), "200%") << "two potentials, one magnification used for both";
    EXPECT_EQ(T::GetSpellAttStr(5), "25%") << "no potentials";
    // The basic 0.25 still counts; the mismatch between the two lists is logged and does not fail
    // the call.
    EXPECT_EQ(T::GetSpellAttStr(4), "25%") << "potentials without magnifications count 0";
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, "career 4 has potentials without magnifications"), 1u);
    EXPECT_EQ(T::GetSpellAttStr(8), "0%");
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, "no AttrConversion of career 8"), 1u);
}

} // namespace
} // namespace uitest
