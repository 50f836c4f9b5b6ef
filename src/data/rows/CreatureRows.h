// Templates of creatures, NPCs and static objects, the playable careers, NPC idle
// animations, and the server's creature-attribute and loot tables (carried, not loaded).
#pragma once

#include "data/rows/RowFamily.h"

// One template serves both NPCs and monsters, and charElite tells them apart: 0 is an NPC, any
// other value a monster. charElite and bossType are plain uint32 fields whose values are listed in
// CharEliteType and CreatureBossType. The same number differs between them: 3 is BossPhysics in
// charElite but WorldBoss in bossType.
class CharPrototype : public RowRecord {
public:
    // A part record: it has no ROW_TABLE and so no key or table name, and exists as the charFlags
    // field of its owner. IsBoss and IsWorldBoss are stored values, not derived from charElite or
    // bossType, so changing one does not update the others.
    class Flags : public RowRecord {
// The prefix is needed because macros do not belong to a class: four records in this header have a
// nested Flags, and a bare FLAGS_FIELDS would be defined again by each.
#define CHARPROTOTYPE_FLAGS_FIELDS(F) \
    F(isUndead, bool)                 \
    F(isJoinCombat, bool)             \
    F(isFastTurn, bool)               \
    F(isKeepDir, bool)                \
    F(isActivity, bool)               \
    F(isDeadEffect, bool)             \
    F(isClientInvisible, bool)        \
    F(isIgnoreInvisible, bool)        \
    F(isOutCombatRevive, bool)        \
    F(isShowUIAlways, bool)           \
    F(isShowMinimap, bool)            \
    F(isSenseCreature, bool)          \
    F(isSensePlayer, bool)            \
    F(isTeamLoot, bool)               \
    F(isNoLootExp, bool)              \
    F(is2DModel, bool)                \
    F(isHideName, bool)               \
    F(isHideHPBar, bool)              \
    F(isCantSelected, bool)           \
    F(IsWorldBoss, bool)              \
    F(showHeadInfoUI, bool)           \
    F(IsBoss, bool)                   \
    F(IsPetAutoPickUp, bool)          \
    F(CanDeformEgg, bool)
        ROW_RECORD(Flags, CHARPROTOTYPE_FLAGS_FIELDS)
    };

// Script ids and their arguments are held in separate lists, for spawn, dead and play alike, and
// nothing in the record makes a pair equally long. Code that walks both by index must check both
// sizes, and an empty list is a valid value of the type. elemType is signed, unlike the other type
// fields, so it can hold a negative value that a cast to uint32 would turn into a very large one.
#define CHARPROTOTYPE_FIELDS(F)         \
    F(charTypeId, uint32)               \
    F(charFlags, Flags)                 \
    F(charRace, uint32)                 \
    F(charCamp, uint32)                 \
    F(charElite, uint32)                \
    F(attrType, uint32)                 \
    F(level, uint32)                    \
    F(elemType, int32)                  \
    F(idleType, uint32)                 \
    F(modelId, uint32)                  \
    F(weaponLModelId, uint32)           \
    F(weaponRModelId, uint32)           \
    F(deadLoadModelId, uint32)          \
    F(deadModelLifeTime, float32)       \
    F(modelSfx, string)                 \
    F(modelScale, float32)              \
    F(iconId, uint32)                   \
    F(minimapIconId, uint32)            \
    F(minimapFontSize, uint32)          \
    F(titleColor, uint32)               \
    F(speedWalk, float32)               \
    F(speedRun, float32)                \
    F(speedWalkTurn, float32)           \
    F(speedRunTurn, float32)            \
    F(patrolRange, float32)             \
    F(boundRadius, float32)             \
    F(senseRadius, float32)             \
    F(combatRadius, float32)            \
    F(interactiveBestDist, float32)     \
    F(combatBestDist, float32)          \
    F(combatRangeMin, float32)          \
    F(combatRangeMax, float32)          \
    F(minPatrolTime, uint32)            \
    F(maxPatrolTime, uint32)            \
    F(minRespawnTime, uint32)           \
    F(maxRespawnTime, uint32)           \
    F(deadDisappearTime, uint32)        \
    F(lootSetID, uint32)                \
    F(defeatFactor, float32)            \
    F(aiScriptId, uint32)               \
    F(spawnScriptIds, list<uint32>)     \
    F(spawnScriptArgs, list<string>)    \
    F(deadScriptIds, list<uint32>)      \
    F(deadScriptArgs, list<string>)     \
    F(playScriptIds, list<uint32>)      \
    F(playScriptArgs, list<string>)     \
    F(chatSoundIds, list<uint32>)       \
    F(deadSoundIds, list<uint32>)       \
    F(showType, uint32)                 \
    F(playType, uint32)                 \
    F(bossType, uint32)                 \
    F(soundCatalog, uint32)             \
    F(combatMusicId, uint32)            \
    F(defaultSfx, string)               \
    F(specialFlag, uint32)              \
    F(reviveTimes, uint32)              \
    F(DefenceRange, uint32)
    // This has to come after the nested Flags: the list names that type for charFlags, and a
    // member held by value needs its class to be complete.
    ROW_RECORD(CharPrototype, CHARPROTOTYPE_FIELDS)
    ROW_TABLE("char_prototype", Hash, charTypeId)
};

