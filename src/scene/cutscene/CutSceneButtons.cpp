/*
 * Projects a widget's bounds to a screen rectangle and tests it for a press while rendering. Both
 * button classes use the same rectangle function; one toggles a timeline, the other stops the
 * cutscene.
 */
#include "scene/cutscene/CutSceneButtons.h"

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/ScreenButtons.h"
#include "platform/Screen.h"
#include "platform/ui/Widget.h"
#include "scene/CutSceneManager.h"

std::optional<plaf::Rect> CutSceneButtonRect(const plaf::Component& owner, const plaf::Camera* uiCam) {
    const plaf::GameObject* object = owner.GetGameObject();
    const plaf::Widget* widget = object->GetComponent<plaf::TextureWidget>();
    if (!widget) widget = object->GetComponent<plaf::Sprite>();
    if (!widget || !uiCam) return std::nullopt;
    const plaf::UiBounds world = widget->BoundsIn(nullptr);
    const plaf::Vector3 topLeft = uiCam->WorldToScreenPoint({world.min.x, world.max.y, world.min.z});
    const plaf::Vector3 topRight = uiCam->WorldToScreenPoint({world.max.x, world.max.y, world.min.z});
    const float screenHeight = static_cast<float>(plaf::Screen::CurrentResolution().height);
    // Screen y grows upwards and GUI y downwards: a top edge at 1000 on a screen 1080 high becomes
    // 80. The width comes from the projected corners, the height straight from the widget.
    return plaf::Rect{topLeft.x, screenHeight - topLeft.y, topRight.x - topLeft.x, static_cast<float>(widget->height)};
}

void CutSceneController::PauseOrResume() {
    plaf::PlayableDirector* timeline = m_PlayableDirector.Get();
    // The flag, not the timeline, decides the direction, and it flips even when there is no
    // timeline.
    if (m_pausing) {
        if (timeline) timeline->Resume();
        m_pausing = false;
    } else {
        if (timeline) timeline->Pause();
        m_pausing = true;
    }
}

void CutSceneController::OnRenderObject() {
    const std::optional<plaf::Rect> rect = CutSceneButtonRect(*this, m_UiCam.Get());
    if (!rect || !plaf::ScreenButtons::Button(*rect)) return;
    PauseOrResume();
    // With the default settings the first frame pauses, so this single press resumes.
    if (m_EnableOnce) SetEnabled(false);
}

void CutSceneSkip::OnRenderObject() {
    const std::optional<plaf::Rect> rect = CutSceneButtonRect(*this, m_UiCam.Get());
    // The skip button stops the cutscene whether or not the cutscene may be skipped.
    if (rect && plaf::ScreenButtons::Button(*rect)) CutSceneManager::Instance().Stop();
}
