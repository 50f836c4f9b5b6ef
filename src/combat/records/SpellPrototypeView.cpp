/*
 * Forwards a spell id to the slot's function after checking that one is set.
 */
#include "combat/records/SpellPrototypeView.h"

const SpellPrototypeView* SpellPrototypeLookup::Find(uint32_t spellId) {
    const auto& slot = Get().GetSpellPrototype;
    return slot ? slot(spellId) : nullptr;
}

HOOK_GROUP_INSTANCE(SpellPrototypeLookup);
