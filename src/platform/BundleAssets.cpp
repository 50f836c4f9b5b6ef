/*
 * Turns the JSON of a bundle into typed assets and implements the property store of Material.
 * ParseManifest() checks the asset list as a whole, and ParseAsset() later builds one asset from
 * its own document, choosing by kind. Both read fields through the small helpers below, which
 * throw BundleFormatError with the `where` prefix, so a message names the bundle and, where known,
 * the asset. A material parsed here has only its name and shader; its properties come later
 * through the setters and copies.
 */
#include "platform/BundleAssets.h"

#include "platform/JsonParse.h"
#include "platform/LegacyAnimation.h"

#include <nlohmann/json.hpp>

#include "platform/Shader.h"

#include <array>
#include <set>

namespace plaf {

namespace {

using nlohmann::json;

// A clip refers to no objects.
class ClipRefs final : public TreeRefs {
public:
    Object* Resolve(const json&) const override { return nullptr; }
    json Encode(const Object*) override { return nullptr; }
};

// Read in both directions, by ParseAssetKind() and AssetKindName(). A new kind needs a row here
// and a case in ParseAsset(). The size must equal the number of rows: a spare slot would be
// zero-valued and map the empty word to Template.
constexpr std::array<std::pair<AssetKind, std::string_view>, 9> kKinds{{
    {AssetKind::Template, "template"},
    {AssetKind::Scene, "scene"},
    {AssetKind::Texture, "texture"},
    {AssetKind::Atlas, "atlas"},
    {AssetKind::Material, "material"},
    {AssetKind::Audio, "audio"},
    {AssetKind::Video, "video"},
    {AssetKind::Text, "text"},
    {AssetKind::Clip, "clip"},
}};

[[noreturn]] void Fail(const std::string& where, const std::string& problem) { throw BundleFormatError(where + ": " + problem); }

// The checks must precede doc[key], because the const operator[] of nlohmann::json is undefined
// for a missing key. The result refers into `doc`, which must outlive it.
const json& Member(const json& doc, const char* key, const std::string& where) {
    if (!doc.is_object() || !doc.contains(key)) Fail(where, std::string("missing \"") + key + "\"");
    return doc[key];
}

int ReadInt(const json& doc, const char* key, const std::string& where) {
    const json& v = Member(doc, key, where);
    // The range is tested in 64 bits before narrowing, so 4294967297 is refused instead of
    // wrapping to 1. The largest accepted value is 1 << 24, 16777216; a number written as 2048.0
    // is refused because it is not an integer.
    if (!v.is_number_integer() || v.get<int64_t>() < 0 || v.get<int64_t>() > 1 << 24)
        Fail(where, std::string("\"") + key + "\" must be a non-negative integer");
    return v.get<int>();
}

std::string ReadString(const json& doc, const char* key, const std::string& where) {
    const json& v = Member(doc, key, where);
    if (!v.is_string()) Fail(where, std::string("\"") + key + "\" must be a string");
    return v.get<std::string>();
}

double ReadLength(const json& doc, const std::string& where) {
    const json& v = Member(doc, "length", where);
    if (!v.is_number() || v.get<double>() < 0) Fail(where, "\"length\" must be a non-negative number");
    return v.get<double>();
}

} // namespace

std::optional<Vector4> FindSpriteRect(const std::vector<std::string>& names, const std::vector<Vector4>& rects,
                                      std::string_view name) {
    // Stops at the shorter list: with three names and two rectangles, the third name gives none. A
    // repeated name takes its first rectangle.
    for (size_t i = 0; i < names.size() && i < rects.size(); ++i)
        if (names[i] == name) return rects[i];
    return std::nullopt;
}

// Asset cannot be copied, so the fields are carried over by hand and a new one must be added here.
// The copy starts neither destroyed nor unloaded, and its slots share the same texture objects.
std::shared_ptr<Material> Material::Copy(std::string name) const {
    auto copy = std::make_shared<Material>(std::move(name), shader);
    copy->renderQueue = renderQueue;
    copy->dontSave = dontSave;
    copy->mVectors = mVectors;
    copy->mFloats = mFloats;
    copy->mMatrices = mMatrices;
    copy->mKeywords = mKeywords;
    copy->mTextures = mTextures;
    return copy;
}

int Material::RenderQueue() const {
    if (renderQueue != -1) return renderQueue;
    const Shader* found = Shader::Find(shader);
    return found ? found->RenderQueue() : Shader::kGeometryQueue;
}

// Values set on the material count even when its shader is not found. A texture slot counts as
// soon as it exists, so setting only an offset or scale is enough.
bool Material::HasProperty(const std::string& name) const {
    if (mVectors.count(name) || mFloats.count(name) || mMatrices.count(name) || mTextures.count(name)) return true;
    const Shader* found = Shader::Find(shader);
    return found && found->HasProperty(name);
}

void Material::SetTexture(const std::string& name, std::shared_ptr<Texture2D> texture) {
    TextureSlot& slot = mTextures[name];
    // The name must be read before the pointer is moved away. A null texture empties the name and
    // object but keeps the slot with its offset and scale.
    slot.texture = texture ? texture->Name() : std::string();
    slot.object = std::move(texture);
}

std::shared_ptr<Texture2D> Material::GetTextureObject(const std::string& name) const {
    auto it = mTextures.find(name);
    return it == mTextures.end() ? nullptr : it->second.object;
}

// Values of `other` win: {a: 1, b: 2} taking {b: 3} becomes {a: 1, b: 3}. A texture slot is
// replaced whole, offset and scale included, while keywords are only added, so none gets disabled.
void Material::CopyPropertiesFromMaterial(const Material& other) {
    for (const auto& [key, value] : other.mVectors) mVectors[key] = value;
    for (const auto& [key, value] : other.mFloats) mFloats[key] = value;
    for (const auto& [key, value] : other.mMatrices) mMatrices[key] = value;
    for (const auto& [key, value] : other.mTextures) mTextures[key] = value;
    mKeywords.insert(other.mKeywords.begin(), other.mKeywords.end());
}

// This and the getters below use find() because operator[] would create the entry, and
// HasProperty() would then report it.
std::string Material::GetTexture(const std::string& name) const {
    auto it = mTextures.find(name);
    return it == mTextures.end() ? std::string() : it->second.texture;
}

Vector2 Material::GetTextureOffset(const std::string& name) const {
    auto it = mTextures.find(name);
    return it == mTextures.end() ? Vector2{0, 0} : it->second.offset;
}

Vector2 Material::GetTextureScale(const std::string& name) const {
    auto it = mTextures.find(name);
    return it == mTextures.end() ? Vector2{1, 1} : it->second.scale;
}

Vector4 Material::GetVector(const std::string& name) const {
    auto it = mVectors.find(name);
    return it == mVectors.end() ? Vector4{} : it->second;
}

Matrix4x4 Material::GetMatrix(const std::string& name) const {
    auto it = mMatrices.find(name);
    return it == mMatrices.end() ? Matrix4x4{} : it->second;
}

bool ParseAssetKind(std::string_view word, AssetKind& kind) {
    for (const auto& [k, w] : kKinds)
        if (w == word) {
            kind = k;
            return true;
        }
    return false;
}

const char* AssetKindName(AssetKind kind) {
    for (const auto& [k, w] : kKinds)
        if (k == kind) return w.data();
    return "?";
}

std::shared_ptr<Asset> ParseAsset(const std::string& name, AssetKind kind, const json& doc, const std::string& where) {
    switch (kind) {
    case AssetKind::Template:
    case AssetKind::Scene:
        // Both kinds become a Prefab and differ only in what Kind() returns.
        return std::make_shared<Prefab>(name, ParseTemplateTree(doc, where), kind);
    case AssetKind::Texture:
        return std::make_shared<Texture2D>(name, ReadInt(doc, "width", where), ReadInt(doc, "height", where));
    case AssetKind::Atlas: {
        const json& sprites = Member(doc, "sprites", where);
        if (!sprites.is_array()) Fail(where, "\"sprites\" must be an array");
        std::vector<std::string> names;
        for (const auto& s : sprites) {
            if (!s.is_string()) Fail(where, "a sprite name must be a string");
            names.push_back(s.get<std::string>());
        }
        std::string material = doc.contains("material") ? ReadString(doc, "material", where) : std::string();
        auto atlas = std::make_shared<Atlas>(name, std::move(names), std::move(material));
        // Without these keys the sizes stay 0. Member() above has already shown that `doc` is an
        // object.
        if (doc.contains("width")) atlas->textureWidth = ReadInt(doc, "width", where);
        if (doc.contains("height")) atlas->textureHeight = ReadInt(doc, "height", where);
        if (doc.contains("rects")) {
            const json& rects = doc.at("rects");
            if (!rects.is_array()) Fail(where, "\"rects\" must be an array");
            // Rectangles pair with names by position, so rects[1] belongs to sprites[1]. The
            // counts are not compared here; SpriteRect() gives none for a name without a
            // rectangle.
            for (const auto& r : rects) {
                if (!r.is_array() || r.size() != 4) Fail(where, "a sprite rectangle must be 4 numbers");
                float v[4];
                for (size_t i = 0; i < 4; ++i) {
                    if (!r[i].is_number()) Fail(where, "a sprite rectangle must be 4 numbers");
                    v[i] = r[i].get<float>();
                }
                atlas->spriteRects.push_back({v[0], v[1], v[2], v[3]});
            }
        }
        return atlas;
    }
    case AssetKind::Material:
        return std::make_shared<Material>(name, ReadString(doc, "shader", where));
    case AssetKind::Audio:
        // Audio lengths are narrowed to float; video lengths stay double.
        return std::make_shared<AudioClip>(name, static_cast<float>(ReadLength(doc, where)));
    case AssetKind::Video:
        return std::make_shared<VideoClip>(name, ReadLength(doc, where));
    case AssetKind::Text:
        return std::make_shared<TextAsset>(name, ReadString(doc, "text", where));
    case AssetKind::Clip: {
        AnimationClip clip;
        try {
            clip = fieldcodec::Codec<AnimationClip>::Read(doc, ClipRefs{});
        } catch (const std::exception& e) {
            // Rethrown through Fail() so that a bad clip gives the same exception type and prefix
            // as other bad entries.
            Fail(where, e.what());
        }
        // The manifest's name replaces any name the clip got from the document.
        clip.name = name;
        return std::make_shared<AnimationClipAsset>(name, std::move(clip));
    }
    }
    // Reached only for a value outside the enum, since each listed kind returns or throws above.
    // Fail() is noreturn, so no return follows.
    Fail(where, "unknown asset kind");
}

// One bad item rejects the whole manifest. Whether an entry exists in the zip is not checked here;
// that shows when LoadAsset() reads it.
std::vector<ManifestEntry> ParseManifest(std::string_view text, const std::string& where) {
    json doc = plaf::ParseJson(text);
    if (doc.is_discarded()) Fail(where, "manifest.json is not valid JSON");
    if (!doc.is_object()) Fail(where, "manifest.json must be an object");
    const json& format = Member(doc, "format", where);
    // Tested before the assets, so a manifest with format 2 fails on its format and its list is
    // not read.
    if (!format.is_number_integer() || format.get<int64_t>() != kBundleFormat)
        Fail(where, "unsupported manifest format " + format.dump());
    const json& assets = Member(doc, "assets", where);
    if (!assets.is_array()) Fail(where, "\"assets\" must be an array");
    std::vector<ManifestEntry> out;
    std::set<std::string> seen;
    for (const auto& a : assets) {
        ManifestEntry e;
        // The name is read first so that later messages about this item can give it.
        e.name = ReadString(a, "name", where);
        std::string kind = ReadString(a, "kind", where + ": asset '" + e.name + "'");
        if (!ParseAssetKind(kind, e.kind)) Fail(where, "asset '" + e.name + "': unknown kind '" + kind + "'");
        e.entry = ReadString(a, "entry", where + ": asset '" + e.name + "'");
        // Bundle lookups stop at the first match, so a second asset of the same name could not be
        // reached. The set only detects repeats; `out` keeps the manifest order.
        if (!seen.insert(e.name).second) Fail(where, "asset '" + e.name + "' is listed twice");
        out.push_back(std::move(e));
    }
    return out;
}

} // namespace plaf
