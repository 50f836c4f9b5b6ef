/*
 * Turns a JSON tree into a checked template, builds scene objects from such a template, and copies
 * live objects. Parsing runs in two steps: ParseNode reads the whole structure, then CheckFields
 * tries every field value against the finished tree, so a reference may name a node that comes
 * later. Both ways of making objects also work in two passes, first all nodes and components, then
 * the field values, and the new root stays inactive and detached until the values are in. The
 * passes share a TreeRefs object that turns a stored reference into a pointer. Bad input throws
 * during parsing, while a field that fails during building or copying is logged and the rest goes
 * on.
 */
#include "platform/BundleTree.h"

#include <unordered_map>

#include <nlohmann/json.hpp>

#include "platform/Layers.h"
#include "platform/Log.h"
#include "platform/Transform.h"

namespace plaf {

namespace {

using nlohmann::json;

// Being [[noreturn]], it lets callers go on after a failed check without an else or a return.
[[noreturn]] void BundleTreeFail(const std::string& where, const std::string& place, const std::string& problem) {
    throw BundleFormatError(where + ": " + place + ": " + problem);
}

// Empty parts are dropped, so "/a//b/" gives the same two names as "a/b", and "" or "/" gives
// none.
std::vector<std::string> SplitPath(const std::string& path) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : path) {
        if (c == '/') {
            if (!part.empty()) parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    if (!part.empty()) parts.push_back(part);
    return parts;
}

// The node at a path of child names below `root` ("" is the root), first match per level.
const TemplateNode* FindNode(const TemplateNode& root, const std::string& path) {
    // The path leaves out the root's own name. Under a root "Menu", "Panel/Icon" finds the child
    // Panel and then its child Icon, although error messages show that node as "Menu/Panel/Icon".
    const TemplateNode* node = &root;
    for (const auto& name : SplitPath(path)) {
        const TemplateNode* next = nullptr;
        for (const auto& child : node->children)
            if (child.name == name) {
                // The search settles on this child and does not come back. With two siblings named
                // "A" of which only the second has a child "B", the path "A/B" is not found.
                next = &child;
                break;
            }
        if (!next) return nullptr;
        node = next;
    }
    return node;
}

// The referenced node and (optionally) component of a template reference value.
struct TemplateTarget {
    const TemplateNode* node = nullptr;
    // Stays null when the reference means the node itself rather than one of its components.
    const TemplateComponent* component = nullptr;
};

// Throws without saying where, as it knows only the value; CheckFields catches the error and adds
// the node, component and field. `contains` is false for JSON that is not an object, so such a
// value fails the first check too.
TemplateTarget FindTarget(const TemplateNode& root, const json& value) {
    if (!value.contains("ref") || !value["ref"].is_string()) throw BundleFormatError("a reference needs a \"ref\" path");
    std::string path = value["ref"].get<std::string>();
    TemplateTarget target;
    target.node = FindNode(root, path);
    if (!target.node) throw BundleFormatError("dangling reference '" + path + "'");
    if (value.contains("component")) {
        if (!value["component"].is_string()) throw BundleFormatError("a reference's \"component\" must be a string");
        std::string cls = value["component"].get<std::string>();
        for (const auto& c : target.node->components)
            if (c.cls->name == cls) {
                // The first component of the class wins, so a second one of the same class on that
                // node cannot be named by a reference.
                target.component = &c;
                break;
            }
        if (!target.component)
            throw BundleFormatError("dangling reference '" + path + "': no component '" + cls + "' there");
    }
    return target;
}

// Checks references against the template only; the checked fields get no target.
class CheckRefs final : public TreeRefs {
public:
    explicit CheckRefs(const TemplateNode& root) : mRoot(root) {}
    // The lookup is run only for its exceptions. The null result is enough, as the checked fields
    // are set on scratch components.
    Object* Resolve(const json& value) const override {
        FindTarget(mRoot, value);
        return nullptr;
    }
    // Checking only reads values into fields and has nothing to encode.
    json Encode(const Object*) override { return nullptr; }

private:
    const TemplateNode& mRoot;
};

// References of a tree being built from its template.
class BuildRefs final : public TreeRefs {
public:
    explicit BuildRefs(const TemplateNode& root) : mRoot(root) {}
    // Both maps are keyed by the address of the template entry. BuildNode fills them and Resolve
    // looks them up, so both must work on the very same template object, unmoved and unchanged; a
    // copy of the template would match nothing.
    std::unordered_map<const TemplateNode*, GameObject*> nodes;
    std::unordered_map<const TemplateComponent*, Component*> components;

    Object* Resolve(const json& value) const override {
        TemplateTarget t = FindTarget(mRoot, value);
        if (t.component) {
            auto it = components.find(t.component);
            // A component that could not be added has no entry, so a reference to it becomes null
            // instead of an error.
            return it == components.end() ? nullptr : it->second;
        }
        auto it = nodes.find(t.node);
        return it == nodes.end() ? nullptr : it->second;
    }
    json Encode(const Object*) override { return nullptr; }

private:
    const TemplateNode& mRoot;
};

// References of a live copy: targets inside the original map to their copies.
class CopyRefs final : public TreeRefs {
public:
    // Holds copied game objects and copied components alike, each original leading to its copy. It
    // must be complete before the first Resolve, or a reference into the tree would keep pointing
    // at the original.
    std::unordered_map<const Object*, Object*> copies;

    Object* Resolve(const json& value) const override {
        // The number is a position in mTargets, so a value can be resolved only by the CopyRefs
        // that encoded it.
        size_t index = value.at("external").get<size_t>();
        Object* original = mTargets.at(index).Get();
        if (!original) return nullptr;
        auto it = copies.find(original);
        // A target without a copy is outside the copied tree, or was skipped while copying, and is
        // kept as it is.
        return it == copies.end() ? original : it->second;
    }
    json Encode(const Object* target) override {
        if (!target) return nullptr;
        // Each non-null reference gets its own entry, even for a repeated target: the first is
        // encoded as {"external": 0}, the next as {"external": 1}.
        mTargets.emplace_back(const_cast<Object*>(target));
        return json{{"external", mTargets.size() - 1}};
    }

private:
    std::vector<Ref<Object>> mTargets;
};

std::string NodePlace(const std::string& path) { return "node '" + path + "'"; }

bool ReadBool(const json& node, const char* key, bool fallback, const std::string& where, const std::string& place) {
    if (!node.contains(key)) return fallback;
    if (!node[key].is_boolean()) BundleTreeFail(where, place, std::string("\"") + key + "\" must be a boolean");
    return node[key].get<bool>();
}

// Reads one node and, through recursion, its subtree. References in the fields are not looked at
// here, since the nodes they name may not have been read yet.
TemplateNode ParseNode(const json& node, const std::string& parentPath, int depth, const std::string& where) {
    std::string place = parentPath.empty() ? "root node" : "a child of " + NodePlace(parentPath);
    // Checked before anything else, so nested input cannot drive the recursion further: the root
    // has depth 1, and a node at depth 65 fails.
    if (depth > kMaxTreeDepth) BundleTreeFail(where, place, "the tree is deeper than " + std::to_string(kMaxTreeDepth) + " levels");
    if (!node.is_object()) BundleTreeFail(where, place, "a node must be an object");
    if (!node.contains("name") || !node["name"].is_string()) BundleTreeFail(where, place, "a node needs a \"name\" string");
    TemplateNode out;
    out.name = node["name"].get<std::string>();
    std::string path = parentPath.empty() ? out.name : parentPath + "/" + out.name;
    std::string shown = NodePlace(path);
    out.active = ReadBool(node, "active", true, where, shown);
    if (node.contains("layer")) {
        const json& layer = node["layer"];
        if (layer.is_number_integer()) out.layer = layer.get<int>();
        else if (layer.is_string()) out.layer = LayerMask::NameToLayer(layer.get<std::string>());
        // The type test is needed beside the range test: for a value such as true, out.layer would
        // still be its default 0 and pass as in range. A name goes through the same range test as
        // a number.
        if (!(layer.is_number_integer() || layer.is_string()) || out.layer < 0 || out.layer > 31)
            BundleTreeFail(where, shown, "bad \"layer\"");
    }
    // The codecs take a resolver as an argument. This one looks into the node being read, which
    // has no components or children yet.
    CheckRefs none(out);
    try {
        if (node.contains("position")) out.position = fieldcodec::Codec<Vector3>::Read(node["position"], none);
        if (node.contains("rotation")) out.rotation = fieldcodec::Codec<Quaternion>::Read(node["rotation"], none);
        if (node.contains("scale")) out.scale = fieldcodec::Codec<Vector3>::Read(node["scale"], none);
    } catch (const BundleFormatError& e) {
        BundleTreeFail(where, shown, std::string("placement: ") + e.what());
    }
    if (node.contains("components")) {
        if (!node["components"].is_array()) BundleTreeFail(where, shown, "\"components\" must be an array");
        for (const auto& c : node["components"]) {
            if (!c.is_object() || !c.contains("class") || !c["class"].is_string())
                BundleTreeFail(where, shown, "a component needs a \"class\" string");
            std::string name = c["class"].get<std::string>();
            TemplateComponent tc;
            tc.cls = ComponentFactory::Instance().Find(name);
            if (!tc.cls) BundleTreeFail(where, shown, "unknown component class '" + name + "'");
            tc.enabled = ReadBool(c, "enabled", true, where, shown + ", component '" + name + "'");
            if (c.contains("fields")) {
                if (!c["fields"].is_object()) BundleTreeFail(where, shown + ", component '" + name + "'", "\"fields\" must be an object");
                tc.fields = c["fields"];
            }
            out.components.push_back(std::move(tc));
        }
    }
    if (node.contains("children")) {
        if (!node["children"].is_array()) BundleTreeFail(where, shown, "\"children\" must be an array");
        // The vector may move its nodes as it grows, so no node's address is kept during parsing;
        // the lookups by address start once the tree is complete.
        for (const auto& child : node["children"]) out.children.push_back(ParseNode(child, path, depth + 1, where));
    }
    return out;
}

// Tests each value by really setting it on a fresh component of the class, so the check accepts
// just what the field's own setter accepts. `path` starts with the root's name and serves only the
// messages.
void CheckFields(const TemplateNode& node, const std::string& path, const CheckRefs& refs, const std::string& where) {
    for (const auto& tc : node.components) {
        auto scratch = tc.cls->create();
        for (const auto& [field, value] : tc.fields->items()) {
            std::string place = NodePlace(path) + ", component '" + tc.cls->name + "', field '" + field + "'";
            auto it = tc.cls->fields.find(field);
            if (it == tc.cls->fields.end()) BundleTreeFail(where, NodePlace(path) + ", component '" + tc.cls->name + "'", "unknown field '" + field + "'");
            try {
                it->second.set(*scratch, value, refs);
            } catch (const BundleFormatError& e) {
                // The setter's error gets its place here, as neither the codec nor FindTarget
                // knows which field it is working for.
                BundleTreeFail(where, place, e.what());
            } catch (const std::exception& e) {
                BundleTreeFail(where, place, e.what());
            }
        }
    }
    for (const auto& child : node.children) CheckFields(child, path + "/" + child.name, refs, where);
}

// Makes the objects and components but sets no fields, since a field may refer to a node built
// later. A null parent marks the root of the new tree.
GameObject* BuildNode(const TemplateNode& node, GameObject* parent, BuildRefs& refs) {
    GameObject* go = GameObject::Create(node.name, parent);
    if (!parent) go->SetActive(false);  // the root stays inactive until every field is set
    else go->SetActive(node.active);
    go->SetLayer(node.layer);
    auto& t = go->GetTransform();
    t.SetLocalPosition(node.position);
    t.SetLocalRotation(node.rotation);
    t.SetLocalScale(node.scale);
    refs.nodes[&node] = go;
    for (const auto& tc : node.components) {
        Component* c = tc.cls->add(*go);
        // Without an entry in refs.components, ApplyFields passes over this component as well.
        if (!c) continue;
        c->SetEnabled(tc.enabled);
        refs.components[&tc] = c;
    }
    for (const auto& child : node.children) BuildNode(child, go, refs);
    return go;
}

// Second pass, run when both maps are full: a field on the first child can refer to the last one.
void ApplyFields(const TemplateNode& node, BuildRefs& refs) {
    for (const auto& tc : node.components) {
        auto it = refs.components.find(&tc);
        // A component may have been destroyed since it was added, for example by another one's
        // creation hook.
        if (it == refs.components.end() || !it->second->IsAlive()) continue;
        for (const auto& [field, value] : tc.fields->items()) {
            auto entry = tc.cls->fields.find(field);
            if (entry == tc.cls->fields.end()) continue;
            try {
                entry->second.set(*it->second, value, refs);
            } catch (const std::exception& e) {
                // One bad value costs only that field; the other fields and nodes are still set.
                Log::Error("Instantiate \"" + node.name + "\": component '" + tc.cls->name + "', field '" + field +
                           "': " + e.what());
            }
        }
    }
    for (const auto& child : node.children) ApplyFields(child, refs);
}

// One entry of the work list between the two passes of a copy; the class is kept so that it need
// not be looked up again.
struct CopiedComponent {
    const Component* original;
    Component* copy;
    const ComponentClass* cls;
};

// Copies structure, placement and flags, and notes each component pair in `comps` for the field
// pass. Only the top call passes isRoot.
GameObject* CopyNode(GameObject& src, GameObject* parent, bool isRoot, CopyRefs& refs, std::vector<CopiedComponent>& comps) {
    GameObject* go = GameObject::Create(src.Name(), parent);
    go->SetActive(isRoot ? false : src.ActiveSelf());
    go->SetLayer(src.Layer());
    auto& t = go->GetTransform();
    t.SetLocalPosition(src.GetTransform().LocalPosition());
    t.SetLocalRotation(src.GetTransform().LocalRotation());
    t.SetLocalScale(src.GetTransform().LocalScale());
    refs.copies[&src] = go;
    auto& factory = ComponentFactory::Instance();
    for (size_t i = 0; i < src.ComponentCount(); ++i) {
        Component* original = src.ComponentAt(i);
        if (!original || !original->IsAlive()) continue;
        const ComponentClass* cls = factory.ClassOf(*original);
        // A component of an unregistered class is left out. As it gets no entry in refs.copies,
        // fields that refer to it go on pointing at the original.
        if (!cls) continue;
        Component* copy = cls->add(*go);
        if (!copy) continue;
        copy->SetEnabled(original->Enabled());
        refs.copies[original] = copy;
        comps.push_back({original, copy, cls});
    }
    for (size_t i = 0; i < src.ChildCount(); ++i)
        if (GameObject* child = src.Child(i); child && child->IsAlive()) CopyNode(*child, go, false, refs, comps);
    return go;
}

} // namespace

// The checks need the whole tree, hence the second walk after ParseNode has returned.
TemplateNode ParseTemplateTree(const json& root, const std::string& where) {
    TemplateNode tree = ParseNode(root, "", 1, where);
    CheckRefs refs(tree);
    CheckFields(tree, tree.name, refs, where);
    return tree;
}

GameObject* InstantiateTree(const TemplateNode& root, GameObject* parent, const Vector3& position,
                            const Quaternion& rotation) {
    BuildRefs refs(root);
    // Built without the parent even when one is given, so an active parent cannot bring the tree
    // to life before its fields are set.
    GameObject* go = BuildNode(root, nullptr, refs);
    ApplyFields(root, refs);
    // The parent must come before the placement, which is in world space. Below a plain parent at
    // x = 10, position x = 12 gives local x = 2; set first and attached afterwards, the object
    // would end up at x = 22. The root's template position and rotation are replaced here, its
    // scale stays.
    if (parent) go->SetParent(parent, false);
    go->GetTransform().SetPosition(position);
    go->GetTransform().SetRotation(rotation);
    // Comes last, so the enable hooks find the fields, parent and placement in place.
    go->SetActive(root.active);
    return go;
}

GameObject* Instantiate(GameObject& original, GameObject* parent) {
    CopyRefs refs;
    std::vector<CopiedComponent> comps;
    // Copied while detached: even when `parent` lies inside the original, the walk over the
    // children does not meet the new objects.
    GameObject* go = CopyNode(original, nullptr, true, refs, comps);
    for (const auto& c : comps) {
        if (!c.copy->IsAlive()) continue;
        for (const auto& [name, entry] : c.cls->fields) {
            try {
                // The value travels as JSON: `get` encodes references as numbers into refs, and
                // `set` resolves them at once through the same refs, giving the copy for a target
                // inside the tree and the target itself for one outside.
                entry.set(*c.copy, entry.get(*c.original, refs), refs);
            } catch (const std::exception& e) {
                Log::Error("Instantiate \"" + original.Name() + "\": component '" + c.cls->name + "', field '" + name +
                           "': " + e.what());
            }
        }
    }
    if (parent) go->SetParent(parent, false);
    // Takes the original's own flag, not its state in the hierarchy, so a copy of an object that
    // is off only because of its parent can be active.
    go->SetActive(original.ActiveSelf());
    return go;
}

GameObject* Instantiate(GameObject& original, const Vector3& position, const Quaternion& rotation) {
    // The copy has already taken over the original's active flag when it is moved below, whereas
    // InstantiateTree places the object before activating it.
    GameObject* go = Instantiate(original, nullptr);
    go->GetTransform().SetPosition(position);
    go->GetTransform().SetRotation(rotation);
    return go;
}

} // namespace plaf