// The template of static objects, keyed by sobjTypeId. It resembles CharPrototype in its model,
// minimap, respawn and script fields, but the two share no base beyond RowRecord, so a change to a
// common field has to be made in both.
class SObjPrototype : public RowRecord {
public:
    // One kind of item and its count. The owner keeps these in the list triggerCostItems, so a
    // cost of two kinds takes two entries, and an empty list names no cost at all.
    class CostItem : public RowRecord {
#define SOBJPROTOTYPE_COSTITEM_FIELDS(F) \
    F(itemId, uint32)                    \
    F(itemNum, uint32)
        ROW_RECORD(CostItem, SOBJPROTOTYPE_COSTITEM_FIELDS)
    };

    // A different type from CharPrototype::Flags in spite of the shared names, with an order of
    // its own: isClientInvisible is the fifth flag here and the seventh there. Flags cannot be
    // copied between the two by position.
    class Flags : public RowRecord {
#define SOBJPROTOTYPE_FLAGS_FIELDS(F)  \
    F(isExclusiveTrigger, bool)        \
    F(isRemoveAfterTriggerDone, bool)  \
    F(isPlayerInteresting, bool)       \
    F(isCreatureInteresting, bool)     \
    F(isClientInvisible, bool)         \
    F(isShowUIAlways, bool)            \
    F(isShowMinimap, bool)             \
    F(isActivity, bool)                \
    F(is2DModel, bool)                 \
    F(isHideName, bool)
        ROW_RECORD(Flags, SOBJPROTOTYPE_FLAGS_FIELDS)
    };

// There are four pairs of script lists here: spawn, play, trigger and triggerReq. As in
// CharPrototype, ids are numbers, arguments are strings, and the lengths are independent.
#define SOBJPROTOTYPE_FIELDS(F)              \
    F(sobjTypeId, uint32)                    \
    F(sobjFlags, Flags)                      \
    F(modelId, uint32)                       \
    F(modelSfx, string)                      \
    F(modelScale, float32)                   \
    F(minimapIconId, uint32)                 \
    F(minimapFontSize, uint32)               \
    F(titleColor, uint32)                    \
    F(minRespawnTime, uint32)                \
    F(maxRespawnTime, uint32)                \
    F(teleportPointID, uint32)               \
    F(teleportDelayTime, uint32)             \
    F(lootSetID, uint32)                     \
    F(triggerSpellID, uint32)                \
    F(triggerSpellLv, uint32)                \
    F(triggerAnimTime, uint32)               \
    F(triggerCostItems, list<CostItem>)      \
    F(sobjReqQuestDoing, uint32)             \
    F(sobjReqTrait, uint32)                  \
    F(interactiveBestDist, float32)          \
    F(triggerRadius, float32)                \
    F(delayEffective, uint32)                \
    F(spawnScriptIds, list<uint32>)          \
    F(spawnScriptArgs, list<string>)         \
    F(playScriptIds, list<uint32>)           \
    F(playScriptArgs, list<string>)          \
    F(triggerScriptIds, list<uint32>)        \
    F(triggerScriptArgs, list<string>)       \
    F(triggerReqScriptIds, list<uint32>)     \
    F(triggerReqScriptArgs, list<string>)
    ROW_RECORD(SObjPrototype, SOBJPROTOTYPE_FIELDS)
    ROW_TABLE("sobj_prototype", Hash, sobjTypeId)
};

