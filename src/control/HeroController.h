// The local player's controller: the player controller bound to the one Hero. Its start
// binds the end of the hero's path walks; its configuration runs the first-entry set-up once
// (property handler, swim holders, the touch input with its joystick) and on every create
// the camera follow and the story-mode notice; its per-frame step runs only while the game is
// in the world. The auto-play steps join it with their code.
#pragma once

#include <cstdint>

#include "control/PlayerController.h"

class HeroController : public PlayerController {
public:
    // A missing position in all three components.
    static constexpr plaf::Vector3 Vector3_INVALID{3.4028235e38f, 3.4028235e38f, 3.4028235e38f};

    // Binds the Hero singleton and lets it read the create block.
    void LoadFormPacket(NetBuffer& recvPacket) override;
    void ConfigComponent() override;
    // The base step, then the path stop (37, not keeping the server moving) and the coachman
    // teleport check.
    void OnFinishedMove(bool isFinished) override;
    // The coachman teleport after a walk (built with the hero's move-to actions).
    void TryTeleportInstanceByCoachman() { ++coachmanChecks; }
    // The base handling, then EVENT_XUNLUEND hides the hero's walk end marker.
    void OnMPEventHandler(const MPEventArgs& args) override;
    // Hero::CanAttack on the target's data object.
    bool CanAttack(LocatableController* target) override;
    bool IsOutOfControl() const;
    // The auto-play ring under the hero ("BuiltIn/Player/sfx_choosed_ring", flattened to
    // scale (10, 0, 10)), made on first use.
    void ShowAutoEffect(bool show);
    plaf::GameObject* AutoRing() const { return m_AutoRingObj.Get(); }

    bool IsFirstEnterPlayer = true;
    int coachmanChecks = 0;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    void PlaceAutoRing();

    int mMoveFinishedId = 0;
    plaf::Ref<plaf::GameObject> m_AutoRingObj;
};
