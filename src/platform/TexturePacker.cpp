/*
 * Lays textures out in rows, called shelves, and returns their places as fractions of the atlas
 * size. It sorts indices rather than textures, so each place is stored under its input position.
 * The atlas is touched only after everything has fitted.
 */
#include "platform/TexturePacker.h"

#include <algorithm>
#include <numeric>

namespace plaf {

std::vector<Rect> PackTextures(Texture2D& atlas, const std::vector<std::shared_ptr<Texture2D>>& textures, int padding,
                               int maxSize, bool makeNoLongerReadable) {
    const int width = std::min(atlas.width, maxSize);
    const int height = std::min(atlas.height, maxSize);
    padding = std::max(0, padding);
    if (width <= 0 || height <= 0) return {};
    std::vector<size_t> order(textures.size());
    std::iota(order.begin(), order.end(), 0);
    auto heightOf = [&](size_t i) { return textures[i] ? textures[i]->height : 0; };
    // Tallest first wastes less shelf height; the stable sort keeps equal heights in input order.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return heightOf(a) > heightOf(b); });

    struct Placed {
        int x = 0, y = 0, w = 0, h = 0;
    };
    std::vector<Placed> placed(textures.size());
    int x = 0, y = 0, shelf = 0;
    for (size_t i : order) {
        const int w = textures[i] ? std::max(0, textures[i]->width) : 0;
        const int h = textures[i] ? std::max(0, textures[i]->height) : 0;
        // With width 100 and padding 2, a 60x40 texture leaves x at 62; a 50x30 one would end at
        // 112, so it starts a shelf at y 42.
        if (x > 0 && x + w > width) {  // a new shelf above the tallest of this one
            y += shelf + padding;
            x = 0;
            shelf = 0;
        }
        // Padding is not counted here, so a texture may end exactly at the atlas edge.
        if (w > width || y + h > height) return {};
        // A null texture gets an empty rectangle, which keeps the result aligned with the input.
        placed[i] = {x, y, w, h};
        x += w + padding;
        shelf = std::max(shelf, h);
    }
    std::vector<Rect> rects;
    for (const Placed& p : placed)
        rects.push_back({static_cast<float>(p.x) / static_cast<float>(atlas.width),
                         static_cast<float>(p.y) / static_cast<float>(atlas.height),
                         static_cast<float>(p.w) / static_cast<float>(atlas.width),
                         static_cast<float>(p.h) / static_cast<float>(atlas.height)});
    atlas.Apply(false, makeNoLongerReadable);
    return rects;
}

} // namespace plaf
