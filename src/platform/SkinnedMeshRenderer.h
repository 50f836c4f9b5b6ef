// A renderer of a mesh that bends with a skeleton. Headless it keeps the mesh it shares with
// its model, the bones the mesh's bone weights index (scene objects, usually of the same
// template), the root bone, and the renderer's shared materials (Renderer.h); nothing is
// drawn or skinned.
//
// Template fields: "mesh" (an inline mesh, Mesh.h), "bones" (a list of references), "rootBone"
// (a reference), "updateWhenOffscreen", "receiveShadows", and the Renderer's "materials",
// "shaders" and "mainTextures".
#pragma once

#include <memory>
#include <vector>

#include "platform/Mesh.h"
#include "platform/ObjectRef.h"
#include "platform/Renderer.h"

namespace plaf {

class GameObject;

class SkinnedMeshRenderer : public Renderer {
public:
    std::shared_ptr<Mesh> sharedMesh;
    // By position the bone that bone index i of the mesh's weights names; an entry may be
    // null (no bone).
    std::vector<Ref<GameObject>> bones;
    Ref<GameObject> rootBone;
    // Whether the mesh is skinned also while no camera sees it.
    bool updateWhenOffscreen = false;
};

} // namespace plaf
