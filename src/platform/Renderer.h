// A renderer with its material instances. The template lists the materials by name; the
// instances are made on first use and destroyed on their own (RemoveMaterials).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/BundleAssets.h"
#include "platform/ComponentFactory.h"
#include "platform/MaterialPropertyBlock.h"
#include "platform/Math.h"

namespace plaf {

class Renderer : public Component {
public:
    std::vector<std::string> materialNames;
    // The shader of each material, by position; a material past the list has none.
    std::vector<std::string> shaderNames;
    int sortingOrder = 0;
    int renderQueue = 0;
    // The size of the renderer's bounds in world units (zero until the scene sets it).
    Vector3 boundsSize{};

    // The material instances of this renderer (made from the names on first use).
    const std::vector<std::shared_ptr<Material>>& Materials();
    // Destroys every material instance; the renderer then has none.
    void DestroyMaterials();
    // Copies the renderer's property block into `block`, and replaces it with `block`.
    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = mPropertyBlock; }
    void SetPropertyBlock(const MaterialPropertyBlock& block) { mPropertyBlock = block; }

private:
    std::vector<std::shared_ptr<Material>> mMaterials;
    bool mMade = false;
    MaterialPropertyBlock mPropertyBlock;
};

// The particle renderer kind of the effects. Headless it emits nothing; it keeps whether it
// plays, how often it was (re)started, whether it loops, its emission rate and the length
// scale of stretched particles.
class ParticleSystem : public Renderer {
public:
    bool loop = true;
    bool playOnAwake = true;
    // Particles per second (the constant of the emission's rate curve).
    float emissionRate = 10;
    // How far stretched particles are drawn along their movement.
    float lengthScale = 2;

    // Starts emitting from the beginning (a running system starts over).
    void Play() {
        mPlaying = true;
        ++mStarts;
    }
    void Stop() { mPlaying = false; }
    // Stops and starts again from the beginning.
    void Restart() {
        Stop();
        Play();
    }
    bool IsPlaying() const { return mPlaying; }
    int Starts() const { return mStarts; }

protected:
    void OnEnabled() override {
        if (playOnAwake) Play();
    }

private:
    bool mPlaying = false;
    int mStarts = 0;
};

} // namespace plaf
