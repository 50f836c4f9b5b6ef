/*
 * Turns the NPC function and teleport tables into lookup maps held by one static object. Instance
 * builds the maps on demand, and the lookups then read them without touching the tables again. The
 * maps hold pointers to table rows, not copies, so the rows must outlive the index; after a table
 * is replaced, Reset has to run before the next lookup.
 */
#include "features/quests/npc/zov_NpcFuncMgr.h"

#include <algorithm>

#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/rows/NpcFunctionRows.h"
#include "data/rows/SpawnRows.h"

namespace {
zov_NpcFuncMgr& Storage() {
    static zov_NpcFuncMgr instance;
    return instance;
}
} // namespace

zov_NpcFuncMgr& zov_NpcFuncMgr::Instance() {
    zov_NpcFuncMgr& mgr = Storage();
    // m_built stays false while the function table is unpublished, so an early call gets an empty
    // index and a later one tries again.
    if (!mgr.m_built) mgr.Build();
    return mgr;
}

// Goes through Storage, since Instance would build the index just to drop it. The object is
// assigned over, so references to it stay valid.
void zov_NpcFuncMgr::Reset() { Storage() = zov_NpcFuncMgr(); }

void zov_NpcFuncMgr::Build() {
    m_NpcFuncDir.clear();
    m_FuncNpcDir.clear();
    m_LimitlessTransDir.clear();
    const DBMgr& db = DBMgr::Instance();
    if (!db.tblNpcFunction->IsPublished()) return;  // the tables have not loaded yet
    m_built = true;
    for (const auto& entry : db.tblNpcFunction->GetSortTable()) {
        const npc_function& row = entry.second;
        for (uint32_t protoId : row.protoIDs) {
            FuncListPtr& list = m_NpcFuncDir[protoId];
            if (!list) list = std::make_shared<FuncList>();
            list->push_back(&row);
        }
        // A row enters its kind's list once, however many prototypes it names.
        if (!row.protoIDs.empty()) m_FuncNpcDir[row.funcType].push_back(&row);
    }
    if (!db.tblLimitlessTransmit->IsPublished()) return;
    for (const auto& entry : db.tblLimitlessTransmit->GetSortTable()) {
        const limitless_transmit& row = entry.second;
        auto& types = m_LimitlessTransDir[row.transmitGroup];
        // A linear search in a vector keeps the types in the order first met: rows of types 5, 2,
        // 5 give 5 with two rows, then 2 with one.
        auto it = std::find_if(types.begin(), types.end(), [&](const auto& t) { return t.first == row.transmitType; });
        if (it == types.end()) it = types.insert(types.end(), {row.transmitType, {}});
        it->second.push_back(&row);
    }
}

bool zov_NpcFuncMgr::HasNpcFuncByNpcProtoID(uint32_t protoId) const {
    auto it = m_NpcFuncDir.find(protoId);
    return it != m_NpcFuncDir.end() && it->second && !it->second->empty();
}

zov_NpcFuncMgr::FuncListPtr zov_NpcFuncMgr::GetNpcFuncByNpcProtoID(uint32_t protoId) {
    auto it = m_NpcFuncDir.find(protoId);
    if (it == m_NpcFuncDir.end() || !it->second) return std::make_shared<FuncList>();
    // The comparison must be false for equal rows, as std::sort requires; rows with the same
    // buttonSort therefore have no guaranteed order among themselves.
    std::sort(it->second->begin(), it->second->end(),
              [](const npc_function* x, const npc_function* y) { return SortByCFG(x, y) < 0; });
    return it->second;
}

int32_t zov_NpcFuncMgr::SortByCFG(const npc_function* x, const npc_function* y) {
    if (x->buttonSort < y->buttonSort) return -1;
    return x->buttonSort > y->buttonSort ? 1 : 0;
}

zov_NpcFuncMgr::TransmitList zov_NpcFuncMgr::GetTransmitListByNpcFuncData(const npc_function& function) const {
    TransmitList rows;
    auto it = m_LimitlessTransDir.find(function.funcParam1);
    if (it == m_LimitlessTransDir.end()) return rows;
    for (const auto& type : it->second) rows.insert(rows.end(), type.second.begin(), type.second.end());
    return rows;
}
