// What the two camp NPC windows share: the NPC they were opened for, their join and leave
// buttons by the hero's camp, the NPC's name and function text, the camp requests and the
// ranking button.
#pragma once

#include <cstdint>

#include "app/ObjGUID.h"
#include "platform/ObjectRef.h"
#include "ui/FormParamter.h"
#include "world/UnitEnums.h"

namespace plaf {
class GameObject;
class Label;
}
class Creature;
class npc_function;

namespace camp {

inline constexpr uint32_t kDoprianNpc = 1046, kBarnettNpc = 1014;

// The NPC id and function row of the window's arguments (mArg0, mArg1).
struct NpcArgs {
    ObjGUID npcGuid;
    const npc_function* npcFunc = nullptr;
    void Read(const CodeShare::FormParamterPtr& p);
};

// The hero's camp (its 32-bit property 5).
CharCampType HeroCamp();
// The NPC's creature while it is in the scene.
const Creature* NpcCreature(ObjGUID npc);
// The NPC's prototype id, 0 without a creature or prototype.
uint32_t NpcTypeId(const Creature& creature);

// The window's controls that SetNPCData fills.
struct NpcControls {
    const plaf::Ref<plaf::Label>& npcName;
    const plaf::Ref<plaf::Label>& contentLbl;
    const plaf::Ref<plaf::GameObject>& joinBtn;
    const plaf::Ref<plaf::GameObject>& exitBtn;
};
// The buttons by the NPC's camp and the hero's, the NPC's name and the function's text;
// nothing when both buttons are absent or the NPC has left the scene.
void SetNPCData(const NpcControls& controls, const NpcArgs& args, uint32_t doprianId, uint32_t barnettId);

// 434 and 435; a result of 0 prompts (12115 joined, 12117 left) and raises FAMILY_REFRESH.
void SendJoin(ObjGUID npc);
void SendQuit(ObjGUID npc);
// "FamilyRankForm" while the hero has a camp, else prompt 12717.
void OpenRankForm();
// A floating prompt of a UI text.
void Prompt(uint32_t text);

} // namespace camp
