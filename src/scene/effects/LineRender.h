// The developer line drawer: sets of line segments, each set in one colour, drawn after the
// cameras have rendered the scene (the headless renderer records one line draw per set). The
// debug window draws a map's collision and navigation edges with it: Clear, then per group a
// BeginPass and a PushLine per edge. Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "scene/effects/LinePass.h"

namespace plaf {
class Material;
}

class LineRender : public plaf::Component {
public:
    static constexpr const char* kLineShader = "Unlit/Color";

    // The newest line drawer, or null.
    static LineRender* Instance();

    std::vector<LinePass> passList;
    std::shared_ptr<plaf::Material> lineMaterial;

    void Clear() { passList.clear(); }
    // Starts a new set of segments in `color`.
    void BeginPass(const plaf::Vector4& color);
    // Appends a segment to the current set (a first set when there is none).
    void PushLine(const plaf::Vector3& beg, const plaf::Vector3& end);
    void CreateLineMaterial();

protected:
    void OnCreated() override;
    void OnRenderObject() override;
    void OnDestroyed() override;
};
