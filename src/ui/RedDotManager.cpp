/*
 * Looks a node up in the shared map without inserting it, so unknown ids stay unregistered.
 */
#include "ui/RedDotManager.h"

RedDotManager& RedDotManager::Instance() {
    static RedDotManager instance;
    return instance;
}

bool RedDotManager::CheckNode(uint32_t nodeId) {
    auto& nodes = Instance().mNodes;
    auto it = nodes.find(nodeId);
    return it != nodes.end() && it->second;
}
