// Textures and meshes made at run time: plain-colour textures (RGB24, the colour array
// cached per pixel count), atlases packed from several textures, and combined meshes
// cached by a key built from their inputs. One instance, from CreateInstance (at the start
// of the game) to DestoryInstance.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/BundleAssets.h"
#include "platform/Math.h"
#include "platform/Mesh.h"

class CustomTexture2DMgr {
public:
    using TexturePtr = std::shared_ptr<plaf::Texture2D>;

    static void CreateInstance();
    // The manager, or null before CreateInstance and after DestoryInstance.
    static CustomTexture2DMgr* Instance();
    static void DestoryInstance();

    void Init() {}
    // Destroys every texture and mesh the maps hold and empties them; the colour arrays stay.
    void FreeAllTexture2D();

    // A new nWidth x nHeight RGB24 texture without mip maps, every pixel of the colour,
    // uploaded; the caller owns it.
    TexturePtr GetTextureByColor(int nWidth, int nHeight, uint8_t color_r, uint8_t color_g, uint8_t color_b, uint8_t color_a);
    // A new nWidth x nHeight texture with `target` packed into it, `padding` pixels apart,
    // no longer readable; `rect` gets each input's place as fractions of the atlas.
    TexturePtr GetTextureByMultiTexture(int nWidth, int nHeight, const std::vector<TexturePtr>& target, int padding);
    TexturePtr GetTextureByMultiTexture(int nWidth, int nHeight, const std::vector<TexturePtr>& target, int padding,
                                        std::vector<plaf::Rect>& rect);
    // The mesh combined from the instances with the two flags, made once per key; the
    // manager owns it.
    std::shared_ptr<plaf::Mesh> GetMeshByCombine(const std::vector<plaf::CombineInstance>& combineArr, bool mergeSubMeshes,
                                                 bool useMatrices);

    // The key of the arguments: each array element's hash (an instance: the object id of
    // its mesh; 0 without one) and each other argument's (a flag: 1 or 0), each followed by ",".
    template <class... Args> static std::string GetArgumentsHashStr(const Args&... args) {
        std::string key;
        (AppendHash(key, args), ...);
        return key;
    }

    // Destroys the texture `sourceTexture2D` holds, if any, and stores `target` in it.
    static void ChangedTexture2D(TexturePtr& sourceTexture2D, TexturePtr target);
    // Destroys every texture of the list and empties it.
    static void ClearTexture2DList(std::vector<TexturePtr>& list);

    // The cached colour array of a pixel count, or null (tests).
    const std::vector<plaf::Color32>* ColorArray(int pixelCount) const;
    size_t ColorArrayCount() const { return mColorArraw.size(); }
    size_t MeshCount() const { return m_customMesh_combine.size(); }

private:
    struct PackedTexture {
        TexturePtr texture;
        std::vector<plaf::Rect> rects;
    };

    static void AppendHash(std::string& key, bool flag) { key += flag ? "1," : "0,"; }
    static void AppendHash(std::string& key, int32_t value) { key += std::to_string(value) + ","; }
    static void AppendHash(std::string& key, const plaf::CombineInstance& instance) {
        key += std::to_string(instance.mesh ? static_cast<int32_t>(instance.mesh->Id()) : 0) + ",";
    }
    template <class T> static void AppendHash(std::string& key, const std::vector<T>& array) {
        for (const T& element : array) AppendHash(key, element);
    }

    std::map<std::string, std::shared_ptr<plaf::Mesh>> m_customMesh_combine;
    std::map<int, std::vector<plaf::Color32>> mColorArraw;
    std::map<std::string, TexturePtr> m_customTexture2D_color;
    std::map<std::string, PackedTexture> m_customTexture2D_multi;
};
