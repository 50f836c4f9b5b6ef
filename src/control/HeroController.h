// The local player's controller: the player controller bound to the one Hero, with its
// first-entry set-up (property handler, swim holders) and a per-frame step that runs only
// while the game is in the world. The auto-play steps join it with their code.
#pragma once

#include <optional>
#include <vector>

#include "control/PlayerController.h"
#include "platform/ObjectRef.h"

class TutorialComponent;

class SpellPrototype;

class HeroController : public PlayerController {
public:
    // A cast as the stand-in of the cast request keeps it (HeroCasting.cpp).
    struct CastRecord {
        uint32_t spellId = 0;
        ObjGUID target;
        uint32_t serial = 0;
    };
    // The guides, added to the controller's object when it configures its components.
    plaf::Ref<TutorialComponent> m_TutorialComponent;
    // The local hero's controller: the one bound to the Hero, else the one carrying the local
    // guides (the controller is not always bound to the Hero yet); null without either.
    static HeroController* Local();
    // The local hero's guides; null without a hero controller.
    static TutorialComponent* Tutorial();

    // Binds the Hero singleton and lets it read the create block.
    void LoadFormPacket(NetBuffer& recvPacket) override;
    void ConfigComponent() override;

    // The local player may attack the target: not out of control and hostile to it.
    bool CanAttack(LocatableController* target) override;
    // The cast of the spell at the target (may be null). The cast request's own code replaces
    // this stand-in; until then the cast is recorded with its serial number from a counter,
    // and 0 is given (nothing recorded) while refuseCasts is set.
    uint32_t CastSpell(const SpellPrototype& spell, LocatableController* target,
                       std::optional<plaf::Vector3> effectPos);
    std::vector<CastRecord> casts;
    bool refuseCasts = false;

protected:
    void OnFrame() override;
    void OnDestroyed() override;

private:
    bool mFirstEnterDone = false;
    uint32_t mCastSerial = 0;
};

// The controller of the server's automatic players: a player controller.
class AutoPlayerController : public PlayerController {};
