// The 3D model of an item inside a cell or tip: loaded from the item's resource into a
// holder below the component, turned to the display rotation of its kind, fitted into a
// widget, kept in the widgets' draw order, tinted and lit by the forge level, and spun while
// its cell is selected. The holder is made once; models are swapped inside it and given back
// to their bundle when replaced or when the component goes. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ObjectRef.h"

class LoadFinishedProcessor;
class ModleColor;
class SetRenderQueue;
struct LoadedObject;
namespace plaf {
class GameObject;
class Material;
class Renderer;
class Widget;
}

class Icon3DModel : public plaf::Component {
public:
    // Degrees per second of the spin.
    static constexpr float kRotateSpeed = 320;

    plaf::Ref<plaf::Widget> m_backTarget;  // template field
    plaf::Ref<plaf::Widget> m_sizeTarget;  // template field, optional
    std::string m_modelPath;
    plaf::Ref<plaf::GameObject> m_modelObj;
    plaf::Ref<plaf::GameObject> m_parentObj;
    plaf::Ref<SetRenderQueue> m_SetRenderQueue;
    plaf::Ref<ModleColor> mModleColor;
    uint32_t mResID = 0;
    float mScale = 0.8f;
    int32_t mStrengthenLv = 0;
    bool mIsExcellent = false;
    bool mIsSuit = false;
    plaf::Quaternion mQuaternion{};
    plaf::Vector3 mOffset{};
    // Shared by every item model: while false, a repeated call for the model already shown
    // skips the render refresh.
    static bool ResetRenderer;
    plaf::Vector3 mInitialScale{1, 1, 1};
    bool mRotate = false;

    void ResetModel(uint32_t resid, uint32_t strengthenLv, uint32_t subClass, uint32_t thridClass, bool isExcellent,
                    bool isSuit);
    void OnLoadComplete(const LoadedObject& obj, LoadFinishedProcessor& customParams);
    void OnLoadFailed(LoadFinishedProcessor& customParams);
    void AntoRotate(bool rotate);
    void RefreshFlowLight(int32_t strengthenLv);
    void SetFlowLight(int32_t strengthenLv, plaf::Renderer& ren);
    void RestFolw(int32_t strengthenLv, const std::shared_ptr<plaf::Material>& mat);

protected:
    void OnFirstFrame() override;
    // The spin.
    void OnFrame() override;
    void OnDestroyed() override;

private:
    // The creation step, run once before the first use (template fields are set by then).
    void EnsureAwake();
    // The display rotation of the item kind, when its kind has one.
    void ApplyDisplayRotation(uint32_t subClass, uint32_t thridClass);
    // Fits the holder to the size widget by the model's first mesh.
    void FitToWidget(plaf::GameObject& model);
    // Gives the model back to its bundle; the holder stays.
    void ReleaseModel();

    bool mAwake = false;
};