// One row per playable career.
class HeroCreateInfo : public RowRecord {
// Career alone is the key, so Gender describes the row and does not select it. Attribute ids and
// values sit in separate lists, attrType with attrValue and disAttrID with disAttrValue. The
// values are float64 and should stay so: 16777217 is exact in a float64 but becomes 16777216 in a
// float32.
#define HEROCREATEINFO_FIELDS(F)        \
    F(Career, uint32)                   \
    F(Gender, uint32)                   \
    F(levelInit, uint32)                \
    F(transferInit, uint32)             \
    F(Type, uint32)                     \
    F(createCondition, list<uint32>)    \
    F(Scale, float32)                   \
    F(HeadName, string)                 \
    F(ChestName, string)                \
    F(HandName, string)                 \
    F(LegName, string)                  \
    F(FootName, string)                 \
    F(potentialType, list<uint32>)      \
    F(potentialValue, list<uint32>)     \
    F(potentialLevel, list<uint32>)     \
    F(attrType, list<uint32>)           \
    F(attrValue, list<float64>)         \
    F(walkSpeed, float32)               \
    F(runSpeed, float32)                \
    F(disAttrID, list<uint32>)          \
    F(disAttrValue, list<float64>)      \
    F(soundName, string)                \
    F(professionalAvatar, uint32)       \
    F(Hair, uint32)                     \
    F(Killed, uint32)                   \
    F(Controlled, uint32)               \
    F(attackspeedshowrate, uint32)
    ROW_RECORD(HeroCreateInfo, HEROCREATEINFO_FIELDS)
    ROW_TABLE("auto_herocreateinfo", Hash, Career)
};

// A second table by career, keyed by PlayerCareer. Sect_Open, Career_Open and Sex_Restrict are
// uint32 while IsOutAttack is a bool, so the first three can hold more than two states.
// Skill_Show_Desc is a list of numbers, not of texts.
class SectInfo : public RowRecord {
#define SECTINFO_FIELDS(F)                 \
    F(PlayerCareer, uint32)                \
    F(ElementType, uint32)                 \
    F(Sect_Open, uint32)                   \
    F(Career_Open, uint32)                 \
    F(Sex_Restrict, uint32)                \
    F(DifficultDegree, uint32)             \
    F(Capability, list<uint32>)            \
    F(Skill_Show, list<uint32>)            \
    F(Skill_Show_Desc, list<uint32>)       \
    F(ModelId, list<uint32>)               \
    F(WuQiId, uint32)                      \
    F(IsOutAttack, bool)                   \
    F(Sect_Back_landmark_point, uint32)
    ROW_RECORD(SectInfo, SECTINFO_FIELDS)
    ROW_TABLE("auto_SectInfo", Hash, PlayerCareer)
};

// With charID as the key, a character has one row for its idle animations. The weights and play
// counts are lists, but animName and animSfx are single strings, so a list index does not apply to
// them directly.
class ExtraAction : public RowRecord {
#define EXTRAACTION_FIELDS(F)       \
    F(charID, uint32)               \
    F(animCheckTime, uint32)        \
    F(animChance, uint32)           \
    F(animWeight, list<uint32>)     \
    F(maxPlayCount, list<uint32>)   \
    F(animName, string)             \
    F(animSfx, string)
    ROW_RECORD(ExtraAction, EXTRAACTION_FIELDS)
    ROW_TABLE("auto_extra_action", Hash, charID)
};

// Not loaded by the client.
class CreatureAttribute : public RowRecord {
// The table is declared Sort where the others of this header are Hash. Its id is 64 bits wide and
// must not pass through a uint32: 4294967296 would become 0 and name another row.
#define CREATUREATTRIBUTE_FIELDS(F)   \
    F(id, uint64)                     \
    F(type, uint32)                   \
    F(level, uint32)                  \
    F(round, uint32)                  \
    F(attrTypes, list<uint32>)        \
    F(attrValues, list<float64>)      \
    F(lootExp, uint64)
    ROW_RECORD(CreatureAttribute, CREATUREATTRIBUTE_FIELDS)
    ROW_TABLE("auto_creature_attribute", Sort, id)
};

