/*
 * Keeps a shared set of prototype ids; adding one twice or removing an absent one changes nothing.
 */
#include "features/quests/zov_NpcFuncMgr.h"

zov_NpcFuncMgr& zov_NpcFuncMgr::Instance() {
    static zov_NpcFuncMgr instance;
    return instance;
}

void zov_NpcFuncMgr::SetHasNpcFunc(uint32_t protoId, bool has) {
    if (has) {
        m_withFunctions.insert(protoId);
    } else {
        m_withFunctions.erase(protoId);
    }
}
