// The assets that asset bundles and the built-in archive hold. An entry of a bundle is a
// JSON document whose content depends on its kind:
//   template, scene: an object tree (BundleTree.h);
//   texture: {"width", "height"};  atlas: {"sprites": [names], "material": name};
//   material: {"shader": name};     audio: {"length": seconds}.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/BundleTree.h"

namespace plaf {

enum class AssetKind { Template, Scene, Texture, Atlas, Material, Audio };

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

class Texture2D final : public Asset {
public:
    Texture2D(std::string name, int width, int height) : Asset(std::move(name), AssetKind::Texture), width(width), height(height) {}
    int width;
    int height;
};

class Atlas final : public Asset {
public:
    Atlas(std::string name, std::vector<std::string> sprites, std::string material)
        : Asset(std::move(name), AssetKind::Atlas), spriteNames(std::move(sprites)), material(std::move(material)) {}
    std::vector<std::string> spriteNames;
    std::string material;
};

class Material final : public Asset {
public:
    Material(std::string name, std::string shader) : Asset(std::move(name), AssetKind::Material), shader(std::move(shader)) {}
    std::string shader;
    int renderQueue = -1;  // -1: the shader's own queue
    // Material instances made for renderers are destroyed on their own.
    bool IsDestroyed() const { return mDestroyed; }
    void Destroy() { mDestroyed = true; }

private:
    bool mDestroyed = false;
};

class AudioClip final : public Asset {
public:
    AudioClip(std::string name, float length) : Asset(std::move(name), AssetKind::Audio), length(length) {}
    float length;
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
