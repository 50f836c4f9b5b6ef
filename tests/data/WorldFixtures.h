// Fixtures of the world, item, attribute, spell and quest tables, written by the generator
// from the layouts under tests/fixtures/layouts (never by the client's own writers).
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "data/BinaryHelper.h"
#include "data/MoreRowChecks.h"
#include "data/rows/RowDump.h"

// Every table class of these layouts, loaded or not.
#define WORLD_TABLE_CLASSES(X)                                                                          \
    X(ResourceModel) X(ResourceSound) X(ResourceTexture) X(BundleDir) X(MonsterSound) X(ModleSound)      \
    X(SoundCategory) X(WeaponPoint) X(WeaponKnifelight) X(FashionCloth) X(WeaponAdorn) X(ElfConfig)      \
    X(ElfEffect) X(MountAct)                                                                            \
    X(CharPrototype) X(SObjPrototype) X(HeroCreateInfo) X(SectInfo) X(ExtraAction) X(CreatureAttribute) \
    X(CreatureSpecialLoot) X(LootSet) X(LootSetGroup) X(LootSetGroupItem)                               \
    X(MapInfo) X(SceneInfo) X(MapSpecial) X(MapZone) X(MapEnterLimit) X(OfflineHangup) X(MapGraveyard)  \
    X(CreatureSpawn) X(StaticObjectSpawn) X(TeleportPoint) X(LandmarkPoint) X(MapTransmit)              \
    X(limitless_transmit) X(TreasureMapHole) X(WayPoint) X(DoorPosition) X(UITransmit) X(TreasureMap)   \
    X(Scriptable)                                                                                       \
    X(ItemPrototype)                                                                                    \
    X(ItemEquipPrototype) X(ItemAmuletPrototype) X(ItemBookPrototype) X(ItemCloakPrototype)             \
    X(ItemOrnaPrototype) X(ItemPhalanxPrototype) X(ItemSealOrMedalPrototype) X(ItemShenWuAttr)          \
    X(ItemFashionAttr) X(DarkravenPrototype)                                                            \
    X(ItemEquipSuit) X(ItemEquipSuitAttr) X(ItemAmuletSuit) X(ItemUseDesign) X(ItemUseInfo)             \
    X(ItemBieCheng) X(Item_Special_Text) X(DropItemModle) X(bag_config) X(Freightprops) X(ShopWarehouse) \
    X(jumpsource) X(JumpSourceItem) X(jumpsourceitem) X(equipDecompose) X(item_Decompose)               \
    X(item_Exchange) X(LotteryProps) X(ReseRelevant) X(ChequeMappingItem)                               \
    X(AttrConversion) X(AttrDisplay) X(AttrRestraint) X(FightCapacity)                                  \
    X(SpellInfo) X(SpellLevelInfo) X(SpellLevelEffectInfo) X(SpellMissileInfo) X(Spell_Cast)            \
    X(Spell_Learn) X(Spell_Trigger) X(Spell_Affect) X(RobotSkill_Learn)                                 \
    X(QuestPrototype) X(QuestDialogue) X(QuestQuestion) X(QuestCreatureVisible)

// The records without a table and the records nested in the classes above.
#define WORLD_RECORD_CLASSES(X)                                                                         \
    X(ItemInfo) X(FItemInfo) X(ChequeInfo)                                                              \
    X(QuestCondition) X(QuestObjInst) X(QuestItem) X(QuestItemInit) X(QuestItemReq) X(QuestItemReward)  \
    X(QuestCheque) X(QuestChequeInit) X(QuestChequeReq) X(QuestChequeReward) X(QuestScript)             \
    X(QuestQuestionReq)                                                                                 \
    X(CharPrototype::Flags) X(SObjPrototype::CostItem) X(SObjPrototype::Flags) X(LootSetGroup::Flags)   \
    X(LootSetGroupItem::Flags) X(MapInfo::Flags) X(CreatureSpawn::Flags) X(StaticObjectSpawn::Flags)    \
    X(ItemPrototype::Flags) X(SpellInfo::Flags) X(SpellLevelEffectInfo::Flags)                          \
    X(SpellMissileInfo::Missile) X(SpellMissileInfo::StageMissile) X(QuestPrototype::Flags)             \
    X(QuestQuestion::Flags)

namespace worldfixtures {

// Runs gen_worlddb.py with every world layout and `args`; fails the test on a non-zero exit.
void Generate(const std::string& args);

// The generator's default-record size of every layout, by class name.
const std::map<std::string, size_t>& DefaultSizes();

// Generator-written records of one class: the bytes and the expected dump.
using RecordFile = morerows::RecordFile;
RecordFile Records(const std::string& cls, int count);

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
