#include "resources/web/CustomTexture2DMgr.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/TexturePacker.h"

namespace {
std::unique_ptr<CustomTexture2DMgr>& Slot() {
    static std::unique_ptr<CustomTexture2DMgr> m_instance;
    return m_instance;
}
} // namespace

void CustomTexture2DMgr::CreateInstance() {
    if (Slot()) return;
    Slot() = std::make_unique<CustomTexture2DMgr>();
    Slot()->Init();
}

CustomTexture2DMgr* CustomTexture2DMgr::Instance() { return Slot().get(); }

void CustomTexture2DMgr::DestoryInstance() {
    if (!Slot()) return;
    Slot()->FreeAllTexture2D();
    Slot().reset();
}

void CustomTexture2DMgr::FreeAllTexture2D() {
    for (auto& [key, texture] : m_customTexture2D_color)
        if (texture) texture->Destroy();
    for (auto& [key, packed] : m_customTexture2D_multi)
        if (packed.texture) packed.texture->Destroy();
    for (auto& [key, mesh] : m_customMesh_combine)
        if (mesh) mesh->Destroy();
    m_customTexture2D_color.clear();
    m_customTexture2D_multi.clear();
    m_customMesh_combine.clear();
}

CustomTexture2DMgr::TexturePtr CustomTexture2DMgr::GetTextureByColor(int nWidth, int nHeight, uint8_t color_r, uint8_t color_g,
                                                                     uint8_t color_b, uint8_t color_a) {
    nWidth = std::max(0, nWidth);
    nHeight = std::max(0, nHeight);
    const int count = nWidth * nHeight;
    std::vector<plaf::Color32>& colors = mColorArraw[count];
    colors.resize(static_cast<size_t>(count));
    std::fill(colors.begin(), colors.end(), plaf::Color32{color_r, color_g, color_b, color_a});
    auto texture = std::make_shared<plaf::Texture2D>("ColorTexture", nWidth, nHeight, plaf::TextureFormat::RGB24, false);
    texture->SetPixels32(colors);
    texture->Apply();
    return texture;
}

CustomTexture2DMgr::TexturePtr CustomTexture2DMgr::GetTextureByMultiTexture(int nWidth, int nHeight,
                                                                            const std::vector<TexturePtr>& target,
                                                                            int padding) {
    std::vector<plaf::Rect> rect;
    return GetTextureByMultiTexture(nWidth, nHeight, target, padding, rect);
}

CustomTexture2DMgr::TexturePtr CustomTexture2DMgr::GetTextureByMultiTexture(int nWidth, int nHeight,
                                                                            const std::vector<TexturePtr>& target, int padding,
                                                                            std::vector<plaf::Rect>& rect) {
    auto atlas = std::make_shared<plaf::Texture2D>("MultiTexture", nWidth, nHeight);
    rect = plaf::PackTextures(*atlas, target, padding, std::max(nWidth, nHeight), true);
    if (rect.size() != target.size() && !target.empty())
        plaf::Log::Error("GetTextureByMultiTexture: " + std::to_string(target.size()) + " textures do not fit " +
                         std::to_string(nWidth) + "x" + std::to_string(nHeight));
    return atlas;
}

std::shared_ptr<plaf::Mesh> CustomTexture2DMgr::GetMeshByCombine(const std::vector<plaf::CombineInstance>& combineArr,
                                                                 bool mergeSubMeshes, bool useMatrices) {
    const std::string key = GetArgumentsHashStr(combineArr, mergeSubMeshes, useMatrices);
    auto it = m_customMesh_combine.find(key);
    if (it != m_customMesh_combine.end()) return it->second;
    auto mesh = std::make_shared<plaf::Mesh>("CombineMesh");
    mesh->CombineMeshes(combineArr, mergeSubMeshes, useMatrices);
    m_customMesh_combine[key] = mesh;
    return mesh;
}

void CustomTexture2DMgr::ChangedTexture2D(TexturePtr& sourceTexture2D, TexturePtr target) {
    if (sourceTexture2D && sourceTexture2D != target) sourceTexture2D->Destroy();
    sourceTexture2D = std::move(target);
}

void CustomTexture2DMgr::ClearTexture2DList(std::vector<TexturePtr>& list) {
    for (auto& texture : list)
        if (texture) texture->Destroy();
    list.clear();
}

const std::vector<plaf::Color32>* CustomTexture2DMgr::ColorArray(int pixelCount) const {
    auto it = mColorArraw.find(pixelCount);
    return it == mColorArraw.end() ? nullptr : &it->second;
}
