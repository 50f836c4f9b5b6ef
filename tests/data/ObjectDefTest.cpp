/*
 * Pins the numbers behind ObjectDef: which object types count as which kinds, how type, SID and
 * UID are packed into identifiers, how potentials and currencies map to property indexes, and the
 * values of the property and aura enums. The three tests share no state and can run in any order.
 * Most expected values are literals, so renumbering an enum fails here even if the code using it
 * still agrees with itself.
 */
#include <gtest/gtest.h>

#include "data/ObjectDef.h"

namespace {
using T = ObjectDef::OBJECT_TYPE;
// Scoped enums do not convert to integers by themselves. int64_t holds both -1 and unsigned 32-bit
// values such as 0xFFFFFFEA without changing them, and constexpr lets the results fill the
// uint32_t fields of a braced table, where a run-time int64_t would be a narrowing error.
template <class E> constexpr int64_t V(E e) { return static_cast<int64_t>(e); }
} // namespace

// A type is of another kind when its flag word contains every bit of the other's word. The
// relation has a direction: a hero is a player, but a player is not a hero. It follows the flags
// and not the names, so a static object counts as an item. Numbers from 37 up are not types and
// give false on either side, even 37 against itself.
TEST(ObjectDef, KindOfIsASubsetTestOfFlagWords) {
    struct Case { uint32_t src, des; bool kind; };
    const Case cases[] = {
        {V(T::TYPE_HERO), V(T::TYPE_PLAYER), true},       {V(T::TYPE_HERO), V(T::TYPE_UNIT), true},
        {V(T::TYPE_IMAGEPLAYER), V(T::TYPE_PLAYER), true}, {V(T::TYPE_AUTOPLAYER), V(T::TYPE_PLAYER), true},
        {V(T::TYPE_UNIT), V(T::TYPE_DYNAMICOBJECT), true}, {V(T::TYPE_COMMON), V(T::TYPE_STATICOBJECT), true},
        {V(T::TYPE_STATICOBJECT), V(T::TYPE_ITEM), true},  {V(T::TYPE_WING), V(T::TYPE_MAX), true},
        {V(T::TYPE_PLAYER), V(T::TYPE_HERO), false},       {V(T::TYPE_CREATURE), V(T::TYPE_PLAYER), false},
        {V(T::TYPE_DYNAMICOBJECT), V(T::TYPE_UNIT), false}, {V(T::TYPE_WING), V(T::TYPE_OBJECT), false},
        {40, V(T::TYPE_MAX), false},                       {V(T::TYPE_HERO), 40, false},
        {37, 37, false},                                   {0xFFFFFFFFu, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.src) + " -> " + std::to_string(c.des));
        EXPECT_EQ(ObjectDef::IS_KIND_OF(c.src, c.des), c.kind);
        ObjGUID guid = ObjGUID::MakeGuid(1, static_cast<uint16_t>(c.src), 9);
        // The guid form keeps the type in 16 bits, so 0xFFFFFFFF would be cut to 65535 and test
        // another value. The target must be below 37 to be a real enum value.
        if (c.src < 0x10000 && c.des < 37) {
            EXPECT_EQ(ObjectDef::IS_KIND_OF(guid, static_cast<T>(c.des)), c.kind);
        }
    }
    // Every valid type, 0 to 36, is of its own kind.
    for (uint32_t t = 0; t < 37; ++t) EXPECT_TRUE(ObjectDef::IS_KIND_OF(t, t)) << t;
    EXPECT_TRUE(ObjectDef::IS_KIND_OF(T::TYPE_HERO, T::TYPE_LOCATABLEOBJECT));
    // 262146 is 2^18 + 2, so bits 18 and 1 are set.
    EXPECT_EQ(V(ObjectDef::OBJECT_TYPE_FLAGS[V(T::TYPE_COLLIDEROBJECT)]), 262146);
    // This is the bound written as 37 in the checks above; a new type changes both.
    EXPECT_EQ(V(T::TYPE_COUNT), 37);
}

