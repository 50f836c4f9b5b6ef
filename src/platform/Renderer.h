// A renderer with its material instances. The template lists the materials by name (with
// their shaders and, optionally, their main textures); the instances are made on first use
// and destroyed on their own (RemoveMaterials).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/BundleAssets.h"
#include "platform/ComponentFactory.h"
#include "platform/MaterialPropertyBlock.h"
#include "platform/Math.h"

namespace plaf {

// The main texture ("_MainTex") a template gives one of a renderer's materials: the
// texture's name and size. In a template: {"name": N, "width": W, "height": H}.
struct MaterialTexture {
    std::string name;
    int width = 0;
    int height = 0;
};

namespace fieldcodec {
template <> struct Codec<MaterialTexture> {
    static MaterialTexture Read(const nlohmann::json& j, const TreeRefs& r);
    static void Write(const MaterialTexture& v, TreeRefs& r, nlohmann::json& out);
};
} // namespace fieldcodec

class Renderer : public Component {
public:
    std::vector<std::string> materialNames;
    // The shader of each material, by position; a material past the list has none.
    std::vector<std::string> shaderNames;
    // The main texture of each material, by position; an entry without a name, or a
    // material past the list, has none. Each shared material made from the names gets a
    // texture of its own of that name and size.
    std::vector<MaterialTexture> mainTextures;
    int sortingOrder = 0;
    int renderQueue = 0;
    bool receiveShadows = true;
    // The size of the renderer's bounds in world units (zero until the scene sets it).
    Vector3 boundsSize{};

    // The material instances of this renderer (made from the names on first use).
    const std::vector<std::shared_ptr<Material>>& Materials();
    // The first material instance, or null; setting it replaces that instance.
    std::shared_ptr<Material> GetMaterial();
    void SetMaterial(std::shared_ptr<Material> material);
    // The shared materials the instances are made from (made from the names on first use,
    // named and shaded as the names give). Setting them drops the instances, which are made
    // again as copies of the new shared materials.
    const std::vector<std::shared_ptr<Material>>& SharedMaterials();
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    // The first shared material, or null; setting it replaces only that one.
    std::shared_ptr<Material> SharedMaterial();
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // Destroys every material instance; the renderer then has none.
    void DestroyMaterials();
    // Copies the renderer's property block into `block`, and replaces it with `block`.
    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = mPropertyBlock; }
    void SetPropertyBlock(const MaterialPropertyBlock& block) { mPropertyBlock = block; }

    // Whether some camera sees the renderer. Headless nothing is seen; tests and tools report
    // it, and a change tells the components of its object that listen (VisibilityListener).
    bool IsVisible() const { return mVisible; }
    void ReportVisible(bool visible);

private:
    // The material the names give at `index`, named with `suffix`.
    std::shared_ptr<Material> MakeNamedMaterial(size_t index, const std::string& suffix) const;

    bool mVisible = false;
    std::vector<std::shared_ptr<Material>> mMaterials;
    bool mMade = false;
    std::vector<std::shared_ptr<Material>> mShared;
    bool mSharedMade = false;
    MaterialPropertyBlock mPropertyBlock;
};

// A component told when a renderer of its object becomes visible to a camera, or invisible
// to every camera.
class VisibilityListener {
public:
    virtual ~VisibilityListener() = default;
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}
};

// The particle renderer kind of the effects. Headless it emits nothing; it keeps whether it
// plays, how often it was (re)started and cleared, its playback time, whether it loops, its
// emission rate, the length scale of stretched particles and how it takes its scale.
class ParticleSystem : public Renderer {
public:
    // Local: its own scale; Hierarchy: the scale of its parents too; Shape: only the shape's.
    enum class ScalingMode { Hierarchy = 0, Local = 1, Shape = 2 };

    bool loop = true;
    bool playOnAwake = true;
    // Particles per second (the constant of the emission's rate curve).
    float emissionRate = 10;
    // How far stretched particles are drawn along their movement.
    float lengthScale = 2;
    ScalingMode scalingMode = ScalingMode::Local;
    // Seconds into the playback.
    float time = 0;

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
    // With `withChildren`, every particle system below it too.
    void Play(bool withChildren);
    // `clear` also removes the particles alive (as Clear does).
    void Stop(bool withChildren, bool clear);
    // Removes the particles alive; counted.
    void Clear() { ++mClears; }
    bool IsPlaying() const { return mPlaying; }
    int Starts() const { return mStarts; }
    int Clears() const { return mClears; }

protected:
    void OnEnabled() override {
        if (playOnAwake) Play();
    }

private:
    bool mPlaying = false;
    int mStarts = 0;
    int mClears = 0;
};

// The trail behind a moving object: headless it keeps how often it was cleared.
class TrailRenderer : public Renderer {
public:
    void Clear() { ++mClears; }
    int Clears() const { return mClears; }

private:
    int mClears = 0;
};

} // namespace plaf
