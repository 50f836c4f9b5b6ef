// The engine's immediate-mode GUI pass, as far as invisible screen buttons need it: a
// component asks for a button over a screen rectangle during the pass (Button) and learns
// whether it was pressed. Rectangles are in GUI space: pixels from the screen's top left.
// Presses come from tests and tools (Press): a press is handed to the first button of the
// next frame's pass that contains it, and is dropped when none does. The rectangles of the
// newest pass are kept for inspection. Main thread only.
#pragma once

#include <vector>

#include "platform/Math.h"

namespace plaf {

class ScreenButtons {
public:
    // A transparent button over `rect` (left, top, width, height) in this frame's pass; true
    // when a press falls inside it.
    static bool Button(const Rect& rect);
    // A press at the GUI point (x from the left, y from the top) for the next frame's pass.
    static void Press(float x, float y);
    // The buttons of the newest frame that asked for any.
    static std::vector<Rect> LastPass();
    static void Reset();
};

} // namespace plaf
