#include "platform/Renderer.h"

#include "platform/GameObject.h"

namespace plaf {

const std::vector<std::shared_ptr<Material>>& Renderer::Materials() {
    if (!mMade) {
        mMade = true;
        if (mSharedMade) {
            for (const auto& shared : mShared)
                mMaterials.push_back(shared ? shared->Copy(shared->Name() + " (Instance)") : nullptr);
        } else {
            for (size_t i = 0; i < materialNames.size(); ++i) {
                std::string shader = i < shaderNames.size() ? shaderNames[i] : std::string();
                mMaterials.push_back(std::make_shared<Material>(materialNames[i] + " (Instance)", std::move(shader)));
            }
        }
    }
    return mMaterials;
}

std::shared_ptr<Material> Renderer::GetMaterial() {
    const auto& all = Materials();
    return all.empty() ? nullptr : all.front();
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
    Materials();
    if (mMaterials.empty())
        mMaterials.push_back(std::move(material));
    else
        mMaterials.front() = std::move(material);
}

const std::vector<std::shared_ptr<Material>>& Renderer::SharedMaterials() {
    if (!mSharedMade) {
        mSharedMade = true;
        for (size_t i = 0; i < materialNames.size(); ++i)
            mShared.push_back(std::make_shared<Material>(materialNames[i], i < shaderNames.size() ? shaderNames[i] : std::string()));
    }
    return mShared;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    mSharedMade = true;
    mShared = std::move(materials);
    mMaterials.clear();
    mMade = false;
}

std::shared_ptr<Material> Renderer::SharedMaterial() {
    const auto& all = SharedMaterials();
    return all.empty() ? nullptr : all.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    SharedMaterials();
    if (mShared.empty())
        mShared.push_back(std::move(material));
    else
        mShared.front() = std::move(material);
    mMaterials.clear();
    mMade = false;
}

void Renderer::ReportVisible(bool visible) {
    if (visible == mVisible) return;
    mVisible = visible;
    GameObject* owner = GetGameObject();
    if (!owner) return;
    std::vector<Ref<Component>> listeners;
    for (size_t i = 0; i < owner->ComponentCount(); ++i)
        if (dynamic_cast<VisibilityListener*>(owner->ComponentAt(i))) listeners.emplace_back(owner->ComponentAt(i));
    for (const Ref<Component>& ref : listeners) {
        auto* listener = dynamic_cast<VisibilityListener*>(ref.Get());
        if (!listener) continue;
        if (visible) listener->OnBecameVisible();
        else listener->OnBecameInvisible();
    }
}

void ParticleSystem::Play(bool withChildren) {
    if (!withChildren || !GetGameObject()) {
        Play();
        return;
    }
    for (ParticleSystem* ps : GetGameObject()->GetComponentsInChildren<ParticleSystem>(true)) ps->Play();
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    std::vector<ParticleSystem*> systems{this};
    if (withChildren && GetGameObject()) systems = GetGameObject()->GetComponentsInChildren<ParticleSystem>(true);
    for (ParticleSystem* ps : systems) {
        ps->Stop();
        if (clear) ps->Clear();
    }
}

void Renderer::DestroyMaterials() {
    for (auto& m : Materials()) m->Destroy();
    mMaterials.clear();
}

} // namespace plaf
