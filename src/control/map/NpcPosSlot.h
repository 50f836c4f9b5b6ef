// The cell of the full map's NPC list: the entry's minimap name underlined and its minimap
// icon (its record is an NPCData). Either widget may be absent from a template.
#pragma once

#include "platform/ObjectRef.h"
#include "ui/UIItemSlot.h"

namespace plaf {
class Label;
class Sprite;
}

class npcPosSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Label> m_name;
    plaf::Ref<plaf::Sprite> m_icon;

    void OnReset() override;
};
