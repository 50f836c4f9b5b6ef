// The head tips' flat meshes cut from one texture atlas: a sprite at x, y (pixels from the
// top left) of width w and height h in a texture of W x H gives the material's "_MainTex"
// the offset (x / W, (H - y - h) / H) and the scale (w / W, h / H), and the mesh's object
// the local scale (w / 27, h / 27, 0): 27 atlas pixels to a scene unit.
#pragma once

#include <string_view>

namespace plaf {
class MeshRenderer;
class UIAtlasData;
} // namespace plaf

namespace HeadTipAtlas {

// Puts the atlas texture into the renderer's material ("_MainTex").
void UseAtlasTexture(const plaf::UIAtlasData* atlas, plaf::MeshRenderer* renderer);
// Cuts `sprite` onto the renderer; false (nothing changed) when the atlas has no such sprite.
bool ApplySprite(const plaf::UIAtlasData& atlas, std::string_view sprite, plaf::MeshRenderer& renderer);

} // namespace HeadTipAtlas
