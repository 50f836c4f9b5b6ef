/*
 * Serves the camp NPC windows with the parts they have in common. A window reads its NPC and
 * function row into NpcArgs, and SetNPCData resolves that guid to a creature and fills the
 * controls from the NPC's camp and the hero's. Join and quit requests carry a callback that
 * prompts and posts FAMILY_REFRESH; the windows answer that event by calling SetNPCData again,
 * which is how the buttons follow a change of camp.
 */
#include "features/guild/camp/CampActions.h"

#include <any>

#include "app/AppGame.h"
#include "app/MPEventManager.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/rows/CreatureRows.h"
#include "data/rows/NpcFunctionRows.h"
#include "hud/PromptBoxMgr.h"
#include "net/GameSession.h"
#include "platform/GameObject.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/UIMainLayer.h"
#include "world/Creature.h"
#include "world/CreatureController.h"
#include "world/Hero.h"

namespace camp {

namespace {
constexpr uint32_t kJoinedText = 12115, kLeftText = 12117, kNoCampText = 12717;
constexpr const char* kRankForm = "FamilyRankForm";

void Refresh(uint32_t text) {
    Prompt(text);
    if (MPEventManager* bus = MPEventManager::Instance()) bus->AddNewEvent(MPETypes::FAMILY_REFRESH);
}
} // namespace

void NpcArgs::Read(const CodeShare::FormParamterPtr& p) {
    if (!p) return;
    // A missing argument leaves its field as it was, independently of the other one.
    if (const ObjGUID* guid = CodeShare::ArgAs<ObjGUID>(p->mArg0)) npcGuid = *guid;
    if (auto* const* row = CodeShare::ArgAs<const npc_function*>(p->mArg1)) npcFunc = *row;
}

CharCampType HeroCamp() { return Hero::Instance().CampType(); }

const Creature* NpcCreature(ObjGUID npc) {
    CreatureController* controller = AppGame::ControllerOf<CreatureController>(npc);
    return controller ? controller->m_Creature.Get() : nullptr;
}

uint32_t NpcTypeId(const Creature& creature) {
    const CharPrototype* proto = creature.GetProto();
    return proto ? proto->charTypeId : 0;
}

void SetNPCData(const NpcControls& controls, const NpcArgs& args, uint32_t doprianId, uint32_t barnettId) {
    if (!controls.joinBtn && !controls.exitBtn) return;
    const Creature* creature = NpcCreature(args.npcGuid);
    if (!creature) return;
    const uint32_t type = NpcTypeId(*creature);
    const CharCampType own = HeroCamp();
    // An NPC with neither id offers leaving to a hero of any camp, a camp NPC only to its own
    // members. A Barnett hero at the Doprian NPC gets leave = false and, having a camp, no join
    // button either.
    bool leave = own != CharCampType::None;
    if (type == doprianId) leave = own == CharCampType::Doprian;
    else if (type == barnettId) leave = own == CharCampType::Barnett;
    plaf::SetActive(controls.exitBtn, leave);
    plaf::SetActive(controls.joinBtn, own == CharCampType::None);
    plaf::SetText(controls.npcName, DataManager::GetCreatureNameByNameFlag(creature, true));
    // The name is already set here, so a window without a function row still shows it; the empty
    // test must precede the [0] access below.
    if (!args.npcFunc || args.npcFunc->funcVParams1.empty() || !controls.contentLbl) return;
    if (const npc_function_branch* branch = DBMgr::Instance().tblNpcFunctionBranch->GetEntry(args.npcFunc->funcVParams1[0]))
        plaf::SetText(controls.contentLbl, DataManager::GetNpcFunctionChatDesc(branch->Id));
}

void SendJoin(ObjGUID npc) {
    if (GameSession* session = GameSession::Instance()) session->SendJoinCamp(npc, [] { Refresh(kJoinedText); });
}

void SendQuit(ObjGUID npc) {
    if (GameSession* session = GameSession::Instance()) session->SendQuitCamp(npc, [] { Refresh(kLeftText); });
}

void OpenRankForm() {
    if (HeroCamp() == CharCampType::None) Prompt(kNoCampText);
    else CodeShare::PushMainForm(kRankForm, nullptr);
}

void Prompt(uint32_t text) { PromptBoxMgr::PopPromtpBubblingBox(DataManager::GetText4UI(text), true); }

} // namespace camp