TEST(ObjectDef, GuidsAndConversions) {
    ObjGUID g = ObjectDef::MAKE_GUID(T::TYPE_PLAYER, 7, 1234);
    EXPECT_EQ(g.SID(), 7);
    EXPECT_EQ(g.TID(), 10);
    EXPECT_EQ(g.UID(), 1234u);
    SIDUID s = ObjectDef::OBJGUID_TO_SIDUID(g);
    EXPECT_EQ(s.SID(), 7u);
    EXPECT_EQ(s.UID(), 1234u);
    // The helper takes its arguments in the opposite order to the SIDUID constructor.
    EXPECT_EQ(ObjectDef::MAKE_SIDUID(5, 6), SIDUID(6, 5));
    // Type and SID keep only their low 16 bits: 0x1000A becomes 10 and 0x20007 becomes 7, so extra
    // bits cannot spill into the neighbouring field.
    ObjGUID masked = ObjectDef::MAKE_GUID(static_cast<T>(0x1000A), 0x20007, 1);
    EXPECT_EQ(masked.TID(), 10);
    EXPECT_EQ(masked.SID(), 7);
    // The form with two arguments has no SID. The type, 13, sits from bit 32 up and the second
    // argument fills the low bits.
    EXPECT_EQ(ObjectDef::MAKE_GUID(T::TYPE_HERO, 3).value, (uint64_t{13} << 32) | 3);
    EXPECT_TRUE(ObjectDef::IS_TYPE(g, T::TYPE_PLAYER));
    EXPECT_FALSE(ObjectDef::IS_TYPE(g, T::TYPE_HERO));
    // IS_TYPE compares plain numbers without a range test, so 40 matches itself although
    // IS_KIND_OF rejects it.
    EXPECT_TRUE(ObjectDef::IS_TYPE(40u, 40u));

    // Potential 1003 maps to index 25 and not 1025: the thousand is not carried into the property
    // index.
    EXPECT_EQ(ObjectDef::S32POTENTIAL(static_cast<PotentialType>(1003)), 25u);
    EXPECT_EQ(ObjectDef::S32POTENTIAL(PotentialType::Constitution), V(ObjectDef::UNIT_PROPERTIES::UNIT_FIELD_POTENTIAL_BEGIN));
    EXPECT_EQ(ObjectDef::S32POTENTIAL(PotentialType::Control), 27u);
    EXPECT_EQ(ObjectDef::POTENTIALFORMS32(1025), PotentialType::Intelligence);
    // 0 - 22 in 32 bits is 4294967274, which is 0xFFFFFFEA. Callers must pass a potential index to
    // get a usable type.
    EXPECT_EQ(V(ObjectDef::POTENTIALFORMS32(0)), 0xFFFFFFEA);  // wraps, no range test
    EXPECT_EQ(ObjectDef::S64CURRENCY(CurrencyType::Gold), V(ObjectDef::PLAYER64_PROPERTIES::PLAYER64_FIELD_CURRENCY_BEGIN));
    EXPECT_EQ(ObjectDef::S64BANKCURRENCY(0), V(ObjectDef::PLAYER64_PROPERTIES::PLAYER64_FIELD_BANK_CURRENCY_BEGIN));
    EXPECT_EQ(ObjectDef::CHEQUE2CURRENCY(ChequeType::Gold), CurrencyType::Gold);
    // ReseMoney has no currency of its own and gives Max, while Exp gives a wrapped value, -9 in
    // 32 bits. A caller therefore cannot find unmatched cheques by comparing with Max alone.
    EXPECT_EQ(ObjectDef::CHEQUE2CURRENCY(ChequeType::ReseMoney), CurrencyType::Max);
    EXPECT_EQ(V(ObjectDef::CHEQUE2CURRENCY(ChequeType::Exp)), 0xFFFFFFF7);
    EXPECT_EQ(ObjectDef::CURRENCY2CHEQUE(CurrencyType::MilitaryExploits), ChequeType::MilitaryExploits);
    EXPECT_EQ(V(ObjectDef::CURRENCY2CHEQUE(CurrencyType::MilitaryExploits)), 20);
}

