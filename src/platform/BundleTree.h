// Object trees of the asset bundles: parsing and checking a template, building a scene
// object tree from it, and copying a live object. Both builds go through the field tables
// of the ComponentFactory; references into the built (or copied) tree point into the new
// tree, references outside it keep their target.
//
// A node: {"name", "active", "layer", "position": [x,y,z], "rotation": [x,y,z,w],
// "scale": [x,y,z], "components": [{"class", "enabled", "fields": {...}}], "children": [...]}.
// Every key but "name" may be left out.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/ComponentFactory.h"
#include "platform/JsonValue.h"

namespace plaf {

struct TemplateComponent {
    const ComponentClass* cls = nullptr;
    bool enabled = true;
    JsonValue fields;  // an object
};

struct TemplateNode {
    std::string name;
    bool active = true;
    int layer = 0;
    Vector3 position{};
    Quaternion rotation{};
    Vector3 scale{1, 1, 1};
    std::vector<TemplateComponent> components;
    std::vector<TemplateNode> children;
};

// The deepest tree accepted (the root is level 1).
inline constexpr int kMaxTreeDepth = 64;

// Parses and checks a tree: structure, known classes and fields, value types, references.
// Throws BundleFormatError "<where>: <place>: <problem>".
TemplateNode ParseTemplateTree(const nlohmann::json& root, const std::string& where);

// Builds the tree as a new scene object at `position` / `rotation` (world), below `parent`
// or as a scene root. The components' creation hooks run before the field values are
// applied; the enable hooks and every later hook see them.
GameObject* InstantiateTree(const TemplateNode& root, GameObject* parent, const Vector3& position,
                            const Quaternion& rotation);

// Copies a live object and its subtree (registered components only) below `parent` or as
// a scene root, keeping the original's local placement.
GameObject* Instantiate(GameObject& original, GameObject* parent = nullptr);
GameObject* Instantiate(GameObject& original, const Vector3& position, const Quaternion& rotation);

} // namespace plaf
