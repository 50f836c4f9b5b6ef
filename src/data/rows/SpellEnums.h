// Vocabularies of the spell tables.
#pragma once

#include <cstdint>

// SpellInfo::spellShowType.
enum class SpellShowType : uint32_t { None = 0, BuffSpell = 1, ChargeSpell = 2, EagleSpell = 3, SiegeWarSpell = 4 };

// SpellInfo::spellTargetType.
enum class SpellTargetType : uint32_t { None = 0, Anyone = 1, Enemy = 2, Friend = 3, TeamMember = 4 };

// SpellInfo::spellPassiveMode.
enum class SpellPassiveMode : uint32_t { Status = 0, Event = 1 };

// SpellInfo::spellPassiveBy: the Status values under mode Status, the Event values under
// mode Event.
enum class SpellPassiveBy : uint32_t {
    // The Status and Event labels both count from 0, so a stored value means nothing until
    // spellPassiveMode is known: 3 is StatusHPRate under mode Status and EventStriked under mode
    // Event. The two names also compare equal, and one switch cannot hold both as cases, because
    // duplicate case values do not compile.
    StatusNone = 0,
    StatusInvincible = 1,
    StatusHPValue = 2,
    StatusHPRate = 3,
    StatusMPValue = 4,
    StatusMPRate = 5,
    StatusAPValue = 6,
    StatusAPRate = 7,
    EventHit = 0,
    EventHited = 1,
    EventStrike = 2,
    EventStriked = 3,
    EventDeadlyStrike = 4,
    EventDeadlyStriked = 5,
    EventCastSpell = 6,
    EventCastSpellFinished = 7,
    // The one number without a Status twin, since the Status values end at 7.
    EventMissileFinished = 8,
};

// The kinds in the set field SpellInfo::spellSpecialTypes.
enum class SpellSpecialType : uint32_t { JiXiao = 0, XianZhi = 1, ZhenPai = 2, Food = 3 };

// The kinds in the set field SpellInfo::spellSpecialHits.
enum class SpellSpecialHit : uint32_t { Float = 0, QingGong = 1 };

// The kinds in the set field SpellInfo::spellInterruptBys.
enum class SpellInterruptBy : uint32_t { None = 0, Move = 1, Injured = 2, PassiveStatus = 3 };

// SpellLevelEffectInfo::spellStageTrigger: the cast stage.
enum class SpellStageType : uint32_t { Chant = 0, Channel = 1, Cast = 2, Cleanup = 3, Stop = 4 };

// SpellLevelEffectInfo::spellSelectType.
enum class SpellSelectType : uint32_t {
    // The row keeps this choice in a uint8, so a new value must not exceed 255, and reading it as
    // this scoped enum takes an explicit cast.
    None = 0,
    Self = 1,
    Friend = 2,
    Enemy = 3,
    Friends = 4,
    Enemies = 5,
    SelfOrFriend = 6,
    FocusFriends = 7,
    FocusEnemies = 8,
    TeamMember = 9,
    TeamMembers = 10,
    SelfOrTeamMember = 11,
    FocusTeamMembers = 12,
    Reference = 13,
    Assign = 14,
    CareerOrTeamMember = 15,
};

// SpellLevelEffectInfo::spellSelectMode: the shape of the selected area.
enum class SpellSelectMode : uint32_t { Circle = 0, Ring = 1, Sector = 2, Rect = 3 };

// SpellLevelEffectInfo::spellEffectLabels.
enum class SpellEffectLabel : uint32_t {
    atk_phy_near = 0,
    atk_phy_far = 1,
    atk_mag_far = 2,
    trap = 3,
    atk_add = 4,
    atk_ex = 5,
    curse_add = 6,
    curse = 7,
    disable = 8,
    trigger = 9,
    buff = 10,
    // The number in a temp name is one more than its value: temp12 is 11 and temp21 is 20. Match
    // data by value, not by the digits in the name.
    temp12 = 11,
    temp13 = 12,
    aura = 13,
    aura_ally = 14,
    buff_ally = 15,
    buff_ex = 16,
    temp18 = 17,
    temp19 = 18,
    temp20 = 19,
    temp21 = 20,
    atk_mag_near = 21,
    NoHurtSfx = 22,
    // One past the last label, not a label itself: NoHurtSfx is 22, so this is 23. It is written
    // out by hand, so a new label placed at 23 means raising it to 24.
    Count = 23,
};

// SpellLevelEffectInfo::spellEffectStyle.
enum class SpellEffectStyle : uint32_t { None = 0, Positive = 1, Negative = 2, All = 3 };

// SpellLevelEffectInfo::spellEffectType.
enum class SpellEffectType : uint32_t {
    // The values are sparse, so they cannot index an array sized by the number of names. They also
    // run past 255, which is why the row field is uint32: kept in a uint8, Teleport (500) would
    // turn into 244.
    None = 0,
    Hit = 1,
    Attack = 2,
    AuraAttack = 3,
    ChangeAttrs = 4,
    ChangeX1Attrs = 5,
    ChangeX2Attrs = 6,
    ChangeX3Attrs = 7,
    Revive = 8,
    Recovery = 9,
    Consume = 10,
    Invincible = 11,
    Invisible = 12,
    IngoreInvisible = 13,
    ChangePotential = 14,
    Placeholder = 50,
    // The states fill 100 to 105 and 110 to 120. A plain range test from 100 to 120 also lets
    // through 106 to 109, which have no name.
    StateInjured = 100,
    StateSlow = 101,
    StateWeak = 102,
    StateBurn = 103,
    StateDizzy = 104,
    StatePoison = 105,
    StateRoot = 110,
    StatePalsy = 111,
    StateFreeze = 112,
    StateChaos = 113,
    StateRepel = 114,
    StateHaul = 115,
    StateFloat = 116,
    StateCripple = 117,
    StateCantCastSpell = 118,
    StateVanish = 119,
    StateCloseTo = 120,
    IngoreEffect = 130,
    IngoreBuff = 131,
    AttachAuraState = 132,
    ObtainPassiveSpell = 133,
    RunScript = 200,
    RunAuraScript = 201,
    RunAuraTickScript = 202,
    AuraObject = 300,
    EffectObject = 301,
    SummonObject = 302,
    Teleport = 500,
    SObjTrigger = 501,
    UseItem = 502,
    TeleportTeammate = 503,
    MoveTeammate = 504,
    HeavenlyPunishment = 505,
    Fortress = 506,
    ClearAuraState = 507,
    HolyAurora = 508,
};

// SpellMissileInfo::Missile::instType.
enum class SpellMissileType : uint32_t {
    Line = 0,
    Disperse = 1,
    MultiStageAttack = 2,
    TriggerSpell = 3,
    FollowOne = 4,
    FollowMulti = 5,
    Sprint = 6,
    SprintMulti = 7,
    MultiStageAttackPosition = 8,
    BackLine = 9,
    MultiAuraAttackPosition = 10,
    MultiStageAttackTarget = 11,
    RushTo = 12,
    // Jumps from 12 to 100, so a test that stops at RushTo misses it, and 13 to 99 name nothing.
    QingGong = 100,
};

// Spell_Cast::spellHintType, the aiming aid. The combat layer's XSpellPrototype names it
// SpellHintType.
enum class SpellHintType : uint32_t { SHT_None = 0, SHT_Dir = 1, SHT_Pos = 2 };
