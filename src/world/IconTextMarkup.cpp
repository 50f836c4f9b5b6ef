/*
 * Builds rich-text tags as plain strings and creates the text meshes that display them. The append
 * functions add to a string the caller owns, and a colour prefix stays in force until its suffix
 * is appended. MakeMesh gives each mesh its own material, which SetOutline then changes.
 */
#include "world/IconTextMarkup.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/BundleAssets.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/ui/TextMesh.h"

namespace IconTextMarkup {

std::string ColorToHex(const plaf::UiColor& color) {
    std::string out;
    for (float channel : {color.r, color.g, color.b, color.a}) {
        // Clamping first keeps the value within two hex digits, which with the terminator fill the
        // buffer exactly. A channel of 0.5 gives 127.5, rounded to 128, hence "80".
        const float scaled = std::clamp(channel, 0.0f, 1.0f) * 255.0f;
        char digits[3];
        std::snprintf(digits, sizeof digits, "%02X", static_cast<unsigned>(std::lround(scaled)));
        out += digits;
    }
    return out;
}

void AppendColorPre(std::string& builder, const plaf::UiColor& color) { builder += "<#" + ColorToHex(color) + ">"; }

void AppendColorSuf(std::string& builder) { builder += "</color>"; }

std::string SpriteTag(const std::string& spriteName) {
    return std::string("<sprite=\"") + kAtlas + "\" name=\"" + spriteName + "\">";
}

void AppendSpriteTag(std::string& builder, const std::string& spriteName) { builder += SpriteTag(spriteName); }

std::string SpriteIndexTag(int index) { return std::string("<sprite=\"") + kAtlas + "\" index=" + std::to_string(index) + ">"; }

void ClearStringBuilder(std::string& builder) {
    // Clearing alone usually keeps the capacity; the second call asks for that memory back.
    builder.clear();
    builder.shrink_to_fit();
}

plaf::TextMeshText* MakeMesh(plaf::GameObject* parent, const std::string& name, const plaf::Vector3& position, float fontSize) {
    plaf::GameObject* go = plaf::GameObject::Create(name, parent);
    go->GetTransform().SetLocalPosition(position);
    auto* mesh = go->AddComponent<plaf::TextMeshText>();
    mesh->fontSize = fontSize;
    mesh->sizeToText = true;
    // The origin is the bottom centre of the text.
    mesh->pivot = {0.5f, 0};
    mesh->alignment = plaf::TextAlignment::Bottom;
    // With a shared material, outlining one mesh would change the others too.
    mesh->material = std::make_shared<plaf::Material>(name, "TextMesh");
    return mesh;
}

void SetOutline(plaf::TextMeshText& mesh, const plaf::UiColor& color, float width) {
    // A mesh without a material is left unchanged.
    if (!mesh.material) return;
    mesh.material->EnableKeyword("OUTLINE_ON");
    mesh.material->SetVector("_OutlineColor", plaf::Vector4{color.r, color.g, color.b, color.a});
    mesh.material->SetFloat("_OutlineWidth", width);
}

} // namespace IconTextMarkup
