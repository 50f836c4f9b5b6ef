// What the graphics device can do. Headless stand-in values; tests may change them.
#pragma once

#include <set>

#include "platform/RenderTexture.h"

namespace plaf {

struct SystemInfo {
    bool supportsImageEffects = true;
    bool supportsRenderTextures = true;
    bool supportsComputeShaders = false;
    int graphicsShaderLevel = 30;
    std::set<RenderTextureFormat> unsupportedFormats;

    bool SupportsRenderTextureFormat(RenderTextureFormat format) const { return unsupportedFormats.count(format) == 0; }

    static SystemInfo& Current();
    // Back to the start values.
    static void Reset();
};

} // namespace plaf
