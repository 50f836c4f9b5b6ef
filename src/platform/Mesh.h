// Dynamic meshes: the mesh data, the component that holds a mesh and the renderer that
// draws it. Headless: the data is kept and counted, nothing is drawn.
#pragma once

#include <memory>
#include <vector>

#include "platform/ComponentFactory.h"
#include "platform/Math.h"
#include "platform/Renderer.h"
#include "platform/ui/UiTypes.h"

namespace plaf {

class Mesh {
public:
    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    std::vector<UiColor> colors;
    std::vector<int> triangles;  // three vertex indices per triangle
    std::vector<Vector3> normals;
    UiBounds bounds;

    void Clear();
    // One normal per vertex: the normalised sum of the normals of its triangles.
    void RecalculateNormals();
    void RecalculateBounds();
};

class MeshFilter : public Component {
public:
    std::shared_ptr<Mesh> mesh;
};

class MeshRenderer : public Renderer {};

} // namespace plaf
