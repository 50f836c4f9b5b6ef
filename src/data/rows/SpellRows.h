// The static data of spells: the spell, its levels and their effects, the cast
// presentation and missiles, how a spell is learned, sub-spells and affected spells, and
// the robots' skill table (carried, not loaded). The spell manager joins the first five.
// Times are milliseconds.
#pragma once

#include "data/rows/RowFamily.h"

// Root of the spell tables, with one key per spell. SpellLevelInfo and SpellLevelEffectInfo rows
// carry the same spellID column, which is how they lead back here.
class SpellInfo : public RowRecord {
public:
    // Declared ahead of SPELLINFO_FIELDS' expansion because the spellFlags entry uses Flags as its
    // type. It has to be public, since SpellRows.cpp names SpellInfo::Flags from outside the
    // class.
    class Flags : public RowRecord {
// Each F(name, type) entry is expanded by whatever macro is passed as F, so a field is added or
// retyped in this one list. Every line but the last needs its trailing backslash. A // comment on
// a continued line would swallow the rest of the list, because lines are joined before comments
// are removed.
#define SPELLINFO_FLAGS_FIELDS(F)       \
    F(isExclusive, bool)                \
    F(isPassive, bool)                  \
    F(isCombo, bool)                    \
    F(isAttack, bool)                   \
    F(isAppearance, bool)               \
    F(isSync2Client, bool)              \
    F(isSync2AllClient, bool)           \
    F(isCastMovable, bool)              \
    F(isTargetDeadable, bool)           \
    F(isCheckCastDist, bool)            \
    F(isIgnoreOutOfControl, bool)       \
    F(isTargetNullable, bool)           \
    F(isTargetInvalidable, bool)        \
    F(isUseInPeace, bool)               \
    F(isUseInDead, bool)                \
    F(isCanCancel, bool)                \
    F(isJudgeHit, bool)                 \
    F(isNoNeedLearned, bool)            \
    F(isSummonSpell, bool)              \
    F(isSwitchSpell, bool)              \
    F(isReferSpell, bool)               \
    F(isMountCastable, bool)            \
    F(isInteruptInvisiable, bool)       \
    F(isAttackSpeedAffected, bool)      \
    F(isAttackSpeedMagical, bool)       \
    F(isSwapMapNotOverloadCD, bool)     \
    F(isConsumItem, bool)               \
    F(isInlayCD, bool)
        ROW_RECORD(Flags, SPELLINFO_FLAGS_FIELDS)
    };

// The show, target and passive columns are uint8 while their enums in SpellEnums.h are based on
// uint32_t. Cast before comparing, and keep new enum values within 255. Read spellPassiveBy only
// together with spellPassiveMode, which selects its meaning.
#define SPELLINFO_FIELDS(F)                 \
    F(spellID, uint32)                      \
    F(spellFlags, Flags)                    \
    F(spellIconId, uint32)                  \
    F(spellFuncType, uint8)                 \
    F(spellShowType, uint8)                 \
    F(spellElemType, uint8)                 \
    F(spellBuffType, uint8)                 \
    F(spellCooldownType, uint8)             \
    F(spellTargetType, uint8)               \
    F(spellPassiveMode, uint8)              \
    F(spellPassiveBy, uint8)                \
    F(spellPassiveArgsType, uint8)          \
    F(spellSpecialTypes, uint32)            \
    F(spellSpecialHits, uint32)             \
    F(spellLimitWeapons, uint32)            \
    F(spellLimitCareers, uint32)            \
    F(spellLimitMapType, uint32)            \
    F(spellLimitMapID, uint32)              \
    F(spellLimitScriptIDs, list<uint32>)    \
    F(spellLimitScriptArgs, list<string>)   \
    F(spellInterruptBys, uint32)            \
    F(spellStageTime, list<uint32>)         \
    F(spellRemark, string)
    // The bare name Flags in the list resolves to SpellInfo::Flags because the expansion happens
    // inside this class. The key named in the table line must be a field of the list.
    ROW_RECORD(SpellInfo, SPELLINFO_FIELDS)
    ROW_TABLE("spell_info", Hash, spellID)
};

