// A flat quad with the screen's aspect ratio just in front of its parent camera, for
// full-screen effects drawn with the quad's material. All instances share one quad mesh,
// made anew by each instance's start. Main thread only.
#pragma once

#include <memory>

#include "platform/Component.h"
#include "platform/ObjectRef.h"

namespace plaf {
class Mesh;
class MeshFilter;
class MeshRenderer;
}

class ScreenFX : public plaf::Component {
public:
    // Settable per object; the screen's aspect ratio from the first frame on.
    float ScaleFactor = 0.0012f;

    // The quad mesh of every instance.
    static std::shared_ptr<plaf::Mesh>& CameraPlaneMesh();

    void CreatePlaneMesh();
    void UpdatePlaneMesh();

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    // The quad's four corners at `scale`, with bounds and normals.
    void FillQuad(plaf::Mesh& mesh, float scale) const;

    plaf::Ref<plaf::MeshFilter> mFilter;
    plaf::Ref<plaf::MeshRenderer> mRenderer;
};
