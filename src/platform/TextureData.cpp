/*
 * Keeps a texture widget's sides in proportion and answers sprite look-ups by name for an atlas.
 * The ratio is captured at set moments, not recomputed with each resize.
 */
#include "platform/TextureData.h"

#include <algorithm>
#include <cmath>

namespace plaf {

void UITextureData::SetKeepAspectRatio(AspectRatioSource source) {
    mKeepAspectRatio = source;
    // Captured from the current sides: at 200x100 it is 2, so a later SetWidth(300) gives height
    // 150.
    mRatio = AspectRatio();
}

void UITextureData::SetWidth(int value) {
    width = value;
    // The ratio is 0 if it was captured at width 0, and dividing by it must be avoided.
    if (mKeepAspectRatio == AspectRatioSource::BasedOnWidth && mRatio > 0)
        height = static_cast<int>(std::lround(static_cast<float>(width) / mRatio));
}

void UITextureData::SetHeight(int value) {
    height = value;
    if (mKeepAspectRatio == AspectRatioSource::BasedOnHeight)
        width = static_cast<int>(std::lround(static_cast<float>(height) * mRatio));
}

void UITextureData::MakePixelPerfect() {
    if (!mainTexture) return;
    width = mainTexture->width;
    height = mainTexture->height;
    // Captured again, or the next resize would bring back the old proportions.
    mRatio = AspectRatio();
}

std::string UITextureData::DumpTag() const {
    const std::string shown = renderTexture ? "RT " + renderTexture->name
                              : mainTexture ? mainTexture->Name()
                                            : std::string("none");
    return "[Texture " + shown + " " + std::to_string(width) + "x" + std::to_string(height) + "]";
}

bool UIAtlasData::HasSprite(const std::string& name) const {
    return std::find(spriteNames.begin(), spriteNames.end(), name) != spriteNames.end();
}

} // namespace plaf