// Not loaded by the client.
class CreatureSpecialLoot : public RowRecord {
// Id is a 64-bit key of its own. monsterPrototype and monsterLevel are ordinary fields, so a
// search by them does not go through the key.
#define CREATURESPECIALLOOT_FIELDS(F) \
    F(Id, uint64)                     \
    F(monsterPrototype, uint32)       \
    F(monsterLevel, uint32)           \
    F(lootId, uint32)
    ROW_RECORD(CreatureSpecialLoot, CREATURESPECIALLOOT_FIELDS)
    ROW_TABLE("auto_creature_special_loot", Hash, Id)
};

// Not loaded by the client.
class LootSet : public RowRecord {
// The top of three loot tables. A set does not list its groups; the link runs upwards, since
// LootSetGroup and LootSetGroupItem each carry the lsID of their set.
#define LOOTSET_FIELDS(F) \
    F(lsID, uint32)       \
    F(lsName, string)
    ROW_RECORD(LootSet, LOOTSET_FIELDS)
    ROW_TABLE("loot_set", Hash, lsID)
};

// Not loaded by the client.
class LootSetGroup : public RowRecord {
public:
    // A part record even though it holds a single flag, so lootFixed is reached through lsgFlags.
    class Flags : public RowRecord {
#define LOOTSETGROUP_FLAGS_FIELDS(F) F(lootFixed, bool)
        ROW_RECORD(Flags, LOOTSETGROUP_FLAGS_FIELDS)
    };

// lsgID is the key and lsID points to the owning set. To gather the groups of a set, compare lsID
// across the rows.
#define LOOTSETGROUP_FIELDS(F)  \
    F(lsgID, uint32)            \
    F(lsID, uint32)             \
    F(lsgName, string)          \
    F(lsgOdds, float32)         \
    F(lsgFlags, Flags)          \
    F(lsgMinTimes, uint32)      \
    F(lsgMaxTimes, uint32)      \
    F(lsgLimitDayMin, uint32)   \
    F(lsgLimitDayMax, uint32)
    ROW_RECORD(LootSetGroup, LOOTSETGROUP_FIELDS)
    ROW_TABLE("loot_set_group", Hash, lsgID)
};

// Not loaded by the client.
class LootSetGroupItem : public RowRecord {
public:
    class Flags : public RowRecord {
#define LOOTSETGROUPITEM_FLAGS_FIELDS(F) \
    F(autoOpenGift, bool)                \
    F(bindToPicker, bool)                \
    F(lootToWorld, bool)
        ROW_RECORD(Flags, LOOTSETGROUPITEM_FLAGS_FIELDS)
    };

// An item names both its group and its set, although the group already names the set. When a group
// moves to another set, the lsID of its items has to change with it. lsgiLimitTransferNums is the
// one signed list here; the forge and addition levels have their weights in separate lists of
// independent length.
#define LOOTSETGROUPITEM_FIELDS(F)          \
    F(lsgiID, uint32)                       \
    F(lsID, uint32)                         \
    F(lsgID, uint32)                        \
    F(lsgiFlags, Flags)                     \
    F(lsgiWeight, uint32)                   \
    F(lsgiItemTypeID, uint32)               \
    F(lsgiMinCount, uint32)                 \
    F(lsgiMaxCount, uint32)                 \
    F(lsgiMaxTimes, uint32)                 \
    F(lsgiLimitQuest, uint32)               \
    F(lsgiLimitCareer, uint32)              \
    F(lsgiLimitGender, uint32)              \
    F(lsgiLimitDayMin, uint32)              \
    F(lsgiLimitDayMax, uint32)              \
    F(lsgiLimitTransferNums, list<int32>)   \
    F(lsgiForgeLevels, list<uint32>)        \
    F(lsgiForgeWeights, list<uint32>)       \
    F(lsgiAdditionLevels, list<uint32>)     \
    F(lsgiAdditionWeights, list<uint32>)
    // The key is lsgiID, so the items of a group are found by their lsgID, not by a key lookup.
    ROW_RECORD(LootSetGroupItem, LOOTSETGROUPITEM_FIELDS)
    ROW_TABLE("loot_set_group_item", Hash, lsgiID)
};
