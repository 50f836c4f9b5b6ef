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

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/Component.h"
#include "platform/FrameHooks.h"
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

// A codec reads a field value from JSON and writes it into `out`:
//   static V Read(const nlohmann::json& j, const TreeRefs& r);
//   static void Write(const V& v, TreeRefs& r, nlohmann::json& out);
// The JSON work of the codecs below is done out of line (ComponentFactory.cpp), so that this
// header and the files that register classes need only the JSON library's declarations.

[[noreturn]] void TypeError(const char* expected);
bool IsNull(const nlohmann::json& j);
bool IsRef(const nlohmann::json& j);

// A whole number (an integer JSON value) modulo 2^64, for a cast to the field's type.
uint64_t ReadIntegerBits(const nlohmann::json& j);
float ReadFloat(const nlohmann::json& j);
double ReadDouble(const nlohmann::json& j);
void WriteInteger(int64_t v, nlohmann::json& out);
void WriteUnsigned(uint64_t v, nlohmann::json& out);
void WriteDouble(double v, nlohmann::json& out);

// The elements of a JSON array; "an array" for any other value.
size_t ArraySize(const nlohmann::json& j);
const nlohmann::json& ArrayElement(const nlohmann::json& j, size_t index);
// Makes `out` an empty array; AppendElement adds a null element and returns it.
void MakeArray(nlohmann::json& out);
nlohmann::json& AppendElement(nlohmann::json& out);
// The reference value for `target` through `r` (TreeRefs::Encode).
void WriteRef(const Object* target, TreeRefs& r, nlohmann::json& out);

template <class V, class = void> struct Codec;

template <> struct Codec<bool> {
    static bool Read(const nlohmann::json& j, const TreeRefs&);
    static void Write(bool v, TreeRefs&, nlohmann::json& out);
};

template <class V> struct Codec<V, std::enable_if_t<std::is_arithmetic_v<V> && !std::is_same_v<V, bool>>> {
    static V Read(const nlohmann::json& j, const TreeRefs&) {
        if constexpr (std::is_integral_v<V>) return static_cast<V>(ReadIntegerBits(j));
        else if constexpr (std::is_same_v<V, float>) return ReadFloat(j);
        else return static_cast<V>(ReadDouble(j));
    }
    static void Write(V v, TreeRefs&, nlohmann::json& out) {
        if constexpr (std::is_integral_v<V> && std::is_signed_v<V>) WriteInteger(v, out);
        else if constexpr (std::is_integral_v<V>) WriteUnsigned(v, out);
        else WriteDouble(v, out);
    }
};

template <class V> struct Codec<V, std::enable_if_t<std::is_enum_v<V>>> {
    static V Read(const nlohmann::json& j, const TreeRefs& r) {
        return static_cast<V>(Codec<std::underlying_type_t<V>>::Read(j, r));
    }
    static void Write(V v, TreeRefs& r, nlohmann::json& out) {
        Codec<std::underlying_type_t<V>>::Write(static_cast<std::underlying_type_t<V>>(v), r, out);
    }
};

template <> struct Codec<std::string> {
    static std::string Read(const nlohmann::json& j, const TreeRefs&);
    static void Write(const std::string& v, TreeRefs&, nlohmann::json& out);
};

// Fixed-size float vectors as JSON arrays.
std::vector<float> ReadFloats(const nlohmann::json& j, size_t count);
template <> struct Codec<Vector2> {
    static Vector2 Read(const nlohmann::json& j, const TreeRefs&);
    static void Write(const Vector2& v, TreeRefs&, nlohmann::json& out);
};
template <> struct Codec<Vector3> {
    static Vector3 Read(const nlohmann::json& j, const TreeRefs&);
    static void Write(const Vector3& v, TreeRefs&, nlohmann::json& out);
};
template <> struct Codec<Vector4> {
    static Vector4 Read(const nlohmann::json& j, const TreeRefs&);
    static void Write(const Vector4& v, TreeRefs&, nlohmann::json& out);
};
template <> struct Codec<Quaternion> {
    static Quaternion Read(const nlohmann::json& j, const TreeRefs&);
    static void Write(const Quaternion& v, TreeRefs&, nlohmann::json& out);
};

template <class X> struct Codec<std::vector<X>> {
    static std::vector<X> Read(const nlohmann::json& j, const TreeRefs& r) {
        const size_t count = ArraySize(j);
        std::vector<X> out;
        for (size_t i = 0; i < count; ++i) out.push_back(Codec<X>::Read(ArrayElement(j, i), r));
        return out;
    }
    static void Write(const std::vector<X>& v, TreeRefs& r, nlohmann::json& out) {
        MakeArray(out);
        for (const auto& e : v) Codec<X>::Write(e, r, AppendElement(out));
    }
};

template <class T> struct Codec<Ref<T>> {
    static Ref<T> Read(const nlohmann::json& j, const TreeRefs& r) {
        if (IsNull(j)) return {};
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
    static void Write(const Ref<T>& v, TreeRefs& r, nlohmann::json& out) { WriteRef(v.Get(), r, out); }
};

} // namespace fieldcodec

struct FieldEntry {
    std::function<void(Component&, const nlohmann::json&, const TreeRefs&)> set;
    std::function<void(const Component&, TreeRefs&, nlohmann::json&)> write;  // the value into `out`
    std::type_index type = typeid(void);  // the field's value type

