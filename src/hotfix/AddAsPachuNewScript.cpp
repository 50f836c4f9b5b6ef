/*
 * Stores a marked component's field values as name and value pairs, and at load hands them to a
 * forwarding component. SaveArgs reads the fields through the component factory and fills m_args,
 * which is the registered, lasting form. OnEnabled copies m_args into m_savedCompArgs, and
 * LoadComp passes that copy on, value by value. A reference cannot be stored as a value, so
 * SaveReference writes it as a path under a name of the form marker#field#type, and LoadReference
 * finds the object again. The '#' in the name is what tells the two kinds apart.
 */
#include "hotfix/AddAsPachuNewScript.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "app/TextFields.h"
#include "hotfix/CanAddPachuAttribute.h"
#include "hotfix/CanAddPachu_Base.h"
#include "platform/ComponentFactory.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

namespace Pachu::Extender {

namespace {

// A path of child names below a root: no empty, "." or ".." segment, nothing absolute.
bool IsRelativeChildPath(std::string_view path) {
    if (path.empty()) return false;
    // One bad segment rejects the whole path, so "a/../b" fails at its second part and a lookup
    // cannot climb above its root.
    for (std::string_view part : SplitText(path, '/'))
        if (part.empty() || part == "." || part == "..") return false;
    return true;
}

// The component of `object` whose registered class is `className`, or null.
plaf::Component* ComponentByClassName(const plaf::GameObject& object, const std::string& className) {
    const plaf::ComponentClass* cls = plaf::ComponentFactory::Instance().Find(className);
    if (!cls) return nullptr;
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        plaf::Component* c = object.ComponentAt(i);
        // The first living match in component order wins, so with two components of one class on
        // an object a saved reference leads to the earlier one.
        if (c && c->IsAlive() && cls->isInstance(*c)) return c;
    }
    return nullptr;
}

// Field reads through the factory's codecs: a reference field hands its target here.
class CapturingRefs : public plaf::TreeRefs {
public:
    plaf::Object* Resolve(const nlohmann::json&) const override { return nullptr; }
    nlohmann::json Encode(const plaf::Object* target) override {
        // Set for a null target too, which lets SaveArgs tell an empty reference field from a
        // value field. It is not reset, so each field needs a fresh object.
        encoded = true;
        this->target = const_cast<plaf::Object*>(target);
        return nullptr;
    }
    bool encoded = false;
    plaf::Object* target = nullptr;
};

// A field value of a value kind as that exact kind; nothing for a type that is not saved.
std::optional<std::any> ValueOfKind(const nlohmann::json& j, std::type_index type) {
    // The stored std::any must hold the field's exact type, since a std::any_cast to another type
    // fails: a 5 from an int32_t field is kept as int32_t, not as the wider integer JSON may use.
    // Booleans come first because JSON does not count them as numbers.
    if (type == typeid(bool) && j.is_boolean()) return std::any(j.get<bool>());
    if (!j.is_number()) return std::nullopt;
    if (type == typeid(int8_t)) return std::any(j.get<int8_t>());
    if (type == typeid(uint8_t)) return std::any(j.get<uint8_t>());
    if (type == typeid(int16_t)) return std::any(j.get<int16_t>());
    if (type == typeid(uint16_t)) return std::any(j.get<uint16_t>());
    if (type == typeid(int32_t)) return std::any(j.get<int32_t>());
    if (type == typeid(uint32_t)) return std::any(j.get<uint32_t>());
    if (type == typeid(int64_t)) return std::any(j.get<int64_t>());
    if (type == typeid(uint64_t)) return std::any(j.get<uint64_t>());
    if (type == typeid(float)) return std::any(j.get<float>());
    if (type == typeid(double)) return std::any(j.get<double>());
    return std::nullopt;
}

} // namespace

std::string CanAddPachuExtender::GetCanAddPachuName(const plaf::Component& component) {
    // typeid on the reference gives the object's runtime class, so the marker of the derived class
    // is found even though the parameter is the base type.
    const CanAddPachuAttribute* marker = CanAddPachuAttribute::Of(typeid(component));
    return marker ? marker->Name : std::string();
}

