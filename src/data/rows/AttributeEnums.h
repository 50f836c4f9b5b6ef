// The attribute type id and career vocabularies. An attribute type id is
// family x 1000 + form x 100 + member; the family is its thousands digit (0 ATTRTYPE,
// 1 ATTRX1TYPE, 2 ATTRX2TYPE, 3 ATTRX3TYPE, 4 and above potentials). Each family's
// <FAMILY>_LIST(X) names its members once, for the enumeration and the name tables.
#pragma once

#include <cstdint>

// Numbers the attributes by family, together with the form, career and gender codes used beside
// them. Each list macro hands its name and value pairs to whatever macro is passed as X, so an
// enumeration and a name table built from one list cannot drift apart. An enumerator holds just
// the member part of an id; family and form have to be added, or divided out, by the code that
// uses it. For example, 1208 splits into family 1, form 2 and member 8, which is Damage in its F
// form.
#define ATTRTYPE_LIST(X) \
    X(NONE, 0) \
    X(MaxLife, 1) \
    X(MaxMagic, 2) \
    X(MaxAG, 3) \
    X(MaxSD, 4) \
    X(Defense, 5) \
    X(BlockRate, 6) \
    X(ShieldDefense, 7) \
    X(AttackSuccessRate, 8) \
    X(BlockRatePVP, 9) \
    X(AttackSuccessRatePVP, 10) \
    X(AttSpellDamageAdd, 11) \
    X(windSpellAttDamageAdd, 12) \
    X(waterSpellAttDamageAdd, 13) \
    X(FireSpellAttDamageAdd, 14) \
    X(SoilSpellAttDamageAdd, 15) \
    X(DarkSpellAttDamageAdd, 16) \
    X(DevilRate, 17) \
    X(DamageIncreasedWhenWearingTwoHandedSword, 18) \
    X(SuccessRateOfSoulGem, 19) \
    X(ReqStrengthReduce, 20) \
    X(ReqEnergyReduce, 21) \
    X(ReqVitalityReduce, 22) \
    X(ReqDexterityReduce, 23) \
    X(ReqCommandReduce, 24) \
    X(COUNT, 25)
// For this family at form 0 the enumerator equals the full id, since 0 x 1000 + 0 x 100 + 1 is 1
// for MaxLife. The other families need their offset added first.
enum class ATTRTYPE : uint32_t {
// The helper must end in a comma because the list puts none between its entries. COUNT goes
// through it as well, and being written by hand it has to be raised whenever a member is appended.
#define ATTRTYPE_ENUMERATOR_(name, value) name = value,
    ATTRTYPE_LIST(ATTRTYPE_ENUMERATOR_)
#undef ATTRTYPE_ENUMERATOR_
};

// Five quantities take three neighbouring numbers, minimum, maximum, then the whole, as with
// DamageMin 6, DamageMax 7 and Damage 8. The resistances at 53 to 59 run in a different order from
// the elements of ATTRX2TYPE_LIST, so an element's position in one list cannot index the other.
#define ATTRX1TYPE_LIST(X) \
    X(XNONE, 0) \
    X(AttackSpeed, 1) \
    X(MoveSpeed, 2) \
    X(TurnSpeed, 3) \
    X(attackSpeeds, 4) \
    X(attackSpeedMagic, 5) \
    X(DamageMin, 6) \
    X(DamageMax, 7) \
    X(Damage, 8) \
    X(AttackRateMin, 9) \
    X(AttackRateMax, 10) \
    X(AttackRate, 11) \
    X(MagicAttackMin, 12) \
    X(MagicAttackMax, 13) \
    X(MagicAttack, 14) \
    X(CurseMin, 15) \
    X(CurseMax, 16) \
    X(Curse, 17) \
    X(MagicAggressivity, 18) \
    X(AttackAggressivity, 19) \
    X(InjuryReflex, 20) \
    X(LevelAggressivity, 21) \
    X(AttackReduceHP, 22) \
    X(AutoRestoreHP, 23) \
    X(AutoRestoreMP, 24) \
    X(LgnoreSDProbability, 25) \
    X(SDReductionProbability, 26) \
    X(FullRecoveryHP, 27) \
    X(FullRecoveryMP, 28) \
    X(AGRecovery, 29) \
    X(SDRecovery, 30) \
    X(LnjuryReductionBasic, 31) \
    X(IgnoreDefenseAttackRate, 32) \
    X(IgnoreDefenseAttack, 33) \
    X(IgnoreDefenseDamage, 34) \
    X(SpellDamage, 35) \
    X(SkillAttack, 36) \
    X(FatalInjuryProbability, 37) \
    X(IncreasedCriticalDamage, 38) \
    X(ExcellentStrikeProbability, 39) \
    X(ExcellentStrikeDamage, 40) \
    X(KnowingHitRate, 41) \
    X(KnowingStrikeDamage, 42) \
    X(DoubleAttackProbability, 43) \
    X(DoubleAttackDamage, 44) \
    X(IncreasedDamage, 45) \
    X(AdditionalDamage, 46) \
    X(DevilRate, 47) \
    X(ShieldWearIsAnIncreaseInDefense, 48) \
    X(WandMagicAttack, 49) \
    X(MoneyAdd, 50) \
    X(IncreaseMagicPowerWhenKillingMonsters, 51) \
    X(IncreasedHealthGainedWhenKillingMonsters, 52) \
    X(IceRes, 53) \
    X(PoisonRes, 54) \
    X(LightRes, 55) \
    X(FireRes, 56) \
    X(EarthRes, 57) \
    X(WindRes, 58) \
    X(WaterRes, 59) \
    X(PentagramDamageMin, 60) \
    X(PentagramDamageMax, 61) \
    X(PentagramDamage, 62) \
    X(AllAttAdd, 63) \
    X(AttDamageAdd, 64) \
    X(PentagramAttackRate, 65) \
    X(PentagramDefenseRate, 66) \
    X(PentagramDefense, 67) \
    X(PentagramResistance, 68) \
    X(SpecialAttackpower, 69) \
    X(SpecialDefense, 70) \
    X(SpecialDefenseRate, 71) \
    X(SpecialAttackRate, 72) \
    X(SpecialMagic, 73) \
    X(SpecialCursePower, 74) \
    X(BonusEXP, 75) \
    X(ManaBurn, 76) \
    X(TurnDame, 77) \
    X(DownRebornLever, 78) \
    X(FastRun, 79) \
    X(LockDame, 80) \
    X(ElementDamageReduction, 81) \
    X(RecoverySpeed, 82) \
    X(LoseSDReduceRate, 83) \
    X(LoseHPReduceRate, 84) \
    X(PetAttackPower, 85) \
    X(FinalDamageRate, 86) \
    X(ManaSlide, 87) \
    X(XCOUNT, 88)
