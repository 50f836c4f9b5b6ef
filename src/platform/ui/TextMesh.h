// The text-mesh renderer's text (head plates): per character its visibility, material and
// first vertex; per material the mesh's vertices, UVs and 8-bit colours; and the uploads of
// changed vertex data, counted. A character's quad is its four vertices from its first:
// +0 bottom left, +1 top left, +2 top right, +3 bottom right. The window dump shows it as
// [TextMesh <font size> (<local position>) "<text>"] (a carriage return as \r), with
// " hidden" while its object's scale is 0; inactive meshes are not listed.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ui/UiTypes.h"
#include "platform/ui/Widget.h"

namespace plaf {

class Material;

enum class TextAlignment { Unset = 0, Bottom = 1, BottomLeft = 2 };

class TextMeshText : public Component, public UiDumpable {
public:
    struct CharacterInfo {
        bool isVisible = true;
        int materialReferenceIndex = 0;
        int vertexIndex = 0;
    };
    struct MeshInfo {
        std::vector<Vector3> vertices;
        std::vector<Vector2> uvs;
        std::vector<UiColor32> colors32;
    };
    enum VertexData { Colors32 = 1, UVs = 2, Vertices = 4 };

    float fontSize = 20;
    // The layout box: sized to the text, or the given container size.
    bool sizeToText = false;
    Vector2 containerSize{};
    Vector2 pivot{0.5f, 0.5f};
    TextAlignment alignment = TextAlignment::Unset;  // Bottom: bottom centre
    std::shared_ptr<Material> material;  // keywords, colours and floats; the renderer's own instance
    std::vector<CharacterInfo> characterInfo;
    std::vector<MeshInfo> meshInfo;  // by material

    int characterCount() const { return static_cast<int>(characterInfo.size()); }
    const std::string& Text() const { return mText; }
    // Lays the text out in material 0: one quad per character, fontSize / 2 wide and
    // fontSize high, left to right from x 0, UVs 0 to 1, white; spaces are not visible.
    void SetText(const std::string& text);
    // Uploads the vertex data of the given kinds (flags of VertexData).
    void UpdateVertexData(int flags);
    int ColorUploads() const { return mColorUploads; }
    int UVUploads() const { return mUVUploads; }
    int VertexUploads() const { return mVertexUploads; }
    std::string DumpTag() const override;

private:
    std::string mText;
    int mColorUploads = 0;
    int mUVUploads = 0;
    int mVertexUploads = 0;
};

} // namespace plaf
