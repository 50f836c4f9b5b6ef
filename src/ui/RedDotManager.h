// The red-dot markers' store of lit nodes. The red-dot tree drives it; until that tree
// registers nodes, every node reads as unlit.
#pragma once

#include <cstdint>
#include <unordered_map>

class RedDotManager {
public:
    static RedDotManager& Instance();

    // True only for a registered node that is lit.
    static bool CheckNode(uint32_t nodeId);

    // The tree's side: registers a node (or changes its state); Clear forgets all nodes.
    void SetNodeState(uint32_t nodeId, bool lit) { mNodes[nodeId] = lit; }
    void Clear() { mNodes.clear(); }

private:
    std::unordered_map<uint32_t, bool> mNodes;
};