// One level of a spell, keyed by its own spellLevelID, so several rows can share a spellID.
// spellCastID leads on to the cast presentation and to the missiles, which are keyed by the same
// id.
class SpellLevelInfo : public RowRecord {
// The HP, MP and AG costs each come as a whole-number column and a float32 Rate column; a change
// to cost handling has to consider both. spellCDTime and spellPassiveInterval are in milliseconds.
#define SPELLLEVELINFO_FIELDS(F)            \
    F(spellLevelID, uint32)                 \
    F(spellID, uint32)                      \
    F(spellCastID, uint32)                  \
    F(spellLimitLevel, uint32)              \
    F(spellCastDistMin, float32)            \
    F(spellCastDistMax, float32)            \
    F(spellCastAngleLeft, float32)          \
    F(spellCastAngleRight, float32)         \
    F(spellPassiveArgs, list<float32>)      \
    F(spellPassiveChance, float32)          \
    F(spellPassiveInterval, uint32)         \
    F(spellEvalScore, uint32)               \
    F(spellCostHP, uint32)                  \
    F(spellCostHPRate, float32)             \
    F(spellCostMP, uint32)                  \
    F(spellCostMPRate, float32)             \
    F(spellCostAG, uint32)                  \
    F(spellCostAGRate, float32)             \
    F(spellCostBuffID, uint32)              \
    F(spellCostBuffEIdx, uint32)            \
    F(spellCostBuffNum, uint32)             \
    F(spellCostBattlePoint, uint32)         \
    F(spellCDCount, uint32)                 \
    F(spellCDTime, uint32)                  \
    F(spellDetailArgs, string)
    ROW_RECORD(SpellLevelInfo, SPELLLEVELINFO_FIELDS)
    ROW_TABLE("spell_level_info", Hash, spellLevelID)
};

// One effect of one spell level. It has its own key, so a level can own several effects, and it
// repeats both spellID and spellLevelID, so it can be joined to either table directly.
class SpellLevelEffectInfo : public RowRecord {
public:
    // A different type from SpellInfo::Flags, although some names, such as isSync2Client, occur in
    // both. The field macro carries the class name as a prefix because macros ignore class scope
    // and a shared name would clash.
    class Flags : public RowRecord {
#define SPELLLEVELEFFECTINFO_FLAGS_FIELDS(F) \
    F(isResumable, bool)                     \
    F(isDeadResumable, bool)                 \
    F(isSync2Client, bool)                   \
    F(isSync2AllClient, bool)                \
    F(isTargetDeadable, bool)                \
    F(isExcludeCaster, bool)                 \
    F(isOnlyCreature, bool)                  \
    F(isOverlayTime, bool)                   \
    F(isReferActive, bool)                   \
    F(isReferSpell, bool)                    \
    F(isMissile, bool)                       \
    F(isOnlyPlayer, bool)
        ROW_RECORD(Flags, SPELLLEVELEFFECTINFO_FLAGS_FIELDS)
    };

// spellStageTrigger, spellSelectType and spellSelectMode are uint8, but spellEffectType has to
// stay wide because its values reach 508. The meaning of spellSelectArgs hangs on the chosen
// shape, so read it along with spellSelectMode.
#define SPELLLEVELEFFECTINFO_FIELDS(F)      \
    F(spellLevelEffectID, uint32)           \
    F(spellID, uint32)                      \
    F(spellLevelID, uint32)                 \
    F(spellEffectSfx, string)               \
    F(spellEffectFlags, Flags)              \
    F(spellEffectIconId, uint32)            \
    F(spellEffectFuncType, uint8)           \
    F(spellStageTrigger, uint8)             \
    F(spellDelayTrigger, uint32)            \
    F(spellSelectType, uint8)               \
    F(spellSelectMode, uint8)               \
    F(spellSelectArgs, list<float32>)       \
    F(spellSelectNumber, uint32)            \
    F(spellDelayEffective, uint32)          \
    F(spellEffectiveChance, float32)        \
    F(spellEffectMaxCount, uint32)          \
    F(spellEffectLabels, uint32)            \
    F(spellEffectStyle, uint32)             \
    F(spellEffectType, uint32)              \
    F(spellEffectArgs, string)              \
    F(spellEffectDescArgs, string)
    ROW_RECORD(SpellLevelEffectInfo, SPELLLEVELEFFECTINFO_FIELDS)
    ROW_TABLE("spell_level_effect_info", Hash, spellLevelEffectID)
};

// The missiles of one cast row: one StageMissile per missile stage.
class SpellMissileInfo : public RowRecord {
public:
    // Missile::geometryType.
    enum class GeometryType : uint32_t {
        // Missile::geometryType is a plain uint32, so it needs a cast to this enum, and a value
        // above 2 matches no name.
        ReferEffect = 0,
        ReferOwner = 1,
        FollowOwner = 2,
    };

    // Must come before StageMissile, whose list uses it as the element type.
    class Missile : public RowRecord {
#define SPELLMISSILEINFO_MISSILE_FIELDS(F) \
    F(instType, uint32)                    \
    F(instArgs, string)                    \
    F(instSfx, string)                     \
    F(attachName, string)                  \
    F(deferTime, uint32)                   \
    F(delayTime, uint32)                   \
    F(effectIndex, uint32)                 \
    F(geometryType, uint32)                \
    F(isSync, bool)
        ROW_RECORD(Missile, SPELLMISSILEINFO_MISSILE_FIELDS)
    };