void AddAsPachuNewScript::RegisterClass() {
    plaf::ComponentFactory::Instance()
        .Register<AddAsPachuNewScript>("AddAsPachuNewScript")
        .Field("m_baseParent", &AddAsPachuNewScript::m_baseParent)
        .Field("m_tgtName", &AddAsPachuNewScript::m_tgtName)
        .Field("m_pachuAddCmp", &AddAsPachuNewScript::m_pachuAddCmp)
        .Field("m_args", &AddAsPachuNewScript::m_args);
}

// --- the creation hook and the load ---

void AddAsPachuNewScript::OnEnabled() {
    if (mCreated) return;
    // Set before the work, so the load runs at most once, even when it throws.
    mCreated = true;
    m_savedCompArgs.clear();
    for (const AddAsPachuScriptArgs& arg : m_args) {
        // FindSaved searches the entries copied so far, so a repeated name is caught at its second
        // entry, before LoadComp has set any field.
        if (FindSaved(arg.m_name))
            throw PachuError("AddAsPachuNewScript on \"" + GetGameObject()->Name() + "\": the value \"" + arg.m_name +
                             "\" is saved twice; nothing is loaded");
        m_savedCompArgs.push_back(arg);
    }
    LoadComp();
}

const AddAsPachuScriptArgs* AddAsPachuNewScript::FindSaved(const std::string& name) const {
    auto it = std::find_if(m_savedCompArgs.begin(), m_savedCompArgs.end(),
                           [&](const AddAsPachuScriptArgs& a) { return a.m_name == name; });
    return it == m_savedCompArgs.end() ? nullptr : &*it;
}

void AddAsPachuNewScript::LoadComp() {
    plaf::Component* component = m_pachuAddCmp.Get();
    if (!component) return;
    auto* forwarder = dynamic_cast<CanAddPachu_Base*>(component);
    if (!forwarder)
        throw PachuError("AddAsPachuNewScript on \"" + GetGameObject()->Name() +
                         "\": m_pachuAddCmp is not a forwarding class");
    // The target must be set up before any field can be forwarded to it; when that is refused, no
    // value is applied.
    if (!forwarder->InitAddPachu(m_tgtName)) return;
    for (const AddAsPachuScriptArgs& saved : m_savedCompArgs) {
        if (saved.m_name.find('#') == std::string::npos) forwarder->SetFieldValue(saved.m_name, saved.GetArg());
        else LoadReference(*forwarder, saved);
    }
}

void AddAsPachuNewScript::LoadReference(CanAddPachu_Base& forwarder, const AddAsPachuScriptArgs& saved) {
    std::vector<std::string_view> parts = SplitText(saved.m_name, '#');
    if (parts.size() != 3) {
        plaf::Log::Error("AddAsPachuNewScript: the saved reference \"" + saved.m_name + "\" is not marker#field#type");
        return;
    }
    std::string path = PachuCast<std::string>(saved.GetArg());
    // Any marker other than "self" means m_baseParent; SaveReference writes just "base" and
    // "self".
    plaf::GameObject* root = parts[0] == "self" ? GetGameObject() : m_baseParent.Get();
    plaf::GameObject* found = root && IsRelativeChildPath(path) ? root->FindByPath(path) : nullptr;
    if (!found) {
        plaf::Log::Error("AddAsPachuNewScript: no object at path \"" + path + "\" below " +
                         (root ? "\"" + root->Name() + "\"" : std::string("no root")));
        return;
    }
    std::string field(parts[1]);
    std::string typeName(parts[2]);
    if (typeName == kSceneObjectTypeName) forwarder.SetFieldValue(field, Box(found));
    else forwarder.SetFieldValue(field, Box(ComponentByClassName(*found, typeName)));
}

// --- authoring ---

