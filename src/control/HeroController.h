// The local player's controller: the player controller bound to the one Hero. Its start
// binds the end of the hero's path walks; its configuration runs the first-entry set-up once
// (property handler, swim holders, the touch input with its joystick) and on every create
// the camera follow and the story-mode notice; its per-frame step runs only while the game is
// in the world. The auto-play steps join it with their code.
#pragma once

#include <cstdint>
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
    // guides (a controller made without the hero's create block); null without either.
    static HeroController* Local();
    // The local hero's guides; null without a hero controller.
    static TutorialComponent* Tutorial();
    // A missing position in all three components.
    static constexpr plaf::Vector3 Vector3_INVALID{3.4028235e38f, 3.4028235e38f, 3.4028235e38f};

    // Binds the Hero singleton and lets it read the create block.
    void LoadFormPacket(NetBuffer& recvPacket) override;
    void ConfigComponent() override;
    // The base step, then the path stop (37, not keeping the server moving) and the coachman
    // teleport check.
    void OnFinishedMove(bool isFinished) override;
    // The coachman teleport check after a walk. Not built yet: it only counts the checks in
    // coachmanChecks until the hero's move-to actions bring the teleport itself.
    void TryTeleportInstanceByCoachman() { ++coachmanChecks; }
    // The base handling, then EVENT_XUNLUEND hides the hero's walk end marker.
    void OnMPEventHandler(const MPEventArgs& args) override;
    bool IsOutOfControl() const;
    // The auto-play ring under the hero ("BuiltIn/Player/sfx_choosed_ring", flattened to
    // scale (10, 0, 10)), made on first use.
    void ShowAutoEffect(bool show);
    plaf::GameObject* AutoRing() const { return m_AutoRingObj.Get(); }

    // The run state (wind walk) is on. Stand-in until the run-state spell is built: the
    // flag only follows CastRunStateSpell, which counts its casts.
    bool IsUseWindWalk() const { return useWindWalk; }
    void CastRunStateSpell() {
        ++runStateCasts;
        useWindWalk = !useWindWalk;
    }
    bool useWindWalk = false;
    int runStateCasts = 0;
    bool IsFirstEnterPlayer = true;
    int coachmanChecks = 0;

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
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    uint32_t mCastSerial = 0;
    void PlaceAutoRing();

    int mMoveFinishedId = 0;
    plaf::Ref<plaf::GameObject> m_AutoRingObj;
};
