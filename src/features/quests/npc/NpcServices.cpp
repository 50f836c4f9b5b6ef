/*
 * Connects the NPC services to the rest of the program through two hooks: one answers an NPC's
 * functions, the other its template. Both look up their source on each call, so neither holds on
 * to a manager that Uninstall has reset.
 */
#include "features/quests/npc/NpcServices.h"

#include <optional>
#include <vector>

#include "data/ports/QuestNpcPort.h"
#include "features/quests/npc/NpcPrototype.h"
#include "features/quests/npc/NpcServiceClasses.h"
#include "features/quests/npc/zov_NpcFuncMgr.h"
#include "platform/HookSlot.h"
#include "world/NpcClickHooks.h"

namespace NpcServices {

void Install(plaf::HookFills& fills) {
    NpcServiceClasses::Register();
    fills.Fill(NpcClickHooks::Get().NpcFunctions, [](uint32_t npcProtoId) {
        return *zov_NpcFuncMgr::Instance().GetNpcFuncByNpcProtoID(npcProtoId);
    });
    // An id without a prototype gives nullopt; otherwise only the name id and model id are passed
    // on.
    fills.Fill(QuestNpcPort::Get().FindNpcTemplate, [](uint32_t npcId) -> std::optional<NpcTemplateView> {
        const NpcPrototype* npc = NpcPrototype::Find(npcId);
        if (!npc) return std::nullopt;
        return NpcTemplateView{npc->NameId, npc->ModelID};
    });
}

void Uninstall() { zov_NpcFuncMgr::Reset(); }

} // namespace NpcServices
