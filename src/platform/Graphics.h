// Full-screen draws of the image passes. The headless engine draws nothing: each blit is
// recorded (source, destination, the material's shader and pass; a plain copy has none).
// A null texture stands for the screen.
#pragma once

namespace plaf {

class Material;
class RenderTexture;

class Graphics {
public:
    // Copies the source unchanged.
    static void Blit(const RenderTexture* source, const RenderTexture* destination);
    // Draws the source through one pass of the material; pass -1 draws every pass of its
    // shader in order (one record each).
    static void Blit(const RenderTexture* source, const RenderTexture* destination, const Material& material,
                     int pass = -1);
};

} // namespace plaf
