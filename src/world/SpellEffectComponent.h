// The spell and buff effects that play on a unit, owned by its unit controller. This plain
// component shows nothing; the combat subsystem puts its own in through
// UnitControllerHooks::MakeSpellEffectComponent.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/ObjGUID.h"
#include "platform/Math.h"

class BuffDataInfo;
class UnitController;

class SpellEffectComponent {
public:
    virtual ~SpellEffectComponent() = default;
    // Binds the component to its controller and clears it.
    virtual void ConfigureComponent(UnitController& controller) { (void)controller; }
    // Advances the effects, dropping finished ones.
    virtual void Update() {}
    virtual void ClearSpellEffect() {}
    // Starts a buff's effect; the handle goes to Unit::SetSfxHandle.
    virtual void SetSpellBuffEffect(uint32_t key, const std::shared_ptr<BuffDataInfo>& buffData) {
        (void)key;
        (void)buffData;
    }
    virtual void RemoveSpellEffectId(uint32_t spellId) { (void)spellId; }
    // A cast's configured effect (the stage presentation's caster effect); `state` 4 loops.
    // The effect's key.
    virtual int32_t AddSpellEffect(uint32_t spellId, uint32_t goTime, const std::string& effectText, int32_t state,
                                   int32_t comboIndex, ObjGUID targetGuid) {
        (void)spellId, (void)goTime, (void)effectText, (void)state, (void)comboIndex, (void)targetGuid;
        return 0;
    }
    // An effect at a ground point, facing `dir`.
    virtual void PlayNoTargetSpellEffect(const std::string& effectText, const plaf::Vector3& pos,
                                         const plaf::Vector3& dir) {
        (void)effectText, (void)pos, (void)dir;
    }
    // Drops the sprint effect of the spell.
    virtual void RmoveSprintEffect(uint32_t spellId) { (void)spellId; }
    // Whether the spell exists; shows nothing.
    virtual bool AddAurasEffect(uint32_t spellId) {
        (void)spellId;
        return false;
    }
};
