/*
 * Holds the registry of component classes and the JSON half of the field codecs. The readers check
 * a value's JSON type before converting it, so a mismatch surfaces as BundleFormatError and not as
 * the JSON library's own exception. Classes sit in two maps, name to class and C++ type to name;
 * ClassOf goes through both, so a change to one must be matched in the other.
 */
#include "platform/ComponentFactory.h"

#include <nlohmann/json.hpp>

namespace plaf {

namespace fieldcodec {

void TypeError(const char* expected) { throw BundleFormatError(std::string("wrong value type, expected ") + expected); }

bool IsNull(const nlohmann::json& j) { return j.is_null(); }

// Checks the shape only, and one of the three keys is enough; whether the reference names
// something is left to TreeRefs::Resolve.
bool IsRef(const nlohmann::json& j) { return j.is_object() && (j.contains("ref") || j.contains("node") || j.contains("external")); }

uint64_t ReadIntegerBits(const nlohmann::json& j) {
    if (!j.is_number()) TypeError("a number");
    // Unsigned values are taken first, so those above the int64_t range survive. A negative one
    // wraps and the field's cast undoes it: -1 becomes 2^64 - 1, then -1 again in an int32_t. A
    // value too big for the field is cut, so 300 in a uint8_t gives 44. 3.0 is refused, being
    // stored as a float.
    if (j.is_number_unsigned()) return j.get<uint64_t>();
    if (!j.is_number_integer()) TypeError("an integer");
    return static_cast<uint64_t>(j.get<int64_t>());
}

float ReadFloat(const nlohmann::json& j) {
    // Whole numbers pass too, so a template may write 2 for 2.0.
    if (!j.is_number()) TypeError("a number");
    return j.get<float>();
}

double ReadDouble(const nlohmann::json& j) {
    if (!j.is_number()) TypeError("a number");
    return j.get<double>();
}

void WriteInteger(int64_t v, nlohmann::json& out) { out = v; }
void WriteUnsigned(uint64_t v, nlohmann::json& out) { out = v; }
void WriteDouble(double v, nlohmann::json& out) { out = v; }

size_t ArraySize(const nlohmann::json& j) {
    if (!j.is_array()) TypeError("an array");
    return j.size();
}

const nlohmann::json& ArrayElement(const nlohmann::json& j, size_t index) { return j.at(index); }

void MakeArray(nlohmann::json& out) { out = nlohmann::json::array(); }

nlohmann::json& AppendElement(nlohmann::json& out) {
    // The new element starts as JSON null for the caller to fill. Fill it before the next append,
    // which may move the array's storage and leave this reference dangling.
    out.push_back(nullptr);
    return out.back();
}

void WriteRef(const Object* target, TreeRefs& r, nlohmann::json& out) { out = r.Encode(target); }

bool Codec<bool>::Read(const nlohmann::json& j, const TreeRefs&) {
    if (!j.is_boolean()) TypeError("a boolean");
    return j.get<bool>();
}
void Codec<bool>::Write(bool v, TreeRefs&, nlohmann::json& out) { out = v; }

std::string Codec<std::string>::Read(const nlohmann::json& j, const TreeRefs&) {
    if (!j.is_string()) TypeError("a string");
    return j.get<std::string>();
}
void Codec<std::string>::Write(const std::string& v, TreeRefs&, nlohmann::json& out) { out = v; }

std::vector<float> ReadFloats(const nlohmann::json& j, size_t count) {
    // The message covers just the counts the codecs below ask for: 2, 3 and 4.
    if (!j.is_array() || j.size() != count) TypeError(count == 2 ? "2 numbers" : count == 3 ? "3 numbers" : "4 numbers");
    std::vector<float> out;
    for (const auto& e : j) {
        if (!e.is_number()) TypeError("numbers");
        out.push_back(e.get<float>());
    }
    return out;
}

Vector2 Codec<Vector2>::Read(const nlohmann::json& j, const TreeRefs&) { auto f = ReadFloats(j, 2); return {f[0], f[1]}; }
// A braced list of numbers becomes a JSON array; the library makes an object only from pairs that
// start with a string.
void Codec<Vector2>::Write(const Vector2& v, TreeRefs&, nlohmann::json& out) { out = {v.x, v.y}; }
Vector3 Codec<Vector3>::Read(const nlohmann::json& j, const TreeRefs&) { auto f = ReadFloats(j, 3); return {f[0], f[1], f[2]}; }
void Codec<Vector3>::Write(const Vector3& v, TreeRefs&, nlohmann::json& out) { out = {v.x, v.y, v.z}; }
Vector4 Codec<Vector4>::Read(const nlohmann::json& j, const TreeRefs&) { auto f = ReadFloats(j, 4); return {f[0], f[1], f[2], f[3]}; }
void Codec<Vector4>::Write(const Vector4& v, TreeRefs&, nlohmann::json& out) { out = {v.x, v.y, v.z, v.w}; }
Quaternion Codec<Quaternion>::Read(const nlohmann::json& j, const TreeRefs&) {
    auto f = ReadFloats(j, 4);
    return {f[0], f[1], f[2], f[3]};
}
void Codec<Quaternion>::Write(const Quaternion& v, TreeRefs&, nlohmann::json& out) { out = {v.x, v.y, v.z, v.w}; }

} // namespace fieldcodec

nlohmann::json FieldEntry::get(const Component& component, TreeRefs& refs) const {
    nlohmann::json value;
    write(component, refs, value);
    return value;
}

void ComponentClass::SetField(std::string_view name, FieldEntry entry) {
    // The map's transparent comparison looks up the string_view directly, so a std::string key is
    // built only for a new field.
    auto it = fields.find(name);
    if (it == fields.end()) fields.emplace(std::string(name), std::move(entry));
    else it->second = std::move(entry);
}

ComponentFactory& ComponentFactory::Instance() {
    static ComponentFactory factory;
    return factory;
}

// Runs inside the initialisation of the static in Instance(), so the registration must use the
// factory it is given; calling Instance() from it would re-enter that initialisation.
ComponentFactory::ComponentFactory() { RegisterPlatformComponents(*this); }

ComponentClass& ComponentFactory::NewClass(std::string name, std::type_index type, std::unique_ptr<Component> (*create)(),
                                           uint8_t frameHooks) {
    mByType[type] = name;
    // A std::map keeps its elements in place, so the reference returned here stays valid for the
    // Builder while other classes are added.
    ComponentClass& cls = mClasses[name];
    // Registering a name again starts from an empty class, so no field of the earlier registration
    // remains.
    cls = ComponentClass{};
    cls.name = std::move(name);
    cls.create = create;
    cls.add = [create, frameHooks](GameObject& go) { return go.Attach(create(), frameHooks); };
    // typeid of a polymorphic reference gives the object's dynamic type, so an instance of a
    // derived class does not match.
    cls.isInstance = [type](const Component& c) { return std::type_index(typeid(c)) == type; };
    return cls;
}

void ComponentFactory::Unregister(std::string_view name) {
    auto it = mClasses.find(name);
    if (it == mClasses.end()) return;
    // This map is keyed by type, so the name has to be searched for among its values. It is done
    // before the class is erased, as `name` may be a view of that class's own key.
    std::erase_if(mByType, [&](const auto& entry) { return entry.second == name; });
    mClasses.erase(it);
}

const ComponentClass* ComponentFactory::Find(std::string_view name) const {
    auto it = mClasses.find(name);
    return it == mClasses.end() ? nullptr : &it->second;
}

const ComponentClass* ComponentFactory::ClassOf(const Component& component) const {
    // The lookup is by exact type: an unregistered class derived from a registered one gives null,
    // not its base's entry.
    auto it = mByType.find(std::type_index(typeid(component)));
    return it == mByType.end() ? nullptr : Find(it->second);
}

} // namespace plaf
