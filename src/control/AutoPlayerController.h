// The controller of the players the server drives (object types 11 and 12): a player
// controller whose data object is an AutoPlayer (type 11 for both), placed on the ground by a
// ray when asked, and turned toward the local player while both fight.
#pragma once

#include "control/PlayerController.h"

class AutoPlayerController : public PlayerController {
public:
    // With the check a ray from 2 above `pos` straight down, without limit, against "Default"
    // and "RefractLayer" puts the controller on the hit; without a hit it stays where it is.
    void SetPosition(const plaf::Vector3& pos, bool isNeedCheckPhysics) override;
    // Turns at once toward the hero's controller while this unit fights, is alive, faces and
    // moves on its own, casts nothing, may turn, and the hero's model is shown.
    void UpdateFaceTo();

protected:
    // A new AutoPlayer.
    std::shared_ptr<Locatable> NewDataObject() const override;
    void OnFrame() override;
};
