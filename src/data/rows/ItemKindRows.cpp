// The reading and writing code of the records of ItemKindRows.h and their vtables, emitted
// once here rather than in every file that copies or destroys one.
#include "data/rows/ItemKindRows.h"

ROW_RECORD_INSTANCE(ItemEquipPrototype)
ROW_RECORD_INSTANCE(ItemAmuletPrototype)
ROW_RECORD_INSTANCE(ItemBookPrototype)
ROW_RECORD_INSTANCE(ItemCloakPrototype)
ROW_RECORD_INSTANCE(ItemOrnaPrototype)
ROW_RECORD_INSTANCE(ItemPhalanxPrototype)
ROW_RECORD_INSTANCE(ItemSealOrMedalPrototype)
ROW_RECORD_INSTANCE(ItemShenWuAttr)
ROW_RECORD_INSTANCE(ItemFashionAttr)
ROW_RECORD_INSTANCE(DarkravenPrototype)
