/*
 * Measures one inset from the safe area and gives it to left and right anchors alike, so the
 * window stays symmetrical under a one-sided notch.
 */
#include "control/map/SafeAreaFit.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Screen.h"
#include "platform/ui/Panel.h"

float SafeAreaInset() {
    const plaf::ScreenRect safe = plaf::Screen::SafeArea();
    const float screenWidth = static_cast<float>(plaf::Screen::CurrentResolution().width);
    // A safe area with x 90 and width 2250 on a 2400-wide screen leaves 60 on the right, so 90
    // wins.
    return std::max(safe.x, screenWidth - (safe.x + safe.width));
}

void FitAnchorsToSafeArea(plaf::GameObject& root) {
    const float inset = SafeAreaInset();
    using Side = plaf::Anchor::Side;
    for (plaf::Anchor* anchor : root.GetComponentsInChildren<plaf::Anchor>(true)) {
        switch (anchor->side) {
        case Side::BottomLeft:
        case Side::Left:
        case Side::TopLeft:
            // Offsets are assigned, not added, so repeated calls don't accumulate.
            anchor->pixelOffset = {inset, 0};
            break;
        case Side::TopRight:
        case Side::Right:
        case Side::BottomRight:
            anchor->pixelOffset = {-inset, 0};
            break;
        case Side::Center:
            anchor->pixelOffset = {0, 0};
            break;
        default:
            break;
        }
        anchor->SetEnabled(false);
        anchor->SetEnabled(true);
    }
}
