// Fits a window's anchored widgets to the screen's safe area: the inset is the wider of the
// safe area's left and right margins; widgets anchored to a left side move right by it,
// those anchored to a right side left by it, centred ones lose their offset, and those on
// the top or bottom side keep theirs. Every anchor is applied again at once.
#pragma once

namespace plaf {
class GameObject;
}

// The inset in screen pixels.
float SafeAreaInset();
void FitAnchorsToSafeArea(plaf::GameObject& root);
