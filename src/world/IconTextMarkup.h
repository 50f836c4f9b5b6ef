// The rich-text mark-up of the text-mesh head plates ("<#RRGGBBAA>" ... "</color>", sprite
// tags of the plate atlas) and the text meshes they are written into.
#pragma once

#include <string>

#include "platform/Math.h"
#include "platform/ui/UiTypes.h"

namespace plaf {
class GameObject;
class TextMeshText;
} // namespace plaf

namespace IconTextMarkup {

inline constexpr const char* kAtlas = "yurk_UnitHeadIcon";

// Each channel clamped to 0..1, times 255, rounded to nearest, two upper-case hex digits.
std::string ColorToHex(const plaf::UiColor& color);
void AppendColorPre(std::string& builder, const plaf::UiColor& color);
void AppendColorSuf(std::string& builder);
// <sprite="yurk_UnitHeadIcon" name="...">
void AppendSpriteTag(std::string& builder, const std::string& spriteName);
std::string SpriteTag(const std::string& spriteName);
// <sprite="yurk_UnitHeadIcon" index=N>
std::string SpriteIndexTag(int index);
void ClearStringBuilder(std::string& builder);

// A text mesh on a new child object: local position, font size, pivot (0.5, 0), bottom-centre
// alignment, sized to its text, with a material of its own.
plaf::TextMeshText* MakeMesh(plaf::GameObject* parent, const std::string& name, const plaf::Vector3& position,
                             float fontSize = 24);
// The outline keyword "OUTLINE_ON", "_OutlineColor" and "_OutlineWidth" on the mesh's material.
void SetOutline(plaf::TextMeshText& mesh, const plaf::UiColor& color, float width);

} // namespace IconTextMarkup
