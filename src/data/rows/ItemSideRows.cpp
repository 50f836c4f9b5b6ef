// The reading and writing code of the records of ItemSideRows.h and their vtables, emitted
// once here rather than in every file that copies or destroys one.
#include "data/rows/ItemSideRows.h"

ROW_RECORD_INSTANCE(ItemEquipSuit)
ROW_RECORD_INSTANCE(ItemEquipSuitAttr)
ROW_RECORD_INSTANCE(ItemAmuletSuit)
ROW_RECORD_INSTANCE(ItemUseDesign)
ROW_RECORD_INSTANCE(ItemUseInfo)
ROW_RECORD_INSTANCE(ItemBieCheng)
ROW_RECORD_INSTANCE(Item_Special_Text)
ROW_RECORD_INSTANCE(DropItemModle)
ROW_RECORD_INSTANCE(bag_config)
ROW_RECORD_INSTANCE(Freightprops)
ROW_RECORD_INSTANCE(ShopWarehouse)