// Members must stay below 100, because a member 100 at form 0 would give 1100, the same id as form
// 1 with member 0. XCOUNT at 88 leaves twelve numbers free.
enum class ATTRX1TYPE : uint32_t {
#define ATTRX1TYPE_ENUMERATOR_(name, value) name = value,
    ATTRX1TYPE_LIST(ATTRX1TYPE_ENUMERATOR_)
#undef ATTRX1TYPE_ENUMERATOR_
};

// From 2 on, members come in groups of five, ordered Wind, Water, Fire, Soil, Dark, so a member is
// 2 + group x 5 + element. WaterAttDefense is group 4, element 1: 2 + 20 + 1 = 23, or id 2023.
// Inserting a member in the middle would break this pattern.
#define ATTRX2TYPE_LIST(X) \
    X(XNONE, 0) \
    X(InjuryAbsorption, 1) \
    X(WindAttAdd, 2) \
    X(WaterAttAdd, 3) \
    X(FireAttAdd, 4) \
    X(SoilAttAdd, 5) \
    X(DarkAttAdd, 6) \
    X(WindAttDamageAdd, 7) \
    X(WaterAttDamageAdd, 8) \
    X(FireAttDamageAdd, 9) \
    X(SoilAttDamageAdd, 10) \
    X(DarkAttDamageAdd, 11) \
    X(WindAttAttackRate, 12) \
    X(WaterAttAttackRate, 13) \
    X(FireAttAttackRate, 14) \
    X(SoilAttAttackRate, 15) \
    X(DarkAttAttackRate, 16) \
    X(WindAttDefenseRate, 17) \
    X(WaterAttDefenseRate, 18) \
    X(FireAttDefenseRate, 19) \
    X(SoilAttDefenseRate, 20) \
    X(DarkAttDefenseRate, 21) \
    X(WindAttDefense, 22) \
    X(WaterAttDefense, 23) \
    X(FireAttDefense, 24) \
    X(SoilAttDefense, 25) \
    X(DarkAttDefense, 26) \
    X(WindResistance, 27) \
    X(WaterResistance, 28) \
    X(FireResistance, 29) \
    X(SoilResistance, 30) \
    X(DarkResistance, 31) \
    X(XCOUNT, 32)
enum class ATTRX2TYPE : uint32_t {
#define ATTRX2TYPE_ENUMERATOR_(name, value) name = value,
    ATTRX2TYPE_LIST(ATTRX2TYPE_ENUMERATOR_)
#undef ATTRX2TYPE_ENUMERATOR_
};

// Five of these names also occur in ATTRX1TYPE_LIST under other numbers: KnowingHitRate is 5 here
// and 41 there, so the ids 3005 and 1041 differ. A name alone therefore does not identify an
// attribute; the family is needed too.
#define ATTRX3TYPE_LIST(X) \
    X(XNONE, 0) \
    X(LnjuryReductionRegeneration, 1) \
    X(FatalInjuryProbability, 2) \
    X(ExcellentStrikeProbability, 3) \
    X(DoubleAttackProbability, 4) \
    X(KnowingHitRate, 5) \
    X(IgnoreDefenseAttackRate, 6) \
    X(XCOUNT, 7)
// Being scoped, the enumeration can reuse XNONE, XCOUNT and the shared member names without a
// clash.
enum class ATTRX3TYPE : uint32_t {
#define ATTRX3TYPE_ENUMERATOR_(name, value) name = value,
    ATTRX3TYPE_LIST(ATTRX3TYPE_ENUMERATOR_)
#undef ATTRX3TYPE_ENUMERATOR_
};

// The form of an ATTRX1TYPE id: id = 1000 + form x 100 + member; shown as V x P + F.
enum class ATTRMEANTYPE : uint32_t {
    // The base value, whose form digit is 0, so AttackSpeed in this form is plain 1001.
    V = 0,
    // The factor on V, applied before F is added; AttackSpeed has it at 1101.
    P = 1,
    // The flat amount, which P does not scale: V 200, P 1.5 and F 10 give 310, not 315.
    F = 2,
};

// The career id.
enum class PlayerCareer : uint32_t {
    // Zero is no career, so a zeroed career field does not pass for a real one.
    None = 0,
    Magician = 1,
    Swordsman = 2,
    Archer = 3,
    Summon = 4,
    Gladiator = 5,
    Spellsword = 6,
    HolyTeacher = 7,
    GrowLancer = 8,
    RuneMage = 9,
    HighWnd = 10,
    Gunner = 11,
    // One past the last career, usable as a loop bound or array size but not as a career; it must
    // move up when one is added.
    Max = 12,
};

// The character's gender.
enum class PlayerGender : uint32_t { None = 0, Male = 1, Female = 2, Max = 3 };
