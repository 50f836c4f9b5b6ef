// The local player's casting checks (HP and MP costs with the spell modifier, the weapon
// limit), the slot, stage and relation-id look-ups, the spell records and the combo counter.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "app/EventRecorder.h"
#include "combat/records/FakeSpells.h"
#include "combat/records/SpellModifierInfo.h"
#include "combat/records/SpellPropInfo.h"
#include "data/rows/ItemRows.h"
#include "net/XGameSession.h"
#include "world/HeroTestSupport.h"
#include "world/PlayerTestSupport.h"

namespace herospellstest {

namespace {

using U64 = ObjectDef::UNIT64_PROPERTIES;
using PP = ObjectDef::PLAYER_PROPERTIES;
using AT = ItemEquipAttachType;

template <class E> constexpr uint32_t Cell(E index) { return static_cast<uint32_t>(index); }

constexpr uint32_t kSpell = 7101;
constexpr uint32_t kOtherSpell = 7102;  // the same costs, no modifier of its own
// Known to the fake spell table through SetUp, but never given level info.
constexpr uint32_t kNoLevelInfo = 7103;
// Never added to the fake spell table, so looking it up finds no prototype.
constexpr uint32_t kNoPrototype = 7104;

// A piece of equipment whose prototype has a weapon class.
class Weapon : public playertest::FakeItem {
public:
    // The weapon limit is matched against this class number, which picks a bit in the spell's
    // mask.
    explicit Weapon(uint32_t weaponClass) { proto.item3rdClass = weaponClass; }
    const ItemPrototype* GetItemProto() const override { return &proto; }
    ItemPrototype proto;
};

class HeroSpells : public ::testing::Test {
protected:
    herotest::FreshHero fresh;
    herotest::HeroRecorder heroHooks;
    combattest::FakeSpells spells;

