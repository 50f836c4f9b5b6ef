// Declarative types of the patch-added classes, for authoring tools and patches. Nothing
// in the program reads their fields except CanAddPachuAttribute's Name (the template
// binder's authoring step).
//
// C++ has no attributes to read at run time, so a class carries a marker by registration:
//   CanAddPachuAttribute::Mark<MyDevWindow>({"MyWindow", 1, false});
//   AddedPachuNoBaseMethodExtender::Mark<MyDevWindow>("Open");
// A marker belongs to exactly the class it was registered for; subclasses do not inherit it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>

namespace Pachu::Extender {

// Marks a class written during development as an ordinary component as the patch-added
// class of that name.
class CanAddPachuAttribute {
public:
    CanAddPachuAttribute(std::string name, uint8_t prepareCount, bool isDbClass)
        : Name(std::move(name)), PrepareCount(prepareCount), IsDbClass(isDbClass) {}

    std::string Name;
    uint8_t PrepareCount = 0;
    bool IsDbClass = false;

    template <class T> static void Mark(CanAddPachuAttribute attribute) { Mark(typeid(T), std::move(attribute)); }
    static void Mark(const std::type_info& type, CanAddPachuAttribute attribute);
    static void Unmark(const std::type_info& type);
    // The marker of exactly that class, or null.
    static const CanAddPachuAttribute* Of(const std::type_info& type);
};

// Marks a method: the method it marks does not let the base operation run.
struct AddedPachuNoBaseMethodAttribute {};

// A method of a class, by name (the key rule of the forwarders: one name, every overload).
struct PachuMethodRef {
    std::type_index type;
    std::string name;
};

class AddedPachuNoBaseMethodExtender {
public:
    template <class T> static void Mark(std::string methodName) { Mark(PachuMethodRef{typeid(T), std::move(methodName)}); }
    static void Mark(const PachuMethodRef& method);
    // True exactly when the method carries AddedPachuNoBaseMethodAttribute.
    static bool IsMethodNoBaseMethod(const PachuMethodRef& method);
};

class Pachu_Extender_TableInfo {
public:
    Pachu_Extender_TableInfo(uint64_t key, uint8_t instanceKey) : mKey(key), mInstanceKey(instanceKey) {}
    uint64_t Key() const { return mKey; }
    uint8_t InstanceKey() const { return mInstanceKey; }

private:
    uint64_t mKey;
    uint8_t mInstanceKey;
};

} // namespace Pachu::Extender