    // Wraps the inner list so that the missiles form a list of lists. It has no stage number: a
    // stage is known only by its position, so a stage without missiles needs an empty entry, or
    // the later stages move up by one.
    class StageMissile : public RowRecord {
#define SPELLMISSILEINFO_STAGEMISSILE_FIELDS(F) F(instMissiles, list<Missile>)
        ROW_RECORD(StageMissile, SPELLMISSILEINFO_STAGEMISSILE_FIELDS)
    };

// To reach the third missile of the first stage, take entry 0 of spellMissiles, then entry 2 of
// its instMissiles.
#define SPELLMISSILEINFO_FIELDS(F)           \
    F(spellCastID, uint32)                   \
    F(spellMissiles, list<StageMissile>)
    ROW_RECORD(SpellMissileInfo, SPELLMISSILEINFO_FIELDS)
    ROW_TABLE("spell_missile_info", Hash, spellCastID)
};

// Holds no spell id. A level reaches it through spellCastID, so several levels or spells can share
// one presentation.
class Spell_Cast : public RowRecord {
// spellHintType is uint32 here, unlike the uint8 enum columns of SpellInfo, and still needs a cast
// to SpellHintType. The four Time columns are milliseconds.
#define SPELL_CAST_FIELDS(F)        \
    F(id, uint32)                   \
    F(castName, string)             \
    F(casterType, uint32)           \
    F(animIdChant, string)          \
    F(animIdGo, string)             \
    F(sfxReady, string)             \
    F(sfxGo, string)                \
    F(sfxMissile, string)           \
    F(sfxMissileSpeed, uint32)      \
    F(sfxMissileType, uint32)       \
    F(sfxMissileHit, string)        \
    F(targetType, uint32)           \
    F(readyTime, uint32)            \
    F(chantTime, uint32)            \
    F(channelTime, uint32)          \
    F(goTime, uint32)               \
    F(soundGo, string)              \
    F(spellHintType, uint32)        \
    F(spellHintRange, uint32)       \
    F(spellHintSfx, string)         \
    F(spellHurtSfx, string)         \
    F(spellSoundCatalog, uint32)    \
    F(spellNameSfx, string)         \
    F(UiSfxMisse, string)           \
    F(UiSfxAction, string)          \
    F(UiSpecial, string)            \
    F(UiXianJin, string)
    ROW_RECORD(Spell_Cast, SPELL_CAST_FIELDS)
    ROW_TABLE("auto_spell_cast", Hash, id)
};

// Keyed by the spell alone, without a level, so a lookup takes the plain spell id and not a
// combined one.
class Spell_Learn : public RowRecord {
#define SPELL_LEARN_FIELDS(F)           \
    F(spellid, uint32)                  \
    F(initialActivation, bool)          \
    F(costItemId, uint32)               \
    F(costQuest, list<uint32>)          \
    F(potentialType, list<uint32>)      \
    F(potentialValue, list<uint32>)
    ROW_RECORD(Spell_Learn, SPELL_LEARN_FIELDS)
    ROW_TABLE("auto_spell_learn", Hash, spellid)
};

// Id = SpellId x 100 + Lv.
class Spell_Trigger : public RowRecord {
// SpellId 1203 at Lv 7 has Id 120307. Lv must stay below 100: SpellId 12 at Lv 100 would give
// 1300, the Id of SpellId 13 at Lv 0.
#define SPELL_TRIGGER_FIELDS(F)       \
    F(Id, uint32)                     \
    F(SpellId, uint32)                \
    F(Lv, uint32)                     \
    F(SubSpellIds, list<uint32>)      \
    F(Des, list<uint32>)
    ROW_RECORD(Spell_Trigger, SPELL_TRIGGER_FIELDS)
    ROW_TABLE("auto_spell_trigger", Hash, Id)
};

class Spell_Affect : public RowRecord {
// AffectSpellIds has a value list beside it, held as float64, while EAffectSpellIds has none.
#define SPELL_AFFECT_FIELDS(F)              \
    F(Id, uint32)                           \
    F(SpellId, uint32)                      \
    F(Lv, uint32)                           \
    F(AffectSpellIds, list<uint32>)         \
    F(AffectSpellValues, list<float64>)     \
    F(EAffectSpellIds, list<uint32>)
    ROW_RECORD(Spell_Affect, SPELL_AFFECT_FIELDS)
    ROW_TABLE("auto_spell_affect", Hash, Id)
};

// Not loaded by the client.
class RobotSkill_Learn : public RowRecord {
#define ROBOTSKILL_LEARN_FIELDS(F)      \
    F(Id, uint32)                       \
    F(career, uint32)                   \
    F(leftWeapon, uint32)               \
    F(rightWeapon, uint32)              \
    F(equipmentIds, list<uint32>)       \
    F(spellIds, list<uint32>)           \
    F(reqLevel, uint32)                 \
    F(reqTransNum, uint32)
    // The plain form names no container and no key, so Id is an ordinary column here and not a
    // lookup key.
    ROW_RECORD(RobotSkill_Learn, ROBOTSKILL_LEARN_FIELDS)
    ROW_PLAIN_TABLE("auto_robotSkill_learn")
};