    void SetUp() override {
        spells.Spell(kNoLevelInfo);
        // Wear writes by index, so the list needs its full length before any test equips an item.
        // The GetEquipItems hook hands this same list to the hero.
        heroHooks.equipment.assign(Player::kEquipItemCount, nullptr);
    }
    Hero& hero() { return Hero::Instance(); }
    // Attach types count from 1 while the list counts from 0, hence the subtraction; a type of 0
    // would wrap to a huge index. The list holds plain pointers, so the item must live as long as
    // it is worn.
    void Wear(AT type, WorldItem* item) { heroHooks.equipment[static_cast<size_t>(type) - 1] = item; }
};

enum class Pool { HP, MP };

// One row of the cost table, used for HP and MP alike. An empty modifier means the spell has none
// of its own, which differs from a modifier full of zeros only in which look-up is taken.
struct CostCase {
    const char* what;
    uint32_t cost;
    float rate;
    std::optional<SpellModifierInfo> modifier;  // the spell's own modifier
    int64_t maximum, current;
    bool castable;
};

// Fills one pool's fields and leaves the other's at their defaults. The conditional is used as an
// assignment target, which compiles only while the HP and MP members share a type.
SpellModifierInfo Modifier(Pool pool, int64_t flat, float pct) {
    SpellModifierInfo m;
    (pool == Pool::HP ? m.castCostHP : m.castCostMP) = flat;
    (pool == Pool::HP ? m.castCostHPPct : m.castCostMPPct) = pct;
    return m;
}

// The current amount must be strictly greater than the cost. A level cost of 100 with 50 percent
// more is 150, and a flat 20 on top makes 170, so 170 left is not enough. A rate of 0.0015 of 1000
// is 1.5, which rounds up to 2. A flat -500 would give -400, counted as 0, so 1 left is enough and
// 0 left is not.
std::vector<CostCase> CostCases(Pool pool) {
    return {
        {"a cost equal to the current amount", 100, 0, {}, 1000, 100, false},
        {"one more than the cost", 100, 0, {}, 1000, 101, true},
        {"a rate of the maximum", 0, 0.1f, {}, 1000, 100, false},
        {"a rate of the maximum, one more", 0, 0.1f, {}, 1000, 101, true},
        {"a fraction rounds up", 0, 0.0015f, {}, 1000, 2, false},
        {"a fraction rounds up, one more", 0, 0.0015f, {}, 1000, 3, true},
        {"the modifier's percent", 100, 0, Modifier(pool, 0, 0.5f), 1000, 150, false},
        {"the modifier's percent, one more", 100, 0, Modifier(pool, 0, 0.5f), 1000, 151, true},
        {"the modifier's flat cost after the percent", 100, 0, Modifier(pool, 20, 0.5f), 1000, 170, false},
        {"a negative cost counts as 0", 100, 0, Modifier(pool, -500, 0), 1000, 1, true},
        {"a negative cost with nothing left", 100, 0, Modifier(pool, -500, 0), 1000, 0, false},
    };
}

void RunCostCases(combattest::FakeSpells& spells, Pool pool) {
    Hero& hero = Hero::Instance();
    for (const CostCase& c : CostCases(pool)) {
        SCOPED_TRACE(c.what);
        SpellLevelInfoView level;
        (pool == Pool::HP ? level.spellCostHP : level.spellCostMP) = c.cost;
        (pool == Pool::HP ? level.spellCostHPRate : level.spellCostMPRate) = c.rate;
        spells.Spell(kSpell).firstLevelInfo = level;
        spells.Spell(kOtherSpell).firstLevelInfo = level;
        // The hero is the same object in every row, so a modifier from the row before would
        // otherwise still apply.
        hero.ClearAllSpellModifierInfos();
        if (c.modifier) hero.AddSpellModifier(kSpell, *c.modifier);
        const U64 max = pool == Pool::HP ? U64::UNIT64_FIELD_HP_MAX : U64::UNIT64_FIELD_MP_MAX;
        const U64 current = pool == Pool::HP ? U64::UNIT64_FIELD_HP : U64::UNIT64_FIELD_MP;
        hero.SetS64Value(Cell(max), c.maximum);
        hero.SetS64Value(Cell(current), c.current);
        auto test4 = [&](uint32_t spell) {
            return pool == Pool::HP ? hero.CanCastSpell4HP(spell) : hero.CanCastSpell4MP(spell);
        };
        EXPECT_EQ(test4(kSpell), c.castable);
        // Without a modifier of its own a spell takes the default one: the level's cost alone.
        const bool plain = static_cast<double>(c.current) >
                           std::ceil(static_cast<double>(c.rate * static_cast<float>(c.maximum) + c.cost));
        // The expected value is worked out in float before it is widened for the rounding. In
        // float, 0.1f times 1000 is exactly 100; in double it would be slightly more and round up
        // to 101, failing the row with 101 left. In the 150 row the two spells part: kSpell costs
        // 150 and is refused, while this one costs 100 and passes.
        EXPECT_EQ(test4(kOtherSpell), plain);
        // Missing level info or a missing prototype refuses the cast rather than counting as free.
        EXPECT_FALSE(test4(kNoLevelInfo));
        EXPECT_FALSE(test4(kNoPrototype));
    }
}

} // namespace

TEST_F(HeroSpells, TheHpCostMustBeBelowTheCurrentHp) { RunCostCases(spells, Pool::HP); }

TEST_F(HeroSpells, TheMpCostMustBeBelowTheCurrentMp) { RunCostCases(spells, Pool::MP); }

TEST_F(HeroSpells, TheWeaponLimitAllowsAHandsClassOrBitZeroWithoutARightHandWeapon) {
    Weapon sword(3), bow(4), farBit(35);  // class 35 is bit 3
    struct Case {
        const char* what;
        uint32_t limit;
        WorldItem* rightHand;
        WorldItem* weapon;
        bool castable;
    };
    // A limit of 0 allows anything. Otherwise the class bit of either slot may match, so class 3
    // satisfies 1 << 3. Bit 0 is separate: it needs only an empty right hand, which is why a bow
    // in the other slot does not spoil it but a bow in the right hand does.
    const Case cases[] = {
        {"no limit, no weapon", 0, nullptr, nullptr, true},
        {"bit 0 only, no right-hand weapon", 1u << 0, nullptr, nullptr, true},
        {"bit 0 only, a weapon of another class", 1u << 0, nullptr, &bow, true},
        {"bit 0 only, a right-hand weapon of another class", 1u << 0, &bow, nullptr, false},
        {"the right hand's class", 1u << 3, &sword, nullptr, true},
        {"the weapon's class", 1u << 3, &bow, &sword, true},
        {"neither hand's class", 1u << 3, &bow, &bow, false},
        {"no weapon and no bit 0", 1u << 3, nullptr, nullptr, false},
        {"a class bit taken modulo 32", 1u << 3, &farBit, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        spells.Spell(kSpell).limitWeapons = c.limit;
        // Both slots are written in every row, null included, so nothing worn in one row carries
        // into the next.
        Wear(AT::WeaponR, c.rightHand);
        Wear(AT::Weapon, c.weapon);
        EXPECT_EQ(hero().CanCastSpell4Weapon(kSpell), c.castable);
    }
    EXPECT_FALSE(hero().CanCastSpell4Weapon(kNoPrototype));
}

TEST_F(HeroSpells, TheCastSlotPrefersTheEquippedCastList) {
    hero().m_allCombatSpells = {601, 602, 603};
    // With no equipped cast list, the slot indexes the full combat list directly.
    EXPECT_EQ(hero().GetRealCastSpellBySlot(1), 602u);
    hero().m_RealEquipedCastSpells = {501, 502};
    EXPECT_EQ(hero().GetRealCastSpellBySlot(0), 501u);
    EXPECT_EQ(hero().GetRealCastSpellBySlot(1), 502u);
    // The fallback is decided per slot: slot 2 lies past the two equipped entries and takes entry
    // 2 of the combat list. Slot 3 lies past both lists and gives 0.
    EXPECT_EQ(hero().GetRealCastSpellBySlot(2), 603u);
    EXPECT_EQ(hero().GetRealCastSpellBySlot(3), 0u);
}

TEST_F(HeroSpells, TheStageOfAnActiveSpellComesFromThePositionBeforeIt) {
    Hero& h = hero();
    h.m_InitialtiveSpellProperties.resize(12);
    // Stages run from 10 to 21, so a result tells which property was read.
    for (uint32_t i = 0; i < 12; ++i) h.m_InitialtiveSpellProperties[i].stage = 10 + i;

    h.m_allCombatSpells = {900, 901, 902, 903};  // fewer than 5 combat spells
    EXPECT_EQ(h.GetSpellStageById(901), 0u);

    h.m_allCombatSpells = {900, 901, 0, 903, 904};
    // Property i belongs to combat entry i + 1. Spell 901 at position 1 reads property 0 and gets
    // 10; 904 at position 4 reads property 3 and gets 13. The empty entry at position 2 still
    // takes up its place.
    EXPECT_EQ(h.GetSpellStageById(901), 10u);
    EXPECT_EQ(h.GetSpellStageById(904), 13u);
    EXPECT_EQ(h.GetSpellStageById(900), 0u);  // position 0 is never compared
    EXPECT_EQ(h.GetSpellStageById(0), 0u);    // nor is spell id 0
    EXPECT_EQ(h.GetSpellStageById(999), 0u);

    // A long list: the 12 positions reach combat entry 12, not 13.
    h.m_allCombatSpells.clear();
    for (uint32_t i = 0; i < 14; ++i) h.m_allCombatSpells.push_back(800 + i);
    EXPECT_EQ(h.GetSpellStageById(812), 21u);
    EXPECT_EQ(h.GetSpellStageById(813), 0u);

    // The property count is checked as a whole: 801 would need only property 0, yet it gets 0.
    h.m_InitialtiveSpellProperties.resize(11);  // fewer than 12 properties
    EXPECT_EQ(h.GetSpellStageById(801), 0u);
}

TEST_F(HeroSpells, TheRelationIdJoinsCareerPositionStarAndQuality) {
    Hero& h = hero();
    h.SetS32Value(Cell(PP::PLAYER_FIELD_CAREER), 3);
    h.m_InitialtiveSpellProperties.resize(12);
    h.m_InitialtiveSpellProperties[0] = {2, 5, 0};
    h.m_InitialtiveSpellProperties[11] = {1, 4, 0};
    // The id is career * 100000 + position * 10000 + the first value * 100 + the second. Position
    // 0 gives 300000 + 0 + 200 + 5. Position 11 carries into the career digit: 300000 + 110000 +
    // 100 + 4 = 410104.
    EXPECT_EQ(h.GetSpellRelationIdByIndex(0), 300205);
    EXPECT_EQ(h.GetSpellRelationIdByIndex(11), 410104);
    EXPECT_EQ(h.GetSpellRelationIdByIndex(12), -1);
    EXPECT_EQ(h.GetSpellRelationIdByIndex(-1), -1);  // taken unsigned
    h.m_InitialtiveSpellProperties.resize(3);
    // Being below 12 is not enough; the position must also lie inside the property list.
    EXPECT_EQ(h.GetSpellRelationIdByIndex(5), -1);  // a position without its property
}

TEST_F(HeroSpells, SpellRecordsExperienceAndTheSessionStop) {
    Hero& h = hero();
    auto info = std::make_shared<SpellPropInfo>();
    info->spellLevel = 4;
    h.m_allCombatSpellInfos[kSpell] = info;
    // A record is stored under id 0 on purpose. The plain look-up returns it, while the
    // learned-spell look-up refuses id 0 before searching.
    h.m_allCombatSpellInfos[0] = std::make_shared<SpellPropInfo>();
    EXPECT_EQ(h.GetSpellPropInfo(kSpell), info.get());
    EXPECT_EQ(h.GetSpellPropInfo(kOtherSpell), nullptr);
    EXPECT_EQ(h.GetSpellPropInfoInLearnSpell(kSpell), info.get());
    EXPECT_NE(h.GetSpellPropInfo(0), nullptr);
    EXPECT_EQ(h.GetSpellPropInfoInLearnSpell(0), nullptr);

    h.m_spellExps[12] = 340;
    EXPECT_EQ(h.GetSpellExp(12), 340u);
    EXPECT_EQ(h.GetSpellExp(13), 0u);

    // The legacy session's stop forgets the spell of every group.
    WorldModule::Install();
    h.m_groupToSpell = {{1, 7101}, {2, 7102}};
    XGameSession session;
    session.Stop();
    EXPECT_TRUE(h.m_groupToSpell.empty());
    // Stopping the session leaves spell experience alone. The size of 1 also shows that asking for
    // the absent id 13 earlier did not insert an entry.
    EXPECT_EQ(h.m_spellExps.size(), 1u);
}

TEST_F(HeroSpells, TheComboRaisesHitNumFromTheSecondHit) {
    apptest::EventRecorder events;
    Hero& h = hero();
    // The first hit only starts the count and sets the timer to 2.2; no hit number is announced
    // for a single hit.
    h.ComboSpell();
    EXPECT_EQ(h.m_comboSpell, 1u);
    EXPECT_FLOAT_EQ(h.m_fTimeCount, 2.2f);
    EXPECT_EQ(events.CountOf(MPETypes::HIT_NUM), 0u);

    // Lowered by hand to stand for time running out, so the next check shows that a hit sets the
    // timer back to 2.2 in full.
    h.m_fTimeCount = 0.5f;
    h.ComboSpell();
    EXPECT_FLOAT_EQ(h.m_fTimeCount, 2.2f);
    std::vector<MPEventArgs> delivered = events.Deliver();
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0].Type, MPETypes::HIT_NUM);
    // The event carries the running hit count in its UID field.
    EXPECT_EQ(delivered[0].UID, 2u);

    h.ComboSpell();
    EXPECT_EQ(events.Deliver().at(0).UID, 3u);

    // After a reset the next hit is a first hit again, so it stays silent.
    h.InitComboNum();
    EXPECT_EQ(h.m_comboSpell, 0u);
    EXPECT_EQ(h.m_fTimeCount, 0.0f);
    h.ComboSpell();
    EXPECT_EQ(events.CountOf(MPETypes::HIT_NUM), 0u);
}

} // namespace herospellstest
