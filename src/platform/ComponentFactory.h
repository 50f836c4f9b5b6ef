// The name-keyed component factory of the asset bundles: class name -> constructor and
// field table. Every class that a template may carry registers itself here, and both the
// instantiation of a template and the copy of a live object go through these tables.
// Fields that no table lists are set by code and are not copied.
//
//   plaf::ComponentFactory::Instance().Register<Spinner>("Spinner")
//       .Field("speed", &Spinner::speed)
//       .Field("target", &Spinner::target);   // plaf::Ref<GameObject> or Ref<SomeComponent>
//
// A field value in a template is a JSON value, or a reference {"ref": "<path below the
// tree's root>"} with an optional "component": "<class name>" to an object or a component
// of the same tree.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/ObjectRef.h"

namespace plaf {

// Bad content of an asset bundle or built-in archive; the message names the bundle, the
// asset and the place.
class BundleFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reference resolution while a tree is built or copied.
class TreeRefs {
public:
    virtual ~TreeRefs() = default;
    // The object or component a reference value names; null for a JSON null. Throws
    // BundleFormatError for a reference that names nothing.
    virtual Object* Resolve(const nlohmann::json& value) const = 0;
    // The reference value for `target` (null -> JSON null).
    virtual nlohmann::json Encode(const Object* target) = 0;
};

namespace fieldcodec {

[[noreturn]] void TypeError(const char* expected);
inline bool IsRef(const nlohmann::json& j) { return j.is_object() && (j.contains("ref") || j.contains("node") || j.contains("external")); }

template <class V, class = void> struct Codec;

template <> struct Codec<bool> {
    static bool Read(const nlohmann::json& j, const TreeRefs&) {
        if (!j.is_boolean()) TypeError("a boolean");
        return j.get<bool>();
    }
    static nlohmann::json Write(bool v, TreeRefs&) { return v; }
};

template <class V> struct Codec<V, std::enable_if_t<std::is_arithmetic_v<V> && !std::is_same_v<V, bool>>> {
    static V Read(const nlohmann::json& j, const TreeRefs&) {
        if (!j.is_number()) TypeError("a number");
        if constexpr (std::is_integral_v<V>)
            if (!j.is_number_integer() && !j.is_number_unsigned()) TypeError("an integer");
        return j.get<V>();
    }
    static nlohmann::json Write(V v, TreeRefs&) { return v; }
};

template <class V> struct Codec<V, std::enable_if_t<std::is_enum_v<V>>> {
    static V Read(const nlohmann::json& j, const TreeRefs& r) {
        return static_cast<V>(Codec<std::underlying_type_t<V>>::Read(j, r));
    }
    static nlohmann::json Write(V v, TreeRefs&) { return static_cast<std::underlying_type_t<V>>(v); }
};

template <> struct Codec<std::string> {
    static std::string Read(const nlohmann::json& j, const TreeRefs&) {
        if (!j.is_string()) TypeError("a string");
        return j.get<std::string>();
    }
    static nlohmann::json Write(const std::string& v, TreeRefs&) { return v; }
};

// Fixed-size float vectors as JSON arrays.
std::vector<float> ReadFloats(const nlohmann::json& j, size_t count);
template <> struct Codec<Vector2> {
    static Vector2 Read(const nlohmann::json& j, const TreeRefs&) { auto f = ReadFloats(j, 2); return {f[0], f[1]}; }
    static nlohmann::json Write(const Vector2& v, TreeRefs&) { return {v.x, v.y}; }
};
template <> struct Codec<Vector3> {
    static Vector3 Read(const nlohmann::json& j, const TreeRefs&) { auto f = ReadFloats(j, 3); return {f[0], f[1], f[2]}; }
    static nlohmann::json Write(const Vector3& v, TreeRefs&) { return {v.x, v.y, v.z}; }
};
template <> struct Codec<Vector4> {
    static Vector4 Read(const nlohmann::json& j, const TreeRefs&) { auto f = ReadFloats(j, 4); return {f[0], f[1], f[2], f[3]}; }
    static nlohmann::json Write(const Vector4& v, TreeRefs&) { return {v.x, v.y, v.z, v.w}; }
};
template <> struct Codec<Quaternion> {
    static Quaternion Read(const nlohmann::json& j, const TreeRefs&) { auto f = ReadFloats(j, 4); return {f[0], f[1], f[2], f[3]}; }
    static nlohmann::json Write(const Quaternion& v, TreeRefs&) { return {v.x, v.y, v.z, v.w}; }
};

template <class X> struct Codec<std::vector<X>> {
    static std::vector<X> Read(const nlohmann::json& j, const TreeRefs& r) {
        if (!j.is_array()) TypeError("an array");
        std::vector<X> out;
        for (const auto& e : j) out.push_back(Codec<X>::Read(e, r));
        return out;
    }
    static nlohmann::json Write(const std::vector<X>& v, TreeRefs& r) {
        nlohmann::json out = nlohmann::json::array();
        for (const auto& e : v) out.push_back(Codec<X>::Write(e, r));
        return out;
    }
};

template <class T> struct Codec<Ref<T>> {
    static Ref<T> Read(const nlohmann::json& j, const TreeRefs& r) {
        if (j.is_null()) return {};
        if (!IsRef(j)) TypeError("a reference");
        Object* target = r.Resolve(j);
        if (!target) return {};
        if constexpr (std::is_same_v<T, GameObject>) {
            if (auto* go = dynamic_cast<GameObject*>(target)) return Ref<T>(go);
            if (auto* c = dynamic_cast<Component*>(target)) return Ref<T>(c->GetGameObject());
        } else {
            if (auto* t = dynamic_cast<T*>(target)) return Ref<T>(t);
            if (auto* go = dynamic_cast<GameObject*>(target))
                if (auto* t = go->GetComponent<T>()) return Ref<T>(t);
        }
        TypeError("a reference of the field's type");
    }
    static nlohmann::json Write(const Ref<T>& v, TreeRefs& r) { return r.Encode(v.Get()); }
};

} // namespace fieldcodec

struct FieldEntry {
    std::function<void(Component&, const nlohmann::json&, const TreeRefs&)> set;
    std::function<nlohmann::json(const Component&, TreeRefs&)> get;
    std::type_index type = typeid(void);  // the field's value type
};

struct ComponentClass {
    std::string name;
    std::function<Component*(GameObject&)> add;
    std::function<std::unique_ptr<Component>()> create;  // a detached scratch instance (checks)
    std::function<bool(const Component&)> isInstance;   // exactly this class
    std::map<std::string, FieldEntry, std::less<>> fields;
};

class ComponentFactory {
public:
    template <class T> class Builder {
    public:
        explicit Builder(ComponentClass& cls) : mClass(cls) {}
        template <class V, class B> Builder& Field(std::string name, V B::*member) {
            static_assert(std::is_base_of_v<B, T>);
            using C = fieldcodec::Codec<std::remove_cv_t<V>>;
            mClass.fields[std::move(name)] = FieldEntry{
                [member](Component& c, const nlohmann::json& j, const TreeRefs& r) {
                    static_cast<T&>(c).*member = C::Read(j, r);
                },
                [member](const Component& c, TreeRefs& r) { return C::Write(static_cast<const T&>(c).*member, r); },
                typeid(std::remove_cv_t<V>)};
            return *this;
        }
        // A field through accessors: `get(const T&)` returns the value, `set(T&, value)` stores it.
        template <class V, class Get, class Set> Builder& Property(std::string name, Get get, Set set) {
            using C = fieldcodec::Codec<V>;
            mClass.fields[std::move(name)] = FieldEntry{
                [set](Component& c, const nlohmann::json& j, const TreeRefs& r) { set(static_cast<T&>(c), C::Read(j, r)); },
                [get](const Component& c, TreeRefs& r) { return C::Write(get(static_cast<const T&>(c)), r); },
                typeid(V)};
            return *this;
        }

    private:
        ComponentClass& mClass;
    };

    static ComponentFactory& Instance();

    // Registers (or replaces) a class. T must be default-constructible.
    template <class T> Builder<T> Register(std::string name) {
        static_assert(std::is_base_of_v<Component, T>);
        ComponentClass& cls = mClasses[name];
        cls = ComponentClass{};
        cls.name = name;
        cls.add = [](GameObject& go) -> Component* { return go.AddComponent<T>(); };
        cls.create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
        cls.isInstance = [](const Component& c) { return typeid(c) == typeid(T); };
        mByType[std::type_index(typeid(T))] = name;
        return Builder<T>(cls);
    }
    void Unregister(std::string_view name);

    const ComponentClass* Find(std::string_view name) const;
    // The registered class of a live component (its exact type), or null.
    const ComponentClass* ClassOf(const Component& component) const;

private:
    ComponentFactory();
    std::map<std::string, ComponentClass, std::less<>> mClasses;
    std::map<std::type_index, std::string> mByType;
};

// Registers the platform's own component classes (called once by the factory).
void RegisterPlatformComponents(ComponentFactory& factory);

} // namespace plaf
