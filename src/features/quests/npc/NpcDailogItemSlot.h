// One service of an NPC in the older NPC option list: its record and the cell that draws it
// by the service's flag.
#pragma once

#include <memory>

#include "app/ObjGUID.h"
#include "features/quests/npc/NpcPrototype.h"
#include "platform/ObjectRef.h"
#include "ui/UIItemData.h"
#include "ui/UIItemSlot.h"

namespace plaf {
class GameObject;
class Label;
class Sprite;
}

class UINpcDailogItemData : public CodeShare::UIItemData {
public:
    NpcPrototype::NPCFlags flags = NpcPrototype::UNIT_NPC_FLAG_NONE;
    CodeShare::UIQuestItemData questItemData;
    uint32_t MarryBtn = 0;
    ObjGUID npcId;
    std::shared_ptr<NpcPrototype> npcPro;
};

class NpcDailogItemSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Label> m_lblName;
    plaf::Ref<plaf::Sprite> m_sprStatus;
    std::shared_ptr<UINpcDailogItemData> m_npcDailogItemData;
    plaf::Ref<plaf::GameObject> m_questIconObject;

    void OnReset() override;
};
