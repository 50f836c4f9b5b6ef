// Files by id, creature sounds, weapon points and trails, fashions, guardian spirits and
// riding animations. Models, sounds and pictures of every other table are ids of the first
// three classes here.
#pragma once

#include "data/rows/RowFamily.h"

// Other tables store only the id, so a file can move by changing strFile in one row, while
// changing an Id breaks each row that refers to it.
class ResourceModel : public RowRecord {
#define RESOURCEMODEL_FIELDS(F) \
    F(Id, uint32)               \
    F(strFile, string)          \
    F(funcParam, uint32)        \
    F(defaultSfx, string)       \
    F(defaultScale, float32)
    ROW_RECORD(ResourceModel, RESOURCEMODEL_FIELDS)
    ROW_TABLE("auto_resource_model", Hash, Id)
};

class ResourceSound : public RowRecord {
#define RESOURCESOUND_FIELDS(F) \
    F(Id, uint32)               \
    F(strFile, string)
    ROW_RECORD(ResourceSound, RESOURCESOUND_FIELDS)
    ROW_TABLE("auto_resource_sound", Hash, Id)
};

// Same shape as ResourceSound but a separate table with its own ids: sound 10 and texture 10 are
// unrelated, and the type uint32 does not tell them apart.
class ResourceTexture : public RowRecord {
#define RESOURCETEXTURE_FIELDS(F) \
    F(Id, uint32)                 \
    F(strFile, string)
    ROW_RECORD(ResourceTexture, RESOURCETEXTURE_FIELDS)
    ROW_TABLE("auto_resource_texture", Hash, Id)
};

// The directory of a model id is the dir of the first row, in table order, covering it.
class BundleDir : public RowRecord {
// A plain table has no key, and the order of the rows decides the result. With 1 to 500 giving "a"
// placed before 1 to 100 giving "b", model 50 gets "a"; a narrow range has to stand before a wide
// one that includes it.
#define BUNDLEDIR_FIELDS(F) \
    F(minid, uint32)        \
    F(maxid, uint32)        \
    F(dir, string)
    ROW_RECORD(BundleDir, BUNDLEDIR_FIELDS)
    ROW_PLAIN_TABLE("auto_bundle_dir")
};

// id = creature template id x 10000 (+ map id for the sounds of one map).
class MonsterSound : public RowRecord {
// Template 1234 has id 12340000 in general and 12340056 for map 56. The map id must stay below
// 10000, or the sum runs into the ids of the next template. As id is a uint32, template 429495 is
// the last one with room for every such map id.
#define MONSTERSOUND_FIELDS(F) \
    F(id, uint32)              \
    F(prototype, uint32)       \
    F(mapid, uint32)           \
    F(hitSound, uint32)        \
    F(dieSound, uint32)        \
    F(attackSound, uint32)     \
    F(standSound, uint32)      \
    F(runSound, uint32)
    ROW_RECORD(MonsterSound, MONSTERSOUND_FIELDS)
    ROW_TABLE("auto_monster_sound", Hash, id)
};

// hitSound and dieSound are strings here but uint32 ids in MonsterSound, so the values of the two
// tables cannot be exchanged.
class ModleSound : public RowRecord {
#define MODLESOUND_FIELDS(F) \
    F(id, uint32)            \
    F(hitSound, string)      \
    F(dieSound, string)
    ROW_RECORD(ModleSound, MODLESOUND_FIELDS)
    ROW_TABLE("auto_modle_sound", Hash, id)
};

// Only Id is a key. Finding a row by charCat and spellCat means walking the rows or building a
// separate index.
class SoundCategory : public RowRecord {
#define SOUNDCATEGORY_FIELDS(F) \
    F(Id, uint32)               \
    F(charCat, uint32)          \
    F(spellCat, uint32)         \
    F(strFile, string)
    ROW_RECORD(SoundCategory, SOUNDCATEGORY_FIELDS)
    ROW_TABLE("auto_sound_category", Hash, Id)
};

