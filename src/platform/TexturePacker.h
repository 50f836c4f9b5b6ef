// The engine's texture packer: places several textures into one atlas texture.
#pragma once

#include <memory>
#include <vector>

#include "platform/BundleAssets.h"
#include "platform/Math.h"

namespace plaf {

// Packs `textures` into `atlas` (which keeps its size, at most `maxSize` on each side) with
// `padding` pixels between neighbours, shelf by shelf from the tallest. Returns each
// texture's rectangle in input order as fractions (0 to 1) of the atlas size; empty (atlas
// unchanged) when the textures do not all fit. With `makeNoLongerReadable` the atlas drops
// its CPU copy.
std::vector<Rect> PackTextures(Texture2D& atlas, const std::vector<std::shared_ptr<Texture2D>>& textures, int padding,
                               int maxSize, bool makeNoLongerReadable);

} // namespace plaf
