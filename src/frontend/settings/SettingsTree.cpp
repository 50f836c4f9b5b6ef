/*
 * Builds nodes of each kind and looks up object members; a node's unused containers simply stay
 * empty.
 */
#include "frontend/settings/SettingsTree.h"

SettingsNode SettingsNode::Text(std::string value) {
    SettingsNode node;
    node.mValue = std::move(value);
    return node;
}

SettingsNode SettingsNode::Array() {
    SettingsNode node;
    node.mKind = Kind::Array;
    return node;
}

SettingsNode SettingsNode::Object() {
    SettingsNode node;
    node.mKind = Kind::Object;
    return node;
}

// Add accepts duplicate keys, so the search runs from the back to let the latest win. The result
// points into mMembers, and a later Add may reallocate that vector and leave it dangling.
const SettingsNode* SettingsNode::Find(std::string_view key) const {
    for (auto it = mMembers.rbegin(); it != mMembers.rend(); ++it)
        if (it->first == key) return &it->second;
    return nullptr;
}
