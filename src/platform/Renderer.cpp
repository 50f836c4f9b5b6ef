#include "platform/Renderer.h"

namespace plaf {

const std::vector<std::shared_ptr<Material>>& Renderer::Materials() {
    if (!mMade) {
        mMade = true;
        for (const auto& name : materialNames) mMaterials.push_back(std::make_shared<Material>(name + " (Instance)", ""));
    }
    return mMaterials;
}

void Renderer::DestroyMaterials() {
    for (auto& m : Materials()) m->Destroy();
    mMaterials.clear();
}

} // namespace plaf
