// The local player's controller: the player controller bound to the one Hero, with its
// first-entry set-up (property handler, swim holders) and a per-frame step that runs only
// while the game is in the world. The auto-play steps join it with their code.
#pragma once

#include "control/PlayerController.h"
#include "platform/ObjectRef.h"

class TutorialComponent;

class HeroController : public PlayerController {
public:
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

protected:
    void OnFrame() override;

private:
    bool mFirstEnterDone = false;
};

// The controller of the server's automatic players: a player controller.
class AutoPlayerController : public PlayerController {};
