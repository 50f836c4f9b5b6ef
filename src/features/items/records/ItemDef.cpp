/*
 * Picks a frame sprite name by a plain switch without any state; a quality above 5 gets the
 * default name.
 */
#include "features/items/records/ItemDef.h"

std::string ItemDef::GetSpriteNameByQuality(uint32_t quality) {
    switch (quality) {
    case 0: return "quality_white";
    case 1: return "quality_blue";
    case 2: return "quality_purple";
    case 3: return "quality_orange";
    case 4: return "quality_red";
    case 5: return "quality_green";
    default: return "kuang_jin";
    }
}
