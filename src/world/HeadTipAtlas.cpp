/*
 * Shows one sprite of an atlas on a flat mesh by shifting and scaling the material's texture and
 * sizing the mesh's object to match. UseAtlasTexture has to give the material the atlas texture
 * first, since ApplySprite only chooses the part of it that shows.
 */
#include "world/HeadTipAtlas.h"

#include <optional>

#include "platform/GameObject.h"
#include "platform/Mesh.h"
#include "platform/TextureData.h"
#include "platform/Transform.h"

namespace HeadTipAtlas {

namespace {

constexpr float kPixelsPerUnit = 27;
const std::string kMainTex = "_MainTex";

plaf::Material* MaterialOf(plaf::MeshRenderer& renderer) {
    // Only the first material is used; a renderer without one gives null, which both callers
    // check.
    const auto& materials = renderer.Materials();
    return materials.empty() ? nullptr : materials.front().get();
}

} // namespace

void UseAtlasTexture(const plaf::UIAtlasData* atlas, plaf::MeshRenderer* renderer) {
    if (!atlas || !renderer) return;
    if (plaf::Material* material = MaterialOf(*renderer)) material->SetTexture(kMainTex, atlas->textureName);
}

bool ApplySprite(const plaf::UIAtlasData& atlas, std::string_view sprite, plaf::MeshRenderer& renderer) {
    const std::optional<plaf::Vector4> rect = atlas.SpriteRect(sprite);
    // A texture without a size cannot be cut: its sprites count as missing.
    if (!rect || atlas.textureWidth <= 0 || atlas.textureHeight <= 0) return false;
    const float x = rect->x, y = rect->y, w = rect->z, h = rect->w;
    const auto W = static_cast<float>(atlas.textureWidth), H = static_cast<float>(atlas.textureHeight);
    if (plaf::Material* material = MaterialOf(renderer)) {
        // The vertical offset counts from the bottom, hence the flip. In a 100 x 100 texture, a
        // sprite at 10, 20 of size 30 x 40 gets the offset (0.1, 0.4) and the scale (0.3, 0.4).
        material->SetTextureOffset(kMainTex, {x / W, (H - y - h) / H});
        material->SetTextureScale(kMainTex, {w / W, h / H});
    }
    const float height = h / kPixelsPerUnit;
    // A sprite of 54 x 27 becomes 2 wide and 1 high; a height of 0 gives width 0 instead of a
    // division by zero.
    const float width = h != 0 ? height * w / h : 0;
    renderer.GetGameObject()->GetTransform().SetLocalScale({width, height, 0});
    return true;
}

} // namespace HeadTipAtlas
