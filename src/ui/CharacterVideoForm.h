// Plays the built-in start video on a camera's near plane and reports its end once.
// StartVideo (the start-up's video step) builds it from its built-in template, since the
// resource manager does not exist yet then.
#pragma once

#include <functional>
#include <string>

#include "platform/Component.h"
#include "platform/ObjectRef.h"
#include "platform/VideoPlayer.h"

namespace plaf {
class Camera;
}

class CharacterVideoForm : public plaf::Component {
public:
    plaf::Ref<plaf::VideoPlayer> m_videoPlayer;

    // Plays the clip at m_videoPath into `playerTgt` and calls `onFinishCb` once it ends. A
    // missing clip is logged and ends at once, so the caller never waits for nothing.
    void PlayVideo(plaf::Camera* playerTgt, std::function<void()> onFinishCb);

    // The start-up's video: the built-in "CharacterVideoForm" window plays into its own
    // camera (or the main camera); at the end the window is removed and `onEnd` runs. Without
    // the template `onEnd` runs at once.
    static void StartVideo(std::function<void()> onEnd);

protected:
    // The creation hook, at the first enable (after the template's fields are in place).
    void OnEnabled() override;

private:
    void OnPlayEnd(plaf::VideoPlayer& source);
    plaf::VideoPlayer* Player();

    std::function<void()> m_onFinishCb;
    std::string m_videoPath = "BuiltIn/Video/VIDEO_KWTRlogo";
    int mEndSubscription = 0;
    bool mAwake = false;
};
