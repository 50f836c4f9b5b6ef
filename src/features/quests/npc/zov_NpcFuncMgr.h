// The index of the NPC function rows: per NPC prototype its functions in button order, per
// function kind its rows, and the teleport rows by group and type. Built from the tables on
// the first call after they have loaded; it then lives until the module goes (Reset).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class npc_function;
class limitless_transmit;

class zov_NpcFuncMgr {
public:
    using FuncList = std::vector<const npc_function*>;
    using FuncListPtr = std::shared_ptr<FuncList>;
    using TransmitList = std::vector<const limitless_transmit*>;

    static zov_NpcFuncMgr& Instance();

    // The prototype has at least one function row.
    bool HasNpcFuncByNpcProtoID(uint32_t protoId) const;
    // The prototype's rows sorted by buttonSort (the stored list itself, re-sorted in
    // place); a new empty list for a prototype without rows.
    FuncListPtr GetNpcFuncByNpcProtoID(uint32_t protoId);
    // -1, 0 or 1 as x's buttonSort is smaller than, equal to or larger than y's.
    static int32_t SortByCFG(const npc_function* x, const npc_function* y);
    // The teleport rows of the group named by the row's funcParam1: type by type in the
    // order first met, rows in table order; empty for an unknown group.
    TransmitList GetTransmitListByNpcFuncData(const npc_function& function) const;

    // Forgets the index; the next Instance call builds it again.
    static void Reset();

private:
    void Build();

    bool m_built = false;
    std::map<uint32_t, FuncListPtr> m_NpcFuncDir;
    std::map<uint32_t, FuncList> m_FuncNpcDir;  // by CharFuncType; kept for completeness
    // transmitGroup -> (transmitType -> rows), types in the order first met.
    std::map<uint32_t, std::vector<std::pair<uint32_t, TransmitList>>> m_LimitlessTransDir;
};
