// A monster's model shown inside a window: one private scene ("boss_treasure_scene") shared
// by every view, with a camera rendering into one shared 512 x 512 render texture that the
// texture widget of each view shows. LoadResource loads the creature's model (the same
// prototype again keeps the model), frames it by its "Top" node, plays its idle clip and
// default effects; PlayerSpellAnim plays a spell's cast clip and effects on it. Closing only
// hides the scene. Each view keeps its own framing. Main thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ObjectRef.h"

class CharPrototype;
class LoadFinishedProcessor;
struct LoadedObject;
namespace plaf {
class Animation;
class Camera;
class GameObject;
class RenderTexture;
class UITextureData;
}

class yurk_DrawCreatureRT : public plaf::Component {
public:
    static constexpr int kTextureSize = 512;
    static constexpr int kCameraLayer = 14;
    static constexpr float kCameraSize = 2;
    // "No model for the creature" (followed by the model id).
    static constexpr uint32_t kNoModelText = 6275;

    static std::shared_ptr<plaf::RenderTexture> m_rt;
    static plaf::Ref<plaf::GameObject> m_scene;
    static plaf::Ref<plaf::GameObject> m_creature;
    static plaf::Ref<plaf::Camera> m_cam;
    plaf::Vector3 m_originPos{1.0f, 0.8f, -3.0f};  // template field
    float m_camSize = 0.6f;                       // template field
    plaf::Ref<plaf::UITextureData> m_texture;
    plaf::Ref<plaf::Animation> m_animation;
    static const CharPrototype* m_prototype;

    // Makes the scene and the camera, or only fits the camera's aspect to the widget.
    void Initialize();
    // Shows the creature (nothing for none).
    void LoadResource(const CharPrototype* proto);
    void LoadComplete(const LoadedObject& obj, LoadFinishedProcessor& _customParams);
    // Frames the camera on the loaded model's "Top" node.
    void SetCam();
    void PlayerSpellAnim(uint32_t spellid);
    // Hides the scene; the model and the camera stay for the next LoadResource.
    void OnClose();

protected:
    void OnCreated() override;

private:
    void FindTexture();
    float WidgetAspect() const;
};