    // The field's value of `component` as JSON.
    nlohmann::json get(const Component& component, TreeRefs& refs) const;
};

namespace fieldcodec {

// A data member pointer kept as bytes, with a plain function that applies it: the code that
// reads and writes a field's value is then compiled once per value type, not once per class
// and field (a window's registration sets some ten fields of the same few types).
struct MemberBytes {
    unsigned char bytes[sizeof(int Component::*)];
};

template <class M> void StoreMember(M member, MemberBytes& out) {
    static_assert(sizeof(M) == sizeof(out.bytes) && std::is_trivially_copyable_v<M>);
    std::memcpy(out.bytes, &member, sizeof(M));
}

template <class M> M LoadMember(const MemberBytes& in) {
    M member;
    std::memcpy(&member, in.bytes, sizeof(M));
    return member;
}

// The field of `c` that a member of the component class B names.
template <class B, class V> V& BaseMember(Component& c, const MemberBytes& m) {
    return static_cast<B&>(c).*LoadMember<V B::*>(m);
}

// The same for a member of a base B that is no component, reached through the class T.
template <class T, class B, class V> V& ClassMember(Component& c, const MemberBytes& m) {
    return static_cast<B&>(static_cast<T&>(c)).*LoadMember<V B::*>(m);
}

template <class V> struct MemberAccess {
    V& (*field)(Component&, const MemberBytes&);
    MemberBytes member;
};

} // namespace fieldcodec

struct ComponentClass {
    std::string name;
    std::function<Component*(GameObject&)> add;
    std::function<std::unique_ptr<Component>()> create;  // a detached scratch instance (checks)
    std::function<bool(const Component&)> isInstance;   // exactly this class
    std::map<std::string, FieldEntry, std::less<>> fields;

    // Adds or replaces the field `name`.
    void SetField(std::string_view name, FieldEntry entry);
};

namespace fieldcodec {

// The field `name` of `cls` through `a`; compiled once per value type in a file.
template <class V> void AddMemberField(ComponentClass& cls, std::string_view name, MemberAccess<V> a) {
    // Writing only reads the field: the access is shared with the setter.
    cls.SetField(name, FieldEntry{[a](Component& c, const nlohmann::json& j, const TreeRefs& r) { a.field(c, a.member) = Codec<V>::Read(j, r); },
                                  [a](const Component& c, TreeRefs& r, nlohmann::json& out) {
                                      Codec<V>::Write(a.field(const_cast<Component&>(c), a.member), r, out);
                                  },
                                  typeid(V)});
}

} // namespace fieldcodec

class ComponentFactory {
public:
    template <class T> class Builder {
    public:
        explicit Builder(ComponentClass& cls) : mClass(cls) {}
        template <class V, class B> Builder& Field(std::string_view name, V B::*member) {
            static_assert(std::is_base_of_v<B, T>);
            fieldcodec::MemberBytes bytes;
            fieldcodec::StoreMember(member, bytes);
            // A field of a component base class is reached from the component without naming T,
            // so its code is shared by every class that derives from that base.
            if constexpr (std::is_base_of_v<Component, B>)
                fieldcodec::AddMemberField<V>(mClass, name, {&fieldcodec::BaseMember<B, V>, bytes});
            else
                fieldcodec::AddMemberField<V>(mClass, name, {&fieldcodec::ClassMember<T, B, V>, bytes});
            return *this;
        }
        // A field through accessors: `get(const T&)` returns the value, `set(T&, value)` stores it.
        template <class V, class Get, class Set> Builder& Property(std::string_view name, Get get, Set set) {
            using C = fieldcodec::Codec<V>;
            mClass.SetField(name, FieldEntry{
                [set](Component& c, const nlohmann::json& j, const TreeRefs& r) { set(static_cast<T&>(c), C::Read(j, r)); },
                [get](const Component& c, TreeRefs& r, nlohmann::json& out) { C::Write(get(static_cast<const T&>(c)), r, out); },
                typeid(V)});
            return *this;
        }

    private:
        ComponentClass& mClass;
    };

    static ComponentFactory& Instance();

    // Registers (or replaces) a class. T must be default-constructible.
    template <class T> Builder<T> Register(std::string name) {
        static_assert(std::is_base_of_v<Component, T>);
        constexpr auto hooks = static_cast<uint8_t>(FrameHooksOf<T>() | FixedFrameHookOf<T>() | RenderHookOf<T>());
        return Builder<T>(NewClass(std::move(name), typeid(T), &Create<T>, hooks));
    }
    void Unregister(std::string_view name);

    const ComponentClass* Find(std::string_view name) const;
    // The registered class of a live component (its exact type), or null.
    const ComponentClass* ClassOf(const Component& component) const;

private:
    ComponentFactory();
    template <class T> static std::unique_ptr<Component> Create() { return std::make_unique<T>(); }
    // A class `name` of the C++ type `type` with no fields yet, replacing one of that name.
    // Only `create` is compiled for each class; adding to an object goes through it.
    ComponentClass& NewClass(std::string name, std::type_index type, std::unique_ptr<Component> (*create)(), uint8_t frameHooks);
    std::map<std::string, ComponentClass, std::less<>> mClasses;
    std::map<std::type_index, std::string> mByType;
};

// Registers the platform's own component classes (called once by the factory).
void RegisterPlatformComponents(ComponentFactory& factory);

} // namespace plaf
