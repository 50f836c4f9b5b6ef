// The reading and writing code of the records of CreatureRows.h and their vtables, emitted
// once here rather than in every file that copies or destroys one.
#include "data/rows/CreatureRows.h"

ROW_RECORD_INSTANCE(CharPrototype::Flags)
ROW_RECORD_INSTANCE(CharPrototype)
ROW_RECORD_INSTANCE(SObjPrototype::CostItem)
ROW_RECORD_INSTANCE(SObjPrototype::Flags)
ROW_RECORD_INSTANCE(SObjPrototype)
ROW_RECORD_INSTANCE(HeroCreateInfo)
ROW_RECORD_INSTANCE(SectInfo)
ROW_RECORD_INSTANCE(ExtraAction)
ROW_RECORD_INSTANCE(CreatureAttribute)
ROW_RECORD_INSTANCE(CreatureSpecialLoot)
ROW_RECORD_INSTANCE(LootSet)
ROW_RECORD_INSTANCE(LootSetGroup::Flags)
ROW_RECORD_INSTANCE(LootSetGroup)
ROW_RECORD_INSTANCE(LootSetGroupItem::Flags)
ROW_RECORD_INSTANCE(LootSetGroupItem)
