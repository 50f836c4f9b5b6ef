// The assets that asset bundles and the built-in archive hold. An entry of a bundle is a
// JSON document whose content depends on its kind:
//   template, scene: an object tree (BundleTree.h);
//   texture: {"width", "height"};
//   atlas: {"sprites": [names], "material": name, optional "width", "height" of its texture and
//           "rects": [[x, y, width, height] per sprite, pixels from the top left]};
//   material: {"shader": name};     audio: {"length": seconds};  video: {"length": seconds};
//   clip: an animation clip ({"length", "wrapMode", "events"}; AnimationClipAsset, LegacyAnimation.h).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/BundleTree.h"
#include "platform/Matrix4x4.h"

namespace plaf {

enum class AssetKind { Template, Scene, Texture, Atlas, Material, Audio, Video, Text, Clip };

// "template", "scene", ... ; false for an unknown word.
bool ParseAssetKind(std::string_view word, AssetKind& kind);
const char* AssetKindName(AssetKind kind);

class Asset {
public:
    Asset(std::string name, AssetKind kind) : mName(std::move(name)), mKind(kind) {}
    virtual ~Asset() = default;
    Asset(const Asset&) = delete;
    Asset& operator=(const Asset&) = delete;

    const std::string& Name() const { return mName; }
    AssetKind Kind() const { return mKind; }
    // True once the asset was unloaded (single-asset unload, or its bundle unloaded with
    // its assets); an unloaded asset is no longer used by anyone.
    bool IsUnloaded() const { return mUnloaded; }
    void MarkUnloaded() { mUnloaded = true; }

private:
    std::string mName;
    AssetKind mKind;
    bool mUnloaded = false;
};

// A template of scene objects.
class Prefab final : public Asset {
public:
    Prefab(std::string name, TemplateNode root, AssetKind kind = AssetKind::Template)
        : Asset(std::move(name), kind), mRoot(std::move(root)) {}
    const TemplateNode& Root() const { return mRoot; }
    // A new object tree at the world position and rotation, below `parent` or as a scene root.
    GameObject* Instantiate(const Vector3& position = {}, const Quaternion& rotation = {},
                            GameObject* parent = nullptr) const {
        return InstantiateTree(mRoot, parent, position, rotation);
    }

private:
    TemplateNode mRoot;
};

// The pixel layouts of textures made at run time.
enum class TextureFormat { Alpha8 = 1, RGB24 = 3, RGBA32 = 4, ARGB32 = 5 };
int BytesPerPixel(TextureFormat format);

struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 255;
    friend bool operator==(const Color32&, const Color32&) = default;
};

class RenderTexture;

class Texture2D final : public Asset {
public:
    // The engine's default format for new textures.
    static constexpr TextureFormat kDefaultFormat = TextureFormat::RGBA32;

    Texture2D(std::string name, int width, int height, TextureFormat format = kDefaultFormat, bool mipChain = false)
        : Asset(std::move(name), AssetKind::Texture), width(width), height(height), format(format), mipChain(mipChain) {}
    int width;
    int height;
    TextureFormat format;
    bool mipChain;
    // Whether the pixels stay readable by the CPU; cleared by Apply(.., true).
    bool isReadable = true;
    // The CPU copy: width x height pixels of the format, rows from the bottom. Empty for
    // textures loaded from bundles and for those no longer readable.
    std::vector<uint8_t> pixels;
    // Apply calls so far (uploads to the graphics device).
    int uploads = 0;
    // The camera whose render the last ReadPixels copied (headless: only its name).
    std::string readFrom;

    // Sets every pixel from `colors` (width x height entries; a shorter array fills what it
    // covers). Refused (false) when the texture is not readable.
    bool SetPixels32(const std::vector<Color32>& colors);
    // Uploads the pixels; with `makeNoLongerReadable` the CPU copy is dropped.
    void Apply(bool updateMipmaps = true, bool makeNoLongerReadable = false);
    // Copies the active render texture (RenderTexture::Active()) into the pixels; false
    // without one. Headless: the pixels are zeroes of the texture's size and `readFrom`
    // names the camera that rendered the source.
    bool ReadPixels();
    // Textures made at run time are destroyed on their own.
    bool IsDestroyed() const { return mDestroyed; }
    void Destroy();

private:
    bool mDestroyed = false;
};

// The rectangle of the sprite `name` in an atlas texture, (x, y, width, height) in pixels
// from the texture's top left, from the rectangles listed beside the names; none when the
// name or its rectangle is missing.
std::optional<Vector4> FindSpriteRect(const std::vector<std::string>& names, const std::vector<Vector4>& rects,
                                      std::string_view name);

class Atlas final : public Asset {
public:
    Atlas(std::string name, std::vector<std::string> sprites, std::string material)
        : Asset(std::move(name), AssetKind::Atlas), spriteNames(std::move(sprites)), material(std::move(material)) {}
    std::vector<std::string> spriteNames;
    std::string material;
    // The atlas texture's size and each sprite's rectangle, by the position of its name
    // (optional: "width", "height" and "rects" of the entry document).
    int textureWidth = 0;
    int textureHeight = 0;
    std::vector<Vector4> spriteRects;
    std::optional<Vector4> SpriteRect(std::string_view name) const { return FindSpriteRect(spriteNames, spriteRects, name); }
};

