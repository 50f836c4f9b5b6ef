// The see-through fade of one renderer: its own material copy switches to a see-through
// shader and fades to MinAlpha; once it is back to opaque the original shader returns and
// the component removes itself.
#pragma once

#include <memory>
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"

namespace plaf {
class Material;
class Renderer;
class Shader;
}

class TransparentControl : public plaf::Component {
public:
    static constexpr const char* kTrunkShader = "shader/Scene/Yurk_Scene_Standard_Alpha";
    static constexpr const char* kLeafShader = "shader/Scene/Yurk_Scene_Standard_Leaf_Alpha";

    float Duration = 0.4f;
    float MinAlpha = 0.2f;
    bool _fading = false;
    float _acc = 0;
    plaf::Vector4 _albedo{};
    std::shared_ptr<plaf::Material> m_modifiedMat;
    // The see-through shaders, shared by every instance and kept for the run.
    static const plaf::Shader* m_trunkShader;
    static const plaf::Shader* m_leafShader;
    std::string m_originTrunkShader;
    std::string m_originLeafShader;
    bool bLeaf = false;

    // Finds the shared see-through shaders unless both are known.
    void InitAlphaShader();
    void BeginFade();
    void StopFade();
    // The material gets its shader from before the fade back.
    void RestoreMaterial();
    // Forgets the shared shaders (tests).
    static void ResetSharedShaders();

protected:
    void OnFirstFrame() override { InitAlphaShader(); }
    void OnFrame() override;

private:
    plaf::Renderer* OwnRenderer() const;
    bool mHasOrigin = false;
};
