// A renderer of a mesh that bends with a skeleton. Headless it keeps the mesh it shares with
// its model (and the renderer's shared materials, Renderer.h); nothing is drawn or skinned.
#pragma once

#include <memory>

#include "platform/Mesh.h"
#include "platform/Renderer.h"

namespace plaf {

class SkinnedMeshRenderer : public Renderer {
public:
    std::shared_ptr<Mesh> sharedMesh;
};

} // namespace plaf