TEST(ObjectDef, PropertyCountsSharedValuesAndFlags) {
    using OD = ObjectDef;
    // An inserted property that moves one of these end markers fails here. The auto player ends
    // one above the player in both the 32-bit and the 64-bit set: 49 after 48, and 36 after 35.
    EXPECT_EQ(V(OD::PLAYER_PROPERTIES::PLAYER_END), 48);
    EXPECT_EQ(V(OD::AUTOPLAYER_PROPERTIES::APC_END), 49);
    EXPECT_EQ(V(OD::CREATURE_PROPERTIES::CREATURE_END), 34);
    EXPECT_EQ(V(OD::PLAYER64_PROPERTIES::PLAYER64_END), 35);
    EXPECT_EQ(V(OD::AUTOPLAYER64_PROPERTIES::APC64_END), 36);
    EXPECT_EQ(V(OD::UNIT_PROPERTIES::UNIT_END), 30);
    EXPECT_EQ(V(OD::PET_PROPERTIES::PET_END), 31);
    EXPECT_EQ(V(OD::STATICOBJECT_PROPERTIES::SOBJ_END), 4);
    EXPECT_EQ(V(OD::UNIT_PROPERTIES::UNIT_FIELD_CLIENT_END), 45);
    EXPECT_EQ(V(OD::CREATURE_PROPERTIES::CREATURE_FIELD_ELITE_LEVEL), 49);
    // Two names share one value on purpose of the layout: the mount field is also the start of the
    // private range.
    EXPECT_EQ(V(OD::PLAYER_PROPERTIES::PLAYER_FIELD_MOUNT), V(OD::PLAYER_PROPERTIES::PLAYER_FIELD_SELF_PRIVATE));
    EXPECT_EQ(V(OD::PLAYER_PROPERTIES::PLAYER_FIELD_PK_PROTECT_LEVEL), 137);
    // The end of the private range equals PLAYER_FIELD_PK_PROTECT_LEVEL, so it names a field
    // inside the range and not the position after it.
    EXPECT_EQ(V(OD::PLAYER_PROPERTIES::PLAYER_FIELD_SELF_PRIVATE_END), 137);
    EXPECT_EQ(V(OD::OBJECT_PROPERTIES::OBJECT_FLOAT_RADIUS), 1);
    EXPECT_EQ(V(OD::PK_MODE::PK_MODE_ENABLE), 2);
    // TEAM is 2 in PK_MODE, the same as ENABLE, but 1 in PLAYER_PK_MODE, so values of the two
    // enums cannot be swapped.
    EXPECT_EQ(V(OD::PK_MODE::PK_MODE_TEAM), 2);
    EXPECT_EQ(V(OD::PK_MODE::PK_MODE_RESTORE), -1);
    EXPECT_EQ(V(OD::PLAYER_PK_MODE::PK_MODE_TEAM), 1);

    // Every aura flag is 1 << its state; the buff and debuff flags cover every X state but 18.
    const std::pair<OD::AURA_FLAG, OD::AURA_STATE> aura[] = {
        {OD::AURA_FLAG::AURA_STATE_FLAG_WAIT_PLAY, OD::AURA_STATE::AURA_STATE_WAIT_PLAY},
        {OD::AURA_FLAG::AURA_STATE_FLAG_INVINCIBLE, OD::AURA_STATE::AURA_STATE_INVINCIBLE},
        {OD::AURA_FLAG::AURA_STATE_FLAG_INVISIBLE, OD::AURA_STATE::AURA_STATE_INVISIBLE},
        {OD::AURA_FLAG::AURA_STATE_FLAG_INJURED, OD::AURA_STATE::AURA_STATE_INJURED},
        {OD::AURA_FLAG::AURA_STATE_FLAG_DIZZY, OD::AURA_STATE::AURA_STATE_DIZZY},
        {OD::AURA_FLAG::AURA_STATE_FLAG_ROOT, OD::AURA_STATE::AURA_STATE_ROOT},
        {OD::AURA_FLAG::AURA_STATE_FLAG_PALSY, OD::AURA_STATE::AURA_STATE_PALSY},
        {OD::AURA_FLAG::AURA_STATE_FLAG_FREEZE, OD::AURA_STATE::AURA_STATE_FREEZE},
        {OD::AURA_FLAG::AURA_STATE_FLAG_CHAOS, OD::AURA_STATE::AURA_STATE_CHAOS},
        {OD::AURA_FLAG::AURA_STATE_FLAG_REPEL, OD::AURA_STATE::AURA_STATE_REPEL},
        {OD::AURA_FLAG::AURA_STATE_FLAG_HAUL, OD::AURA_STATE::AURA_STATE_HAUL},
        {OD::AURA_FLAG::AURA_STATE_FLAG_FLOAT, OD::AURA_STATE::AURA_STATE_FLOAT},
        {OD::AURA_FLAG::AURA_STATE_FLAG_CRIPPLE, OD::AURA_STATE::AURA_STATE_CRIPPLE},
        {OD::AURA_FLAG::AURA_STATE_FLAG_QING_GONG, OD::AURA_STATE::AURA_STATE_QING_GONG},
        {OD::AURA_FLAG::AURA_STATE_FLAG_CANT_CAST_SPELL, OD::AURA_STATE::AURA_STATE_CANT_CAST_SPELL},
        {OD::AURA_FLAG::AURA_STATE_FLAG_SIT_IN_MEDITATION, OD::AURA_STATE::AURA_STATE_SIT_IN_MEDITATION},
        {OD::AURA_FLAG::AURA_STATE_FLAG_ACCEPT_REVIVE, OD::AURA_STATE::AURA_STATE_ACCEPT_REVIVE},
        {OD::AURA_FLAG::AURA_STATE_FLAG_QUICK_RUN, OD::AURA_STATE::AURA_STATE_QUICK_RUN},
    };
    // The 64-bit one keeps the shift positive even for state 31, where a 32-bit int would turn
    // negative.
    for (auto [flag, state] : aura) EXPECT_EQ(V(flag), int64_t{1} << V(state)) << V(state);

    // The flags come from two enum types, so the table stores them as plain numbers. Both take
    // their bit positions from X_AURA_STATE.
    const std::pair<int64_t, OD::X_AURA_STATE> unitFlags[] = {
        {V(OD::UNIT_BUFF_FLAGS::UNIT_AURA_STATE_RAGE), OD::X_AURA_STATE::AURA_STATE_RAGE},
        {V(OD::UNIT_BUFF_FLAGS::UNIT_AURA_STATE_STEALTH), OD::X_AURA_STATE::AURA_STATE_STEALTH},
        {V(OD::UNIT_BUFF_FLAGS::UNIT_AURA_STATE_SEIZURE), OD::X_AURA_STATE::AURA_STATE_SEIZURE},
        {V(OD::UNIT_DEBUFF_FLAGS::UNIT_AURA_STATE_SLOW), OD::X_AURA_STATE::AURA_STATE_SLOW},
        {V(OD::UNIT_DEBUFF_FLAGS::UNIT_AURA_STATE_DEGRADE), OD::X_AURA_STATE::AURA_STATE_DEGRADE},
        {V(OD::UNIT_DEBUFF_FLAGS::UNIT_AURA_STATE_UPDATE_CHECK), OD::X_AURA_STATE::AURA_STATE_UPDATE_CHECK},
    };
    for (auto [flag, state] : unitFlags) EXPECT_EQ(flag, int64_t{1} << V(state)) << V(state);
}
