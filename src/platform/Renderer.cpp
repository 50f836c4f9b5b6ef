#include "platform/Renderer.h"

namespace plaf {

const std::vector<std::shared_ptr<Material>>& Renderer::Materials() {
    if (!mMade) {
        mMade = true;
        for (size_t i = 0; i < materialNames.size(); ++i) {
            std::string shader = i < shaderNames.size() ? shaderNames[i] : std::string();
            mMaterials.push_back(std::make_shared<Material>(materialNames[i] + " (Instance)", std::move(shader)));
        }
    }
    return mMaterials;
}

void Renderer::DestroyMaterials() {
    for (auto& m : Materials()) m->Destroy();
    mMaterials.clear();
}

} // namespace plaf
