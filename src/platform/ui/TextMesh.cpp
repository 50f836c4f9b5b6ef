/*
 * Builds simple text geometry from character positions alone, without font metrics. Setting a text
 * discards the previous characters and mesh and fills a single new one; asking for an upload
 * afterwards only raises counters, so a caller can tell which kinds of data were sent.
 */
#include "platform/ui/TextMesh.h"

#include "platform/GameObject.h"
#include "platform/Transform.h"

namespace plaf {

void TextMeshText::SetText(const std::string& text) {
    mText = text;
    characterInfo.clear();
    meshInfo.assign(1, MeshInfo{});
    MeshInfo& mesh = meshInfo[0];
    float w = fontSize / 2, h = fontSize;
    int index = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if ((c & 0xC0) == 0x80) continue;  // inside a UTF-8 sequence: one character
        CharacterInfo info;
        info.isVisible = c != ' ';
        // Read before the corners are appended, so it names the character's first vertex: 0, 4, 8
        // and so on. Spaces get a quad too, which keeps this step constant.
        info.vertexIndex = static_cast<int>(mesh.vertices.size());
        characterInfo.push_back(info);
        // Counts characters, not bytes: at font size 20 the third character starts at x 20, even
        // after multi-byte ones.
        float x = index++ * w;
        mesh.vertices.insert(mesh.vertices.end(), {{x, 0, 0}, {x, h, 0}, {x + w, h, 0}, {x + w, 0, 0}});
        mesh.uvs.insert(mesh.uvs.end(), {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
        mesh.colors32.insert(mesh.colors32.end(), 4, UiColor32{});
    }
}

void TextMeshText::UpdateVertexData(int flags) {
    // The flags are independent bits, so 5 counts one colour and one vertex upload.
    if (flags & Colors32) ++mColorUploads;
    if (flags & UVs) ++mUVUploads;
    if (flags & Vertices) ++mVertexUploads;
}

std::string TextMeshText::DumpTag() const {
    std::string text;
    // Line breaks are escaped so that the tag stays on one line of the dump.
    for (char c : mText) text += c == '\r' ? std::string("\\r") : c == '\n' ? std::string("\\n") : std::string(1, c);
    const Vector3& p = GetTransform().LocalPosition();
    const Vector3& scale = GetTransform().LocalScale();
    std::string tag = "[TextMesh " + FormatUiNumber(fontSize) + " (" + FormatUiNumber(p.x) + ", " + FormatUiNumber(p.y) + ", " +
                      FormatUiNumber(p.z) + ") \"" + text + "\"";
    if (scale.x == 0 && scale.y == 0 && scale.z == 0) tag += " hidden";
    return tag + "]";
}

} // namespace plaf