class Material final : public Asset {
public:
    Material(std::string name, std::string shader) : Asset(std::move(name), AssetKind::Material), shader(std::move(shader)) {}
    std::string shader;  // the shader's name
    int renderQueue = -1;  // -1: the shader's own queue
    // The queue it draws in: its own, else its shader's (the geometry queue without one).
    int RenderQueue() const;
    // Material instances made for renderers are destroyed on their own.
    bool IsDestroyed() const { return mDestroyed; }
    void Destroy() { mDestroyed = true; }
    // A copy of this material (shader, queue, properties, textures, keywords) under `name`.
    std::shared_ptr<Material> Copy(std::string name) const;

    // Vector and matrix properties by name (zero and identity until set).
    void SetVector(const std::string& name, const Vector4& value) { mVectors[name] = value; }
    Vector4 GetVector(const std::string& name) const;
    void SetMatrix(const std::string& name, const Matrix4x4& value) { mMatrices[name] = value; }
    Matrix4x4 GetMatrix(const std::string& name) const;
    bool HasVector(const std::string& name) const { return mVectors.count(name) != 0; }
    // Float properties by name (zero until set).
    void SetFloat(const std::string& name, float value) { mFloats[name] = value; }
    float GetFloat(const std::string& name) const {
        auto it = mFloats.find(name);
        return it == mFloats.end() ? 0.0f : it->second;
    }
    bool HasFloat(const std::string& name) const { return mFloats.count(name) != 0; }
    // Whether the material names a shader.
    bool HasShader() const { return !shader.empty(); }
    // Whether the material's shader declares the property, or it has been set.
    bool HasProperty(const std::string& name) const;
    bool dontSave = false;  // not saved with the scene
    // Texture slots by property name ("_MainTex"): the texture's name, its offset and its
    // scale ((0, 0) and (1, 1) until set), and the texture itself where code or a template
    // gave one (the slot's name is then the texture's).
    void SetTexture(const std::string& name, const std::string& texture) {
        mTextures[name].texture = texture;
        mTextures[name].object.reset();
    }
    void SetTexture(const std::string& name, std::shared_ptr<Texture2D> texture);
    std::string GetTexture(const std::string& name) const;
    // The texture object of a slot; null when the slot has none or only a name.
    std::shared_ptr<Texture2D> GetTextureObject(const std::string& name) const;
    // The "_MainTex" texture object.
    std::shared_ptr<Texture2D> MainTexture() const { return GetTextureObject("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture2D> texture) { SetTexture("_MainTex", std::move(texture)); }
    // Takes every property, texture slot and keyword of `other` (those it lacks stay); the
    // shader, name and queue stay this material's.
    void CopyPropertiesFromMaterial(const Material& other);
    void SetTextureOffset(const std::string& name, const Vector2& offset) { mTextures[name].offset = offset; }
    Vector2 GetTextureOffset(const std::string& name) const;
    void SetTextureScale(const std::string& name, const Vector2& scale) { mTextures[name].scale = scale; }
    Vector2 GetTextureScale(const std::string& name) const;
    // Shader keywords.
    void EnableKeyword(const std::string& keyword) { mKeywords.insert(keyword); }
    void DisableKeyword(const std::string& keyword) { mKeywords.erase(keyword); }
    bool IsKeywordEnabled(const std::string& keyword) const { return mKeywords.count(keyword) != 0; }

private:
    bool mDestroyed = false;
    std::map<std::string, Vector4> mVectors;
    std::map<std::string, float> mFloats;
    std::map<std::string, Matrix4x4> mMatrices;
    std::set<std::string> mKeywords;
    struct TextureSlot {
        std::string texture;
        std::shared_ptr<Texture2D> object;
        Vector2 offset{0, 0};
        Vector2 scale{1, 1};
    };
    std::map<std::string, TextureSlot> mTextures;
};

class AudioClip final : public Asset {
public:
    AudioClip(std::string name, float length) : Asset(std::move(name), AssetKind::Audio), length(length) {}
    float length;
};

// A text shipped as an asset (a word list, a default configuration file).
class TextAsset final : public Asset {
public:
    TextAsset(std::string name, std::string text) : Asset(std::move(name), AssetKind::Text), text(std::move(text)) {}
    std::string text;
};

class VideoClip final : public Asset {
public:
    VideoClip(std::string name, double length) : Asset(std::move(name), AssetKind::Video), length(length) {}
    double length;  // seconds
};

// Builds an asset of `kind` from its entry document; throws BundleFormatError naming `where`.
std::shared_ptr<Asset> ParseAsset(const std::string& name, AssetKind kind, const nlohmann::json& doc,
                                  const std::string& where);

// One entry of a manifest.
struct ManifestEntry {
    std::string name;
    AssetKind kind = AssetKind::Template;
    std::string entry;
};

// The asset list of "manifest.json": {"format": 1, "assets": [{"name", "kind", "entry"}]}.
// Throws BundleFormatError naming `where`.
std::vector<ManifestEntry> ParseManifest(std::string_view text, const std::string& where);

inline constexpr int kBundleFormat = 1;

} // namespace plaf
