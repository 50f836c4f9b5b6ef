// The scene's 2D sprite renderer: shows one sprite, a rectangle of a texture around a
// pivot, with its materials as any renderer. Headless, it keeps the sprite for whoever looks.
#pragma once

#include <memory>

#include "platform/BundleAssets.h"
#include "platform/Math.h"
#include "platform/Renderer.h"

namespace plaf {

struct SceneSprite {
    std::shared_ptr<Texture2D> texture;
    Rect rect;       // in pixels of the texture
    Vector2 pivot;   // in fractions of the rectangle, (0.5, 0.5) its centre

    // The whole texture with the pivot at `pivot`.
    static SceneSprite Whole(std::shared_ptr<Texture2D> texture, const Vector2& pivot) {
        Rect rect{0, 0, static_cast<float>(texture->width), static_cast<float>(texture->height)};
        return {std::move(texture), rect, pivot};
    }
};

class SpriteRenderer : public Renderer {
public:
    std::shared_ptr<SceneSprite> sprite;  // none until one is given
};

} // namespace plaf
