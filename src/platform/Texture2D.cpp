/*
 * Maintains a texture's CPU copy in `pixels`, laid out by `format`, and counts uploads rather than
 * performing them. SetPixels32 and ReadPixels refuse to work once Apply has given up the copy or
 * Destroy has run, so fill the pixels before an Apply that ends readability.
 */
#include <algorithm>

#include "platform/BundleAssets.h"
#include "platform/RenderTexture.h"

namespace plaf {

int BytesPerPixel(TextureFormat format) {
    switch (format) {
    case TextureFormat::Alpha8: return 1;
    case TextureFormat::RGB24: return 3;
    case TextureFormat::RGBA32:
    case TextureFormat::ARGB32: return 4;
    }
    // Reached only for a value outside the enumerators.
    return 4;
}

bool Texture2D::SetPixels32(const std::vector<Color32>& colors) {
    if (!isReadable || mDestroyed) return false;
    const size_t count = static_cast<size_t>(std::max(0, width)) * static_cast<size_t>(std::max(0, height));
    const int bpp = BytesPerPixel(format);
    // Zeroed first, so missing colours stay 0 and surplus ones are ignored: a 2x2 RGB24 texture
    // has 12 bytes, and three colours leave the last 3 at zero.
    pixels.assign(count * static_cast<size_t>(bpp), 0);
    for (size_t i = 0; i < std::min(count, colors.size()); ++i) {
        const Color32& c = colors[i];
        uint8_t* p = pixels.data() + i * static_cast<size_t>(bpp);
        switch (format) {
        case TextureFormat::Alpha8: p[0] = c.a; break;
        case TextureFormat::RGB24: p[0] = c.r, p[1] = c.g, p[2] = c.b; break;
        case TextureFormat::RGBA32: p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a; break;
        case TextureFormat::ARGB32: p[0] = c.a, p[1] = c.r, p[2] = c.g, p[3] = c.b; break;
        }
    }
    return true;
}

void Texture2D::Apply(bool, bool makeNoLongerReadable) {
    if (mDestroyed) return;
    ++uploads;
    if (makeNoLongerReadable) {
        isReadable = false;
        pixels.clear();
        // clear alone keeps the capacity; this asks for the memory back.
        pixels.shrink_to_fit();
    }
}

bool Texture2D::ReadPixels() {
    const auto& source = RenderTexture::Active();
    if (!source || !isReadable || mDestroyed) return false;
    // The buffer is sized and zeroed; what identifies the picture is the source's last camera,
    // kept in readFrom.
    pixels.assign(static_cast<size_t>(std::max(0, width)) * static_cast<size_t>(std::max(0, height)) *
                      static_cast<size_t>(BytesPerPixel(format)),
                  0);
    readFrom = source->LastCamera();
    return true;
}

void Texture2D::Destroy() {
    mDestroyed = true;
    pixels.clear();
    pixels.shrink_to_fit();
}

} // namespace plaf
