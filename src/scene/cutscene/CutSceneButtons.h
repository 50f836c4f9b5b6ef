// Invisible buttons of a cutscene scene laid over a widget on the same object (its texture,
// else its sprite) as the user-interface camera sees it: CutSceneController pauses and
// resumes the cutscene's timeline player (by default paused until the first press, and only
// once), CutSceneSkip stops the cutscene.
#pragma once

#include <optional>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ObjectRef.h"
#include "platform/Timeline.h"

namespace plaf {
class Camera;
}

// The screen rectangle (GUI space) of the widget on `owner`'s object, or none without a
// widget or camera.
std::optional<plaf::Rect> CutSceneButtonRect(const plaf::Component& owner, const plaf::Camera* uiCam);

class CutSceneController : public plaf::Component {
public:
    // The timeline player it pauses and resumes.
    plaf::Ref<plaf::PlayableDirector> m_PlayableDirector;
    plaf::Ref<plaf::Camera> m_UiCam;
    bool m_InitPause = true;
    bool m_EnableOnce = true;
    bool m_pausing = false;

    void PauseOrResume();

protected:
    void OnFirstFrame() override {
        if (m_InitPause) PauseOrResume();
    }
    void OnRenderObject() override;
};

class CutSceneSkip : public plaf::Component {
public:
    plaf::Ref<plaf::Camera> m_UiCam;

protected:
    void OnRenderObject() override;
};
