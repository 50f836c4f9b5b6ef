// The base of the two views of a model by resource id (UINormal3DModel, UIAngel3DModl): a
// holder object under the view into which the asset loader puts the model, which then
// shows on the window layer in the window's render queue, scaled to a widget, playing an
// idle animation and turned by dragging. A request replaces the holder, so a completion of
// a superseded load finds its holder gone and is dropped by the loader's processor.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ObjectRef.h"

class LoadFinishedProcessor;
class PanelWithMouse;
class SetRenderQueue;
struct LoadedObject;
namespace plaf {
class Widget;
}

class UIModelView : public plaf::Component {
public:
    using LoadCompleteSet = std::function<void(plaf::GameObject* model)>;
    using LoadFail = std::function<void(plaf::GameObject* model)>;

    // Template fields.
    plaf::Ref<plaf::Widget> m_backTarget;
    float m_DisplayModelHeight = 2;
    float m_DisplayHeightOffset = 0;
    bool m_bAutoReposBySize = false;
    float m_fAutoReposUnderSize = 2;
    bool m_bClipSfx = true;
    plaf::Ref<plaf::Widget> m_Widget;

    LoadCompleteSet m_loadComplete;
    LoadFail m_loadFail;

    float m_DisplayDefaultHeight = 2;
    bool m_bModelReHeight = false;
    uint32_t m_modelId = 0;
    std::string m_modelPath;
    plaf::Ref<plaf::GameObject> m_parentObj;  // the holder
    plaf::Ref<plaf::GameObject> m_modelObj;   // the model, below the holder
    plaf::Ref<SetRenderQueue> m_SetRenderQueue;
    plaf::Ref<PanelWithMouse> m_PanelWithMouse;

    void SetModelId(uint32_t modelId);
    uint32_t mCurModelId() const { return m_modelId; }
    // The holder's local scale and rotation, and its position; nothing without a holder.
    void SetModelScaleAndRotation(const plaf::Vector3& scale, const plaf::Quaternion& rotation);
    void SetModelPosition(const plaf::Vector3& position);

protected:
    // The creation hook (at the first enable, or before the first request): the default
    // height, the render-queue keeper and the drag rotator.
    virtual void Awake();
    void EnsureAwake();
    void OnEnabled() override { EnsureAwake(); }

    // `height` > 0 replaces the display height for this request; else the template's.
    void ApplyRequestHeight(float height);
    // Releases the model (keyword off, its bundle reference given back) and destroys the
    // holder at once; `extra` runs before the holder goes.
    void ReleaseHolder(const std::function<void()>& extra);
    // A new holder under the view.
    plaf::GameObject* MakeHolder(const std::string& name, const plaf::Vector3& position, const plaf::Quaternion& rotation,
                                 const plaf::Vector3& scale);
    // Loads m_modelPath into the holder unless a model shows or there is no path.
    void DrawPlayerModel();
    // The model's default effects (then `afterEffects`), its animations (the clip `idle`,
    // then `queued` after it, when it has `idle`; else its default clip), the window layer
    // and queue, clipped particles and the scale that fits the model to the widget.
    void FrameModel(const char* idle, const char* queued, const std::function<void()>& afterEffects = {});

    // Keeps the loaded model, turned to face the window, as the drag rotator's target.
    void TakeModel(plaf::GameObject& model);
    virtual void OnLoadComplete(plaf::GameObject* model) = 0;
    void OnLoadFailed();

private:
    void LoadModelEffect(plaf::GameObject& model);
    void PlayIdle(plaf::GameObject& model, const char* idle, const char* queued);
    float ModelHeight(plaf::GameObject& model);

    bool mAwake = false;
};