AddAsPachuScriptArgs AddAsPachuNewScript::SaveReference(const std::string& field, plaf::GameObject& target,
                                                        const std::string& typeName) {
    plaf::GameObject* self = GetGameObject();
    plaf::GameObject* base = m_baseParent.Get();
    const char* marker = nullptr;
    plaf::GameObject* root = nullptr;
    for (plaf::GameObject* current = &target; current; current = current->Parent()) {
        plaf::GameObject* parent = current->Parent();
        // The test looks at the parent, so the target is strictly below the root and the path has
        // at least one name. The nearest matching ancestor wins, and "base" wins when both are the
        // same object.
        if (parent && parent == base) {
            marker = "base";
            root = base;
            break;
        }
        if (parent && parent == self) {
            marker = "self";
            root = self;
            break;
        }
    }
    if (!root)
        throw PachuError("AddAsPachuNewScript::SaveArgs: the field \"" + field + "\" refers to \"" + target.Name() +
                         "\", which is not below m_baseParent");
    std::vector<std::string> names;
    // Names are gathered from the target upwards and joined in reverse: for root/B/C they are C, B
    // and the path becomes "B/C", without the root's own name.
    for (plaf::GameObject* current = &target; current != root; current = current->Parent()) names.push_back(current->Name());
    std::string path;
    for (auto it = names.rbegin(); it != names.rend(); ++it) path += (path.empty() ? "" : "/") + *it;
    return AddAsPachuScriptArgs(std::string(marker) + "#" + field + "#" + typeName, std::any(path));
}

bool AddAsPachuNewScript::SaveArgs() {
    plaf::GameObject* self = GetGameObject();
    // An unmarked component yields an empty name, so an empty m_tgtName would match the first one
    // in the search below.
    if (m_tgtName.empty()) {
        plaf::Log::Error("AddAsPachuNewScript::m_tgtName is null or empty on \"" + self->Name() + "\"");
        return false;
    }
    plaf::Component* dev = nullptr;
    for (size_t i = 0; i < self->ComponentCount() && !dev; ++i)
        if (plaf::Component* c = self->ComponentAt(i); c && CanAddPachuExtender::GetCanAddPachuName(*c) == m_tgtName) dev = c;
    if (!dev) return false;

    std::vector<AddAsPachuScriptArgs> saved;
    plaf::ComponentFactory& factory = plaf::ComponentFactory::Instance();
    if (const plaf::ComponentClass* cls = factory.ClassOf(*dev)) {
        for (const auto& [name, entry] : cls->fields) {
            CapturingRefs refs;
            nlohmann::json value = entry.get(*dev, refs);
            // A null target, or a component whose class is not registered, cannot be named in the
            // saved form; it is logged and left out while the other fields are still saved.
            if (refs.encoded) {
                auto* go = dynamic_cast<plaf::GameObject*>(refs.target);
                auto* component = dynamic_cast<plaf::Component*>(refs.target);
                const plaf::ComponentClass* targetClass = component ? factory.ClassOf(*component) : nullptr;
                if (go) {
                    saved.push_back(SaveReference(name, *go, kSceneObjectTypeName));
                } else if (component && targetClass) {
                    saved.push_back(SaveReference(name, *component->GetGameObject(), targetClass->name));
                } else {
                    plaf::Log::Error("Cant save field : " + name);
                }
                continue;
            }
            if (std::optional<std::any> v = ValueOfKind(value, entry.type)) saved.emplace_back(name, *v);
            else plaf::Log::Error("Cant save field : " + name);
        }
    }

    // Compares by name, so a different order of the same entries does not count as a change.
    bool same = saved.size() == m_savedCompArgs.size() &&
                std::all_of(saved.begin(), saved.end(), [&](const AddAsPachuScriptArgs& a) {
                    const AddAsPachuScriptArgs* old = FindSaved(a.m_name);
                    return old && old->Equals(a);
                });
    if (same) return false;
    // The copy must come before the move, which leaves `saved` without its entries. True tells the
    // caller that m_args has changed.
    m_savedCompArgs = saved;
    m_args = std::move(saved);
    return true;
}

} // namespace Pachu::Extender
