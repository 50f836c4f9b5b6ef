/*
 * Edits the mesh arrays that a text component has already built, then hands the changed channel
 * back with UpdateVertexData. Both effects therefore need laid-out characters first. They rely on
 * four vertices per character in the order bottom left, top left, top right, bottom right.
 */
#include "ui/text/TextMeshEffects.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Log.h"

namespace CodeShare {

namespace {
// Exact zero is the mark for a corner that has not been learned.
bool IsZero(const plaf::Vector3& v) { return v.x == 0 && v.y == 0 && v.z == 0; }
plaf::Vector3 Lerp(const plaf::Vector3& a, const plaf::Vector3& b, float t) { return a + (b - a) * t; }
} // namespace

plaf::TextMeshText* TextOf(plaf::Component& owner, plaf::Ref<plaf::TextMeshText>& field) {
    // The found component is kept in the field, so the lookup is repeated only while the field is
    // empty.
    if (!field) field = plaf::Ref<plaf::TextMeshText>(owner.GetGameObject()->GetComponent<plaf::TextMeshText>());
    return field.Get();
}

// --- gradient ---

void TextMeshGradientController::SetCharacterGradient() {
    // A call on an inactive object is dropped, not queued, so it must be made again after
    // activation.
    if (GetGameObject()->ActiveInHierarchy()) StartTask("DoChangeGradient", DoChangeGradient());
}

plaf::Task TextMeshGradientController::DoChangeGradient() {
    // Text, range and colours are read after this wait, so changes made until then still count.
    co_await plaf::WaitForFixedFrame{};
    plaf::TextMeshText* text = TextOf(*this, tmpText);
    int count = text ? text->characterCount() : 0;
    if (count == 0) {
        plaf::Log::Info("no text !");
        co_await plaf::NextFrame{};
    }
    // The end is exclusive: with 8 characters, EndIndex 5 colours up to index 4, while -1, 0 or 8
    // run to the last character.
    int end = EndIndex > 0 && EndIndex < count ? EndIndex : count;
    plaf::UiColor32 top = plaf::UiColor32::From(TopColor), bottom = plaf::UiColor32::From(BottomColor);
    for (int i = std::max(StartIndex, 0); text && i < end; ++i) {
        const auto& info = text->characterInfo[static_cast<size_t>(i)];
        // Characters of one text may lie in different meshes, so the mesh is chosen per character;
        // invisible ones are passed over.
        if (!info.isVisible || info.materialReferenceIndex < 0 ||
            static_cast<size_t>(info.materialReferenceIndex) >= text->meshInfo.size())
            continue;
        auto& colors = text->meshInfo[static_cast<size_t>(info.materialReferenceIndex)].colors32;
        size_t v = static_cast<size_t>(info.vertexIndex);
        if (info.vertexIndex < 0 || v + 3 >= colors.size()) continue;
        // Colouring the lower pair and the upper pair differently makes the renderer blend
        // vertically between them.
        colors[v] = bottom;
        colors[v + 1] = top;
        colors[v + 2] = top;
        colors[v + 3] = bottom;
    }
    if (text) text->UpdateVertexData(plaf::TextMeshText::Colors32);
}

// --- bar width ---

void SpriteWidthController::SetRatio(float hpPercent) {
    ratio = hpPercent;
    SetCharacterWidth();
}

void SpriteWidthController::SetCharacterWidth() {
    plaf::TextMeshText* text = TextOf(*this, tmpText);
    if (!text || text->characterCount() == 0) {
        plaf::Log::Info("no text !");
        return;
    }
    plaf::TextMeshText::MeshInfo* mesh = nullptr;
    if (CharacterIndex >= 0 && CharacterIndex < text->characterCount()) {
        int material = text->characterInfo[static_cast<size_t>(CharacterIndex)].materialReferenceIndex;
        if (material >= 0 && static_cast<size_t>(material) < text->meshInfo.size())
            mesh = &text->meshInfo[static_cast<size_t>(material)];
    }
    // The defaults give (2 - 1) * 4 = 4, so the bar is the quad at vertices 4 to 7. CharacterIndex
    // itself only selects the mesh.
    int a = (CharacterIndex - CharCount) * 4;
    // The negative test must precede the casts, which would turn a negative offset into a huge
    // one.
    if (!mesh || a < 0 || static_cast<size_t>(a) + 3 >= mesh->vertices.size() ||
        static_cast<size_t>(a) + 3 >= mesh->uvs.size()) {
        plaf::Log::Warning("character error");
        return;
    }
    size_t i = static_cast<size_t>(a);
    auto& uvs = mesh->uvs;
    float u0 = uvs[i + 1].x;
    // Learned once, before the first overwrite. With a left edge at 0.2 and a full right edge at
    // 0.6, ratio 0.5 puts the edge at 0.4.
    if (MaxU < 0) MaxU = uvs[i + 2].x;
    float u = u0 + ratio * (MaxU - u0);
    uvs[i + 2].x = u;  // each right-hand vertex keeps its own v
    uvs[i + 3].x = u;
    text->UpdateVertexData(plaf::TextMeshText::UVs);

    auto& vertices = mesh->vertices;
    // Must be saved before the vertices are moved; otherwise the next call would take the
    // shortened bar for the full one.
    if (IsZero(MaxTopRight)) MaxTopRight = vertices[i + 2];
    if (IsZero(MaxBottomRight)) MaxBottomRight = vertices[i + 3];
    float t = std::clamp(ratio, 0.0f, 1.0f);
    // Each right corner slides along its own edge from the matching left corner: ratio 0 closes
    // the bar, 1 restores it.
    vertices[i + 2] = Lerp(vertices[i + 1], MaxTopRight, t);
    vertices[i + 3] = Lerp(vertices[i], MaxBottomRight, t);
    text->UpdateVertexData(plaf::TextMeshText::Vertices);
}

} // namespace CodeShare
