#include "combat/records/SpellPrototypeView.h"

SpellPrototypeLookup& SpellPrototypeLookup::Get() {
    static SpellPrototypeLookup lookup;
    return lookup;
}

void SpellPrototypeLookup::Reset() { Get() = SpellPrototypeLookup{}; }

const SpellPrototypeView* SpellPrototypeLookup::Find(uint32_t spellId) {
    const auto& slot = Get().GetSpellPrototype;
    return slot ? slot(spellId) : nullptr;
}
