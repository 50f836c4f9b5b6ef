/*
 * Builds a small quad and refits it to the screen each frame. The first frame makes a new shared
 * mesh and attaches it to the filter; later frames place the object and refill the mesh through
 * UpdatePlaneMesh, so a resolution change is picked up without an event.
 */
#include "scene/streaming/ScreenFX.h"

#include "platform/GameObject.h"
#include "platform/Mesh.h"
#include "platform/Screen.h"
#include "platform/Transform.h"

namespace {

// Half the quad's size across (x) and deep (y) before the scale: 0.5 and 0.5 x H / W.
struct QuadHalf {
    float x = 0.5f;
    float y = 0.5f;
};

QuadHalf ScreenQuadHalf() {
    const plaf::Resolution screen = plaf::Screen::CurrentResolution();
    QuadHalf half;
    // The cast comes before the division, so no integer division occurs: 1920 x 1080 gives
    // 0.28125. An unknown screen size keeps the square 0.5.
    if (screen.width > 0 && screen.height > 0) half.y = 0.5f * static_cast<float>(screen.height) / screen.width;
    return half;
}

} // namespace

std::shared_ptr<plaf::Mesh>& ScreenFX::CameraPlaneMesh() {
    static std::shared_ptr<plaf::Mesh> mesh;
    return mesh;
}

void ScreenFX::OnFirstFrame() {
    CameraPlaneMesh() = std::make_shared<plaf::Mesh>("CameraPlaneMesh");
    mFilter = GetGameObject()->GetComponent<plaf::MeshFilter>();
    mRenderer = GetGameObject()->GetComponent<plaf::MeshRenderer>();
    CreatePlaneMesh();
}

void ScreenFX::OnFrame() {
    plaf::Transform& t = GetGameObject()->GetTransform();
    t.SetLocalPosition({0, 0, 0.88f});
    // A quarter turn about x: the quad's up axis faces the camera.
    t.SetLocalRotation({-0.70710678f, 0, 0, 0.70710678f});
    UpdatePlaneMesh();
}

void ScreenFX::FillQuad(plaf::Mesh& mesh, float scale) const {
    const QuadHalf half = ScreenQuadHalf();
    const float x = half.x * 0.5f * scale;
    const float z = half.y * 0.5f * scale;
    mesh.vertices = {{x, 0, z}, {x, 0, -z}, {-x, 0, z}, {-x, 0, -z}};
    mesh.uv = {{1, 1}, {1, 0}, {0, 1}, {0, 0}};
    // Both triangles share the diagonal 1-2 and are wound alike, so their recalculated normals
    // agree.
    mesh.triangles = {0, 1, 2, 2, 1, 3};
    mesh.normals.assign(4, plaf::Vector3{0, 1, 0});
    mesh.RecalculateBounds();
    mesh.RecalculateNormals();
}

void ScreenFX::CreatePlaneMesh() {
    plaf::MeshFilter* filter = mFilter.Get();
    std::shared_ptr<plaf::Mesh>& shared = CameraPlaneMesh();
    if (!shared) shared = std::make_shared<plaf::Mesh>("CameraPlaneMesh");
    if (filter) filter->mesh = shared;
    FillQuad(*shared, ScaleFactor);
}

void ScreenFX::UpdatePlaneMesh() {
    plaf::MeshFilter* filter = mFilter.Get();
    // Covers a filter that lost its mesh; the quad is refilled with the previous ScaleFactor this
    // frame.
    if (!filter || !filter->mesh) {
        CreatePlaneMesh();
        return;
    }
    const QuadHalf half = ScreenQuadHalf();
    // At 1920 x 1080 this is about 1.778, so FillQuad gives x = 0.444 and z = 0.25: the depth is
    // constant and the width follows the aspect ratio.
    ScaleFactor = half.x / half.y;
    FillQuad(*filter->mesh, ScaleFactor);
}
