/*
 * Keeps the prototypes in one function-local static map, created on first use, and looks them up
 * without adding entries.
 */
#include "features/quests/npc/NpcPrototype.h"

std::map<uint32_t, NpcPrototype>& NpcPrototype::mTemplateList() {
    static std::map<uint32_t, NpcPrototype> list;
    return list;
}

const NpcPrototype* NpcPrototype::Find(uint32_t npcId) {
    const auto& list = mTemplateList();
    auto it = list.find(npcId);
    return it == list.end() ? nullptr : &it->second;
}
