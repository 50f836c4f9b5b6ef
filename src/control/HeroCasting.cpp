#include "combat/model/SpellPrototype.h"
#include "control/HeroController.h"
#include "data/rows/SpellRows.h"
#include "world/Hero.h"

bool HeroController::CanAttack(LocatableController* target) {
    const Locatable* data = target ? target->locatable() : nullptr;
    return data && Hero::Instance().CanAttack(data);
}

uint32_t HeroController::CastSpell(const SpellPrototype& spell, LocatableController* target,
                                   std::optional<plaf::Vector3> effectPos) {
    return CastSpell(spell.siInfo ? spell.siInfo->spellID : 0, target, effectPos);
}

uint32_t HeroController::CastSpell(uint32_t spellId, LocatableController* target, std::optional<plaf::Vector3> effectPos) {
    (void)effectPos;
    if (refuseCasts) return 0;
    if (++mCastSerial == 0) mCastSerial = 1;  // 0 stays "refused"
    casts.push_back({spellId, target ? target->Guid : ObjGUID::ObjGUID_NULL, mCastSerial});
    return mCastSerial;
}
