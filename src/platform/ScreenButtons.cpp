/*
 * Matches queued presses against button rectangles in the order the buttons ask. No call marks the
 * start of a pass: the first Button call in a new frame clears the rectangles and drops outdated
 * presses.
 */
#include "platform/ScreenButtons.h"

#include <cstdint>

#include "platform/Time.h"

namespace plaf {

namespace {
struct Press {
    float x, y;
    int64_t frame;  // the frame in which it was made
};

struct ScreenButtonsState {
    std::vector<Press> presses;
    std::vector<Rect> pass;
    // Starts at -1 so that a first pass in frame 0 also counts as new.
    int64_t passFrame = -1;
};

ScreenButtonsState& ScreenButtonsShared() {
    static ScreenButtonsState state;
    return state;
}

// All edges count as inside, so on a shared edge the button asked first gets the press.
bool Contains(const Rect& r, float x, float y) { return x >= r.x && x <= r.x + r.width && y >= r.y && y <= r.y + r.height; }
} // namespace

bool ScreenButtons::Button(const Rect& rect) {
    ScreenButtonsState& s = ScreenButtonsShared();
    const int64_t frame = Time::FrameCount();
    if (s.passFrame != frame) {
        s.passFrame = frame;
        s.pass.clear();
        // Presses older than the frame before this one were not taken by any button.
        std::erase_if(s.presses, [&](const auto& p) { return p.frame < frame - 1; });
    }
    s.pass.push_back(rect);
    // A press made in frame 5 is skipped then, offered in frame 6 and dropped by frame 7's first
    // button. Erasing it gives it to one button only.
    for (auto it = s.presses.begin(); it != s.presses.end(); ++it)
        if (it->frame < frame && Contains(rect, it->x, it->y)) {
            s.presses.erase(it);
            return true;
        }
    return false;
}

void ScreenButtons::Press(float x, float y) { ScreenButtonsShared().presses.push_back({x, y, Time::FrameCount()}); }

std::vector<Rect> ScreenButtons::LastPass() { return ScreenButtonsShared().pass; }

void ScreenButtons::Reset() { ScreenButtonsShared() = ScreenButtonsState{}; }

} // namespace plaf
