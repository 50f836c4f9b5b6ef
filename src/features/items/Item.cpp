#include "features/items/Item.h"

#include "data/DataIcons.h"

std::string Item::GetItemQualityColorStr(uint32_t quality) { return DataIcons::GetQualityColorString(quality); }
