// Fixtures of the world, item, attribute, spell and quest tables, written by the generator
// from the layouts under tests/fixtures/layouts (never by the client's own writers).
#pragma once

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/BinaryHelper.h"
#include "data/MoreRowChecks.h"
#include "data/rows/RowDump.h"

class DBMgr;

// The world classes by row header: the table classes (loaded or not), then the records
// without a table and the records nested in them. The checks of each group are compiled in
// a file of their own (WorldRows<Group>.cpp), so that no file holds the row code of all.
#define WORLD_RESOURCE_CLASSES(X)                                                                       \
    X(ResourceModel) X(ResourceSound) X(ResourceTexture) X(BundleDir) X(MonsterSound) X(ModleSound)      \
    X(SoundCategory) X(WeaponPoint) X(WeaponKnifelight) X(FashionCloth) X(WeaponAdorn) X(ElfConfig)      \
    X(ElfEffect) X(MountAct)
#define WORLD_CREATURE_CLASSES(X)                                                                       \
    X(CharPrototype) X(SObjPrototype) X(HeroCreateInfo) X(SectInfo) X(ExtraAction) X(CreatureAttribute) \
    X(CreatureSpecialLoot) X(LootSet) X(LootSetGroup) X(LootSetGroupItem)                               \
    X(CharPrototype::Flags) X(SObjPrototype::CostItem) X(SObjPrototype::Flags) X(LootSetGroup::Flags)   \
    X(LootSetGroupItem::Flags)
#define WORLD_MAP_CLASSES(X)                                                                            \
    X(MapInfo) X(SceneInfo) X(MapSpecial) X(MapZone) X(MapEnterLimit) X(OfflineHangup) X(MapGraveyard)  \
    X(MapInfo::Flags)
#define WORLD_SPAWN_CLASSES(X)                                                                          \
    X(CreatureSpawn) X(StaticObjectSpawn) X(TeleportPoint) X(LandmarkPoint) X(MapTransmit)              \
    X(limitless_transmit) X(TreasureMapHole) X(WayPoint) X(DoorPosition) X(UITransmit) X(TreasureMap)   \
    X(Scriptable)                                                                                       \
    X(CreatureSpawn::Flags) X(StaticObjectSpawn::Flags)
#define WORLD_ITEM_CLASSES(X)                                                                           \
    X(ItemPrototype)                                                                                    \
    X(ItemPrototype::Flags)
#define WORLD_ITEM_KIND_CLASSES(X)                                                                      \
    X(ItemEquipPrototype) X(ItemAmuletPrototype) X(ItemBookPrototype) X(ItemCloakPrototype)             \
    X(ItemOrnaPrototype) X(ItemPhalanxPrototype) X(ItemSealOrMedalPrototype) X(ItemShenWuAttr)          \
    X(ItemFashionAttr) X(DarkravenPrototype)
#define WORLD_ITEM_SIDE_CLASSES(X)                                                                      \
    X(ItemEquipSuit) X(ItemEquipSuitAttr) X(ItemAmuletSuit) X(ItemUseDesign) X(ItemUseInfo)             \
    X(ItemBieCheng) X(Item_Special_Text) X(DropItemModle) X(bag_config) X(Freightprops) X(ShopWarehouse)
#define WORLD_ITEM_SOURCE_CLASSES(X)                                                                    \
    X(jumpsource) X(JumpSourceItem) X(jumpsourceitem) X(equipDecompose) X(item_Decompose)               \
    X(item_Exchange) X(LotteryProps) X(ReseRelevant) X(ChequeMappingItem)                               \
    X(ItemInfo) X(FItemInfo) X(ChequeInfo)
#define WORLD_ATTRIBUTE_CLASSES(X)                                                                      \
    X(AttrConversion) X(AttrDisplay) X(AttrRestraint) X(FightCapacity)
#define WORLD_SPELL_CLASSES(X)                                                                          \
    X(SpellInfo) X(SpellLevelInfo) X(SpellLevelEffectInfo) X(SpellMissileInfo) X(Spell_Cast)            \
    X(Spell_Learn) X(Spell_Trigger) X(Spell_Affect) X(RobotSkill_Learn)                                 \
    X(SpellInfo::Flags) X(SpellLevelEffectInfo::Flags) X(SpellMissileInfo::Missile)                     \
    X(SpellMissileInfo::StageMissile)
#define WORLD_QUEST_CLASSES(X)                                                                          \
    X(QuestPrototype) X(QuestDialogue) X(QuestQuestion) X(QuestCreatureVisible)                         \
    X(QuestCondition) X(QuestObjInst) X(QuestItem) X(QuestItemInit) X(QuestItemReq) X(QuestItemReward)  \
    X(QuestCheque) X(QuestChequeInit) X(QuestChequeReq) X(QuestChequeReward) X(QuestScript)             \
    X(QuestQuestionReq) X(QuestPrototype::Flags) X(QuestQuestion::Flags)

namespace worldfixtures {

// Runs gen_worlddb.py with every world layout and `args`; fails the test on a non-zero exit.
void Generate(const std::string& args);

// The generator's default-record size of every layout, by class name.
const std::map<std::string, size_t>& DefaultSizes();

// Generator-written records of one class: the bytes and the expected dump.
using RecordFile = morerows::RecordFile;
RecordFile Records(const std::string& cls, int count);

// The checks of one group of world classes.
struct WorldGroup {
    // A fresh row of every class writes the generator's default size and reads back equal.
    void (*checkDefaultSizes)();
    // The generator's records of every class decode and encode again byte for byte.
    void (*checkRecords)();
    // Adds the table names of the group's table classes (the class jumpsourceitem aside).
    void (*addTableNames)(std::set<std::string>& names);
    // Checks the keys of the tables of `db` whose row class is one of the group's and whose
    // name is in `loaded`; returns the number of tables checked.
    size_t (*checkKeys)(const DBMgr& db, const std::set<std::string>& loaded);
};

// The groups, one per row header (WorldRows<Group>Checks.cpp), and all of them.
WorldGroup ResourceGroup();
WorldGroup CreatureGroup();
WorldGroup MapGroup();
WorldGroup SpawnGroup();
WorldGroup ItemGroup();
WorldGroup ItemKindGroup();
WorldGroup ItemSideGroup();
WorldGroup ItemSourceGroup();
WorldGroup AttributeGroup();
WorldGroup SpellGroup();
WorldGroup QuestGroup();
const std::vector<WorldGroup>& WorldGroups();

template <class Row> std::vector<uint8_t> Save(const Row& row) {
    NetBuffer b;
    row.SaveToBuffer(b);
    return b.ReadableBytes();
}

// Reads `bytes` as exactly one record.
template <class Row> Row LoadOne(const std::vector<uint8_t>& bytes, bool* consumedAll = nullptr) {
    NetBuffer b(bytes, 0, static_cast<int>(bytes.size()));
    Row row;
    row.LoadFromBuffer(b);
    if (consumedAll) *consumedAll = b.IsReadableEmpty();
    return row;
}

} // namespace worldfixtures
