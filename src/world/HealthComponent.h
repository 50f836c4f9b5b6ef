// The health presentation of one unit, owned by its unit controller (made at the first
// ConfigComponent, configured again at every later one): a combat log becomes a hit sound,
// a hit effect at a hang point, the local player's hurt voice, the reveal of the head plate,
// battle tips and the event OnNetDamage (86); a death becomes the die sound, the dead
// animation, the kill effects flying to the local player, the tower and siege-engine
// explosions, the revive window of the local player and DEAD_OBJECT (92); the local
// player's revival closes the revive window. The HP values live in the unit's property store;
// this component only reads them. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/ObjGUID.h"
#include "platform/Math.h"
#include "platform/ObjectRef.h"

class AnimationComponent;
class CombatLog;
class Unit;
class UnitController;
namespace plaf {
class GameObject;
class HookFills;
class Random;
}

class HealthComponent {
public:
    enum class SoundType { hit = 0, die = 1 };

    // The health-component slots of the unit controller, and the revive dialog that the
    // local player's fall in a drop zone opens at its end.
    static void FillWorldSlots(plaf::HookFills& fills);

    // `random` draws the hit effect's turn and the fallback die sound.
    explicit HealthComponent(std::shared_ptr<plaf::Random> random);
    ~HealthComponent();

    // Keeps the controller, takes the animation component of its scene object, and fixes
    // m_IsHero: the controller's id is the local player's.
    void ConfigureComponent(UnitController& unitController);

    // Presents one log. `attacker` is not used. The log goes back to its pool exactly once:
    // at once when the controller is gone (nothing is presented then), else at the end of
    // the frame, after the event of this frame has been delivered, also when a step throws.
    void OnNetDamage(plaf::GameObject* attacker, const std::shared_ptr<CombatLog>& combatLog, const std::string& sfx);
    // The tips of the normal results, then of the element results, each but Count.
    void ShowBattleTip(CombatLog& combatLog);
    // Flies an effect object on a parabola to the local player's controller and ends the
    // effect on arrival; nothing for a missing object or without the local player's
    // controller.
    static void PlayParabala(plaf::GameObject* go, const plaf::Vector3& offset);
    void Die(ObjGUID killerGuid);
    // The revive window of the local player, when the map allows it and the hero stands in
    // no drop zone.
    void ShowRevive();
    // The window part of ShowRevive: the fashion view closed, "qir_ReliveForm" pushed with
    // the killer's name and whether the siege war plays, the death mark set.
    void OpenReviveWindow();
    // The local player's revive window (kind 511) closes.
    void Revive();
    void PlaySound(SoundType type);

private:
    // Step 4 of OnNetDamage: leaving combat at no HP, else the plate and the spell's name.
    void RevealOrLeaveCombat(UnitController& controller, const CombatLog& log);
    // Step 5 of OnNetDamage: the hit effect (and the hero's hurt voice) of an effect string.
    void PlayHitEffect(UnitController& controller, const std::string& sfx);
    // The kill effects, the explosions and the warning effects of a creature's death.
    void PresentCreatureDeath(UnitController& controller, ObjGUID killerGuid);
    const Unit* GetUnit() const;

    bool m_IsHero = false;
    plaf::Ref<AnimationComponent> m_AnimationComponent;
    plaf::Ref<UnitController> m_UnitController;
    std::shared_ptr<plaf::Random> mRandom;
};
