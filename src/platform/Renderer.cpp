/*
 * Builds a renderer's two material lists lazily, the shared materials and the renderer's own
 * instances, each guarded by its own made flag. Instances are copied from the shared list if that
 * has been made by then, otherwise built straight from the names. Setting shared materials empties
 * the instance list and clears its flag, so the next read copies again. The rest reads and writes
 * template textures, passes visibility changes to components of the same object, and plays or
 * stops particle systems across a hierarchy.
 */
#include "platform/Renderer.h"

#include <nlohmann/json.hpp>

#include "platform/GameObject.h"

namespace plaf {

namespace fieldcodec {
MaterialTexture Codec<MaterialTexture>::Read(const nlohmann::json& j, const TreeRefs&) {
    if (!j.is_object()) TypeError("an object {\"name\", \"width\", \"height\"}");
    MaterialTexture out;
    if (auto it = j.find("name"); it != j.end()) {
        if (!it->is_string()) TypeError("a texture name");
        out.name = it->get<std::string>();
    }
    // Each key is paired with a pointer to the field it fills; a missing key leaves that field at
    // 0.
    for (auto [key, size] : {std::pair{"width", &out.width}, std::pair{"height", &out.height}}) {
        auto it = j.find(key);
        if (it == j.end()) continue;
        // Checked as 64-bit, so a number too large for int is caught before the narrowing read
        // below. 16384 passes; 16385 and 2048.0 (not a JSON integer) don't.
        if (!it->is_number_integer() || it->get<int64_t>() < 0 || it->get<int64_t>() > 16384)
            TypeError("a texture size from 0 to 16384");
        *size = it->get<int>();
    }
    return out;
}

void Codec<MaterialTexture>::Write(const MaterialTexture& v, TreeRefs&, nlohmann::json& out) {
    out = {{"name", v.name}, {"width", v.width}, {"height", v.height}};
}
} // namespace fieldcodec

// `index` must be below materialNames.size(); only the two optional lists are range-checked here.
std::shared_ptr<Material> Renderer::MakeNamedMaterial(size_t index, const std::string& suffix) const {
    auto material = std::make_shared<Material>(materialNames[index] + suffix,
                                                index < shaderNames.size() ? shaderNames[index] : std::string());
    if (index < mainTextures.size() && !mainTextures[index].name.empty()) {
        const MaterialTexture& tex = mainTextures[index];
        material->SetMainTexture(std::make_shared<Texture2D>(tex.name, tex.width, tex.height));
    }
    return material;
}

const std::vector<std::shared_ptr<Material>>& Renderer::Materials() {
    // The flag, not emptiness, decides: a renderer without materials isn't built again on each
    // call.
    if (!mMade) {
        mMade = true;
        if (mSharedMade) {
            // A null shared entry stays null in the copy, so positions match in both lists.
            for (const auto& shared : mShared)
                mMaterials.push_back(shared ? shared->Copy(shared->Name() + " (Instance)") : nullptr);
        } else {
            for (size_t i = 0; i < materialNames.size(); ++i) mMaterials.push_back(MakeNamedMaterial(i, " (Instance)"));
        }
    }
    return mMaterials;
}

std::shared_ptr<Material> Renderer::GetMaterial() {
    const auto& all = Materials();
    return all.empty() ? nullptr : all.front();
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
    // Makes the list first; otherwise a later Materials() would append the built instances behind
    // this one.
    Materials();
    if (mMaterials.empty())
        mMaterials.push_back(std::move(material));
    else
        mMaterials.front() = std::move(material);
}

const std::vector<std::shared_ptr<Material>>& Renderer::SharedMaterials() {
    if (!mSharedMade) {
        mSharedMade = true;
        for (size_t i = 0; i < materialNames.size(); ++i) mShared.push_back(MakeNamedMaterial(i, ""));
    }
    return mShared;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    mSharedMade = true;
    mShared = std::move(materials);
    // Both steps are needed: Materials() appends, so old instances left here would stay in front
    // of the new copies.
    mMaterials.clear();
    mMade = false;
}

std::shared_ptr<Material> Renderer::SharedMaterial() {
    const auto& all = SharedMaterials();
    return all.empty() ? nullptr : all.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    // Fills the list from the names first, so the entries after the first survive the replacement.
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
    // Stored before the calls, so a listener that reads IsVisible() gets the new value.
    mVisible = visible;
    GameObject* owner = GetGameObject();
    if (!owner) return;
    // Collected before any call, since a listener may change the object's components; each is
    // looked up again through its Ref and skipped when gone.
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
    // mMade stays true, so Materials() doesn't rebuild the instances; setting shared materials
    // clears it.
    mMaterials.clear();
}

} // namespace plaf
