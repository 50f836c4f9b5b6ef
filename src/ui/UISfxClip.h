// Clips a 3D effect shown inside a clipping panel: its materials switch to the clip-aware
// variant of their shader (the shader's name + " UIClip") and get the panel's clip range,
// softness and world-to-local matrix after each render. A panel that does not clip makes
// the component put the shaders back and remove itself.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/Math.h"
#include "platform/ObjectRef.h"
#include "resources/ResourceHooks.h"

namespace plaf {
class Material;
class Panel;
}

class UISfxClip : public UISfxClipBase {
public:
    void ResetSfxClip();
    void RevertShader() override;

    // The panel it follows once found (tests).
    plaf::Panel* Panel() const { return m_Panel.Get(); }
    // The materials switched to a clip shader, with the shader each had before.
    size_t ReplacedCount() const { return mMats ? mMats->size() : 0; }

protected:
    void OnRenderObject() override;
    void OnDisabled() override;

private:
    void ReplaceShader();
    void SetClipping(int index, const plaf::Vector4& cr, const plaf::Vector2& soft, float angle);

    static constexpr const char* ClipRange[] = {"_ClipRange0", "_ClipRange1", "_ClipRange2", "_ClipRange3"};
    static constexpr const char* ClipArgs[] = {"_ClipArgs0", "_ClipArgs1", "_ClipArgs2", "_ClipArgs3"};

    plaf::Ref<plaf::Panel> m_Panel;
    bool mPanelLooked = false;
    std::optional<std::map<std::shared_ptr<plaf::Material>, std::string>> mMats;
};