// right and left: "point,x,y,z,rx,ry,rz" where a put-away weapon hangs.
class WeaponPoint : public RowRecord {
// Each text has seven parts when split at the commas, the first being the point and the other six
// numbers. The table is plain, so a weapon is found by comparing the string weapon row by row.
#define WEAPONPOINT_FIELDS(F) \
    F(weapon, string)         \
    F(right, string)          \
    F(left, string)
    ROW_RECORD(WeaponPoint, WEAPONPOINT_FIELDS)
    ROW_PLAIN_TABLE("auto_weapon_point")
};

class WeaponKnifelight : public RowRecord {
// rota, posoffset and delay are separate lists with their own counts, so an index taken from one
// has to be checked against the others.
#define WEAPONKNIFELIGHT_FIELDS(F) \
    F(spellId, uint32)             \
    F(sfx, string)                 \
    F(rota, list<float64>)         \
    F(posoffset, list<float64>)    \
    F(delay, list<uint32>)
    ROW_RECORD(WeaponKnifelight, WEAPONKNIFELIGHT_FIELDS)
    ROW_TABLE("auto_weapon_knifelight", Hash, spellId)
};

class FashionCloth : public RowRecord {
// moneyType is a single value beside the list buyCost, so a row can state only one kind of money
// for its prices.
#define FASHIONCLOTH_FIELDS(F)   \
    F(Id, uint32)                \
    F(weight, uint32)            \
    F(weaponType, uint32)        \
    F(BtnShow, bool)             \
    F(moneyType, uint32)         \
    F(buyCost, list<uint32>)     \
    F(buyTime, list<uint32>)     \
    F(conditionScript, string)   \
    F(conditionArgs, string)     \
    F(charm, uint32)             \
    F(give, uint32)              \
    F(demand, uint32)
    ROW_RECORD(FashionCloth, FASHIONCLOTH_FIELDS)
    ROW_TABLE("auto_FashionCloth", Hash, Id)
};

// Not loaded by the client.
class WeaponAdorn : public RowRecord {
// type and coexist are texts while coexistType is a list of numbers, so the fields cannot be
// compared without a conversion.
#define WEAPONADORN_FIELDS(F)      \
    F(id, uint32)                  \
    F(occupation, uint32)          \
    F(type, string)                \
    F(coexist, string)             \
    F(coexistType, list<uint32>)
    ROW_RECORD(WeaponAdorn, WEAPONADORN_FIELDS)
    ROW_TABLE("auto_WeaponAdorn", Hash, id)
};

class ElfConfig : public RowRecord {
// Property types and values sit in separate lists, uint32 and float64, for both the base and the
// ex group, so the order within each list has to be kept when one is edited. isautopick is a list
// of numbers despite its name, unlike the bools isground and isinvincible, and cannot be tested as
// true or false.
#define ELFCONFIG_FIELDS(F)           \
    F(ItemID, uint32)                 \
    F(modelId, uint32)                \
    F(Durability, uint32)             \
    F(timeDuration, uint32)           \
    F(baseProptype, list<uint32>)     \
    F(basePropvalue, list<float64>)   \
    F(exProptype, list<uint32>)       \
    F(exPropvalue, list<float64>)     \
    F(itemAttach, uint32)             \
    F(elfoffset, list<float32>)       \
    F(isground, bool)                 \
    F(isinvincible, bool)             \
    F(isautopick, list<uint32>)
    ROW_RECORD(ElfConfig, ELFCONFIG_FIELDS)
    ROW_TABLE("auto_elf_config", Hash, ItemID)
};

// Not loaded by the client.
class ElfEffect : public RowRecord {
// The key is weapon, not skillid, so a search by skill has to walk the rows.
#define ELFEFFECT_FIELDS(F) \
    F(weapon, uint32)       \
    F(skillid, uint32)
    ROW_RECORD(ElfEffect, ELFEFFECT_FIELDS)
    ROW_TABLE("auto_elf_effect", Hash, weapon)
};

// Rows are keyed by modelID alone, and actName is one string, not a list.
class MountAct : public RowRecord {
#define MOUNTACT_FIELDS(F) \
    F(modelID, uint32)     \
    F(actName, string)
    ROW_RECORD(MountAct, MOUNTACT_FIELDS)
    ROW_TABLE("auto_mount_act", Hash, modelID)
};
