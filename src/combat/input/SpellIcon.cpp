/*
 * Puts the spell's own icon on the given sprite, or the empty-cell picture when there is no icon
 * id to read.
 */
#include "combat/input/SpellIcon.h"

#include "combat/model/SpellPrototype.h"
#include "data/DataManager.h"
#include "data/rows/SpellRows.h"

namespace SpellIcon {

void Show(const SpellPrototype* spell, plaf::Sprite* icon) {
    if (spell && spell->siInfo) DataManager::GetIconPath(spell->siInfo->spellIconId, icon, true);
    else DataManager::GetIconPath(kEmpty, icon, true);
}

} // namespace SpellIcon
