/*
 * Picks and applies the selection ring's texture by type and fits the ring to the capsule found
 * under its parent. The three textures are loaded on the first frame and kept in members, while
 * the mesh renderer is looked up when first needed. Either method does nothing when the objects it
 * needs are absent.
 */
#include "presentation/appearance/ChoosedRingSFX.h"

#include <string>

#include "platform/BuiltInArchive.h"
#include "platform/Colliders.h"
#include "platform/GameObject.h"
#include "platform/Mesh.h"

namespace choosed_ring_detail {

std::shared_ptr<plaf::Texture2D> LoadTexture(const std::string& path) {
    return plaf::BuiltInArchive::Load<plaf::Texture2D>(path, plaf::AssetKind::Texture);
}

} // namespace choosed_ring_detail

void ChoosedRingSFX::OnFirstFrame() {
    _texture = choosed_ring_detail::LoadTexture("Prefab/Player/quan0");
    _texture1 = choosed_ring_detail::LoadTexture("Prefab/Player/quan1");
    _texture2 = choosed_ring_detail::LoadTexture("Prefab/Player/quan2");
}

void ChoosedRingSFX::SetRingMaterial(int32_t type) {
    if (type == _type) return;
    _type = type;
    if (!_meshRenderer) {
        plaf::GameObject* ring = _goRing.Get();
        _meshRenderer = plaf::Ref<plaf::MeshRenderer>(ring ? ring->GetComponent<plaf::MeshRenderer>() : nullptr);
    }
    plaf::MeshRenderer* renderer = _meshRenderer.Get();
    if (!renderer) return;
    // Points at the member itself, so a texture loaded on demand below, for instance before the
    // first frame, is kept for later calls.
    std::shared_ptr<plaf::Texture2D>* texture = type == 2 ? &_texture2 : type == 1 ? &_texture1 : &_texture;
    if (!*texture) *texture = choosed_ring_detail::LoadTexture("BuiltIn/Texture/quan" + std::to_string(type == 2 ? 2 : type == 1 ? 1 : 0));
    if (std::shared_ptr<plaf::Material> material = renderer->GetMaterial(); material && *texture)
        material->SetTexture("_MainTex", (*texture)->Name());
}

void ChoosedRingSFX::Resize() {
    plaf::GameObject* parent = GetGameObject()->Parent();
    if (!parent) return;
    plaf::Transform& ring = GetGameObject()->GetTransform();
    ring.SetLocalPosition({0, kRingHeight, 0});
    ring.SetLocalRotation({});
    const plaf::CapsuleCollider* capsule = parent->GetComponentInChildren<plaf::CapsuleCollider>(true);
    if (!capsule) return;
    // Doubled because the scale spans the diameter: a capsule radius of 0.5 gives (0.5 + 0.3) * 2
    // = 1.6.
    const float size = (capsule->radius + kRingMargin) * 2;
    ring.SetLocalScale({size, size, size});
}
