// The NPC functions of NPC prototypes (shops, teleports, dialogues ...).
//
// Stand-in: the NPC-dialog issue reads the npc_function rows. Until then the prototypes with
// functions are registered by the owner (tests).
#pragma once

#include <cstdint>
#include <unordered_set>

class zov_NpcFuncMgr {
public:
    static zov_NpcFuncMgr& Instance();

    // The NPC prototype has NPC function rows.
    bool HasNpcFuncByNpcProtoID(uint32_t protoId) const { return m_withFunctions.count(protoId) != 0; }

    void SetHasNpcFunc(uint32_t protoId, bool has);
    void Clear() { m_withFunctions.clear(); }

private:
    std::unordered_set<uint32_t> m_withFunctions;
};
