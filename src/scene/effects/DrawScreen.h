// The rub-to-wake overlay of the power-saving screen: a near-black sprite that the player rubs
// away by dragging left and right. The first drag direction becomes the rubbing direction;
// each frame of dragging that way lowers the overlay by 15, each frame the other way raises it
// again, within 5 to 200. Releasing at 5 announces REFRESHIMAGE; releasing anywhere else
// resets the overlay and announces RESETUI. Main thread only.
#pragma once

#include <cstdint>

#include "platform/Component.h"
#include "platform/ObjectRef.h"

class DrawScreen : public plaf::Component {
public:
    static constexpr int kUntouched = 200;
    static constexpr int kRubbedAway = 5;
    static constexpr int kStep = 15;

    // Settable references the overlay does not use.
    plaf::Ref<plaf::GameObject> show, parent, imgScale;

    uint8_t xCor = kUntouched;
    bool detection = true;
    int judge = kUntouched;
    int distance = kStep;
    int fx = 0;    // 0: no rubbing direction chosen yet; 1: chosen
    int last = 0;  // the chosen direction: 1 rightward, 2 leftward

    void ResetUI();

protected:
    void OnEnabled() override { ResetUI(); }
    void OnFrame() override;

private:
    void SetOverlayAlpha(uint8_t alpha);
    void Rub(float movement);
};
