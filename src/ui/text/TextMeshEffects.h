// Per-character effects on text drawn by the text-mesh renderer (head plates): a vertical
// two-colour gradient over a range of characters, and a sprite character (a bar) whose
// right edge moves to show a ratio.
#pragma once

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ObjectRef.h"
#include "platform/Task.h"
#include "platform/ui/TextMesh.h"
#include "platform/ui/UiTypes.h"

namespace CodeShare {

class TextMeshGradientController : public plaf::Component {
public:
    int StartIndex = 0;
    int EndIndex = -1;  // -1: to the end
    plaf::UiColor TopColor{};
    plaf::UiColor BottomColor{};
    plaf::Ref<plaf::TextMeshText> tmpText;  // the text on the same object
    bool Dirty = false;

    // Starts the gradient task when the object is active.
    void SetCharacterGradient();

private:
    plaf::Task DoChangeGradient();
};

class SpriteWidthController : public plaf::Component {
public:
    int CharacterIndex = 2;  // the character whose mesh holds the bar
    int CharCount = 1;
    plaf::Ref<plaf::TextMeshText> tmpText;
    float ratio = 1;
    // The full width, learned from the first drawing (the bar must be drawn full first).
    float MaxU = -1;
    plaf::Vector3 MaxTopRight{};
    plaf::Vector3 MaxBottomRight{};

    void SetRatio(float hpPercent);
    void SetCharacterWidth();
};

// The text of a controller: its field, else the text-mesh text on its object.
plaf::TextMeshText* TextOf(plaf::Component& owner, plaf::Ref<plaf::TextMeshText>& field);

} // namespace CodeShare
