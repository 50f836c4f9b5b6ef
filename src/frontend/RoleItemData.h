// A character model standing in the login scene: its slot and place numbers, where it walks
// to and faces, its animation, sprite model and model assembly, career and gender, two part
// colours, and whether its parts have loaded and whether it is selected.
#pragma once

#include <cstdint>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ObjectRef.h"

class SpriteRendererComponentBase;
class UiAnimationComponent;
class UiFashionComponet;

class RoleItemData : public plaf::Component {
public:
    int32_t slotIndex = 0;
    int32_t posIndex = 0;
    plaf::Vector3 targetPos;
    plaf::Vector3 targetDir;
    plaf::Ref<UiAnimationComponent> animation;
    plaf::Ref<SpriteRendererComponentBase> spriteRenderer;
    uint32_t career = 0;
    uint32_t gender = 0;
    bool isLoaded = false;
    plaf::Ref<UiFashionComponet> fashion;
    uint32_t color1 = 0;
    uint32_t color2 = 0;
    bool isSelected = false;

    // The assembly's "all parts loaded": loaded, and the spring bones of the object reset.
    void FashionComplete();
};
