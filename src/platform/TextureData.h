// The data of the UI toolkit's texture widget and atlas (the widgets build on them).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/BundleAssets.h"
#include "platform/ComponentFactory.h"
#include "platform/RenderTexture.h"
#include "platform/ui/Widget.h"

namespace plaf {

// The texture widget: shows one texture at a size and depth. The dump shows it as
// "[Texture <name> <width>x<height>]" ("[Texture none ...]" without a texture; a render
// target shows as "RT <name>").
class UITextureData : public Component, public UiDumpable {
public:
    enum class Flip { Nothing = 0, Horizontally = 1, Vertically = 2, Both = 3 };
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3, Advanced = 4 };
    // Which side drives the other while the aspect ratio is kept.
    enum class AspectRatioSource { Free = 0, BasedOnWidth = 1, BasedOnHeight = 2 };

    int width = 100;
    int height = 100;
    int depth = 0;
    Flip flip = Flip::Nothing;
    Type type = Type::Simple;
    std::shared_ptr<Texture2D> mainTexture;  // set by code
    // A render target shown in place of mainTexture while set (a camera's picture).
    std::shared_ptr<RenderTexture> renderTexture;

    AspectRatioSource KeepAspectRatio() const { return mKeepAspectRatio; }
    // Keeps the current width-to-height ratio from now on (Free: none).
    void SetKeepAspectRatio(AspectRatioSource source);
    float AspectRatio() const { return height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f; }
    // Sets one side; while the ratio is kept by that side, the other follows.
    void SetWidth(int value);
    void SetHeight(int value);
    // The texture's own pixel size (nothing without a texture).
    void MakePixelPerfect();

    std::string DumpTag() const override;

private:
    AspectRatioSource mKeepAspectRatio = AspectRatioSource::Free;
    float mRatio = 1;
};

class UIAtlasData : public Component {
public:
    std::vector<std::string> spriteNames;
    std::string materialName;
    // The atlas texture ("texture", "width", "height") and each sprite's rectangle by the
    // position of its name ("rects": [x, y, width, height], pixels from the top left).
    std::string textureName;
    int textureWidth = 0;
    int textureHeight = 0;
    std::vector<Vector4> spriteRects;
    bool HasSprite(const std::string& name) const;
    std::optional<Vector4> SpriteRect(std::string_view name) const { return FindSpriteRect(spriteNames, spriteRects, name); }
};

} // namespace plaf
