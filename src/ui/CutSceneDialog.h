// What the window manager asks of the cutscene dialog window (kind 207): a line of text,
// its hiding, and the fading title images. The window class itself lives with the cutscene
// player.
#pragma once

#include <cstdint>
#include <string>

namespace CodeShare {

class CutSceneDialog {
public:
    virtual ~CutSceneDialog() = default;
    // Shows `content` for `time` seconds of real time; a negative time keeps it up.
    virtual void ShowDialog(const std::string& content, float time) = 0;
    virtual void HideDialog() = 0;
    // Fades title image `num` to alpha `value` over `duration` seconds; other numbers are ignored.
    virtual void SetImageAlpha(uint32_t num, float duration, float value) = 0;
};

} // namespace CodeShare
