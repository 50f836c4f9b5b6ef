// The markers drawn on a map picture, each the component on the root of its own small window
// template: a plain point (icon and name), a teleport point, a siege-war building, and the
// NPC icon whose click walks the hero to that NPC.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Component.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"

namespace plaf {
class GameObject;
class Label;
class Sprite;
}

class MapPoint : public plaf::Component {
public:
    // The template's first three children.
    plaf::Ref<plaf::Sprite> pointIcon;
    plaf::Ref<plaf::Label> nameLbl;
    plaf::Ref<plaf::Sprite> nameBg;

    void HideName();
    // An empty name hides label and background; otherwise both show, the label takes the
    // text and the background is sized to (label width + 20, 40).
    void SetName(const std::string& nameStr);
};

class MapTeleportPoint : public plaf::Component {
public:
    plaf::Ref<plaf::Label> nameLbl;
    plaf::Ref<plaf::Sprite> nameBg;  // also the point's icon

    // An empty name hides label and background; otherwise the background is 56 x 56 at the
    // point and the label stands right of it.
    void SetInfo(const std::string& nameStr);
};

class MapSiegeWarPoint : public plaf::Component {
public:
    plaf::Ref<plaf::Sprite> pointIcon;
    uint32_t entityID = 0;
    float pointX = 0, pointY = 0, pointZ = 0;  // kept for the template; nothing writes them
};

class CreatureIcon : public plaf::Component, public plaf::UiClickHandler {
public:
    plaf::Ref<plaf::Label> mLlblLevel;
    plaf::Ref<plaf::Label> mRlblLevel;
    uint32_t mMoveId = 0;

    void SetData(uint32_t id, uint32_t level, bool showLeft);
    // Walks the hero to the NPC of mMoveId.
    void OnClick() override;
};

// The label's laid-out width in whole UI units.
int LabelWidth(const plaf::Label& label);
