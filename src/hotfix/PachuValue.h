// Untyped values of the patch-added classes: arguments, results and field values cross the
// registry as std::any.
//   - value kinds exactly as they are: bool, the 8- to 64-bit integers, float, double,
//     std::string, each enumeration as its own type;
//   - records as std::shared_ptr (list records as std::shared_ptr<UIItemData>);
//   - scene objects and components as plaf::Ref<plaf::Object>;
//   - null as an empty std::any.
// Box() gives these forms. PachuCast<T>() reads one back: a value kind must be held exactly
// (null or another kind throws PachuTypeError); a reference type gives null for null, the
// object when it is of the type or a subtype, and throws for anything else.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/ObjectRef.h"
#include "ui/UIItemData.h"

namespace Pachu::Extender {

using PachuValues = std::vector<std::any>;

// An error raised by patch code or by the registry; the message is what is logged.
class PachuError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A value that is not of the kind or type asked for.
class PachuTypeError : public PachuError {
public:
    using PachuError::PachuError;
};

// "null" or the type name of what `value` holds.
std::string HeldTypeName(const std::any& value);

namespace detail {

template <class T> struct IsSharedPtr : std::false_type {};
template <class T> struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
template <class T> struct IsRef : std::false_type {};
template <class T> struct IsRef<plaf::Ref<T>> : std::true_type {};

// The scene object or component a value refers to; `isReference` is false for a value
// that is no object reference. Null for a destroyed object.
plaf::Object* HeldObject(const std::any& value, bool& isReference);

[[noreturn]] void ThrowTypeError(const std::any& value, const std::type_info& wanted);

} // namespace detail

// --- boxing ---

template <class T> std::any Box(T value) {
    if constexpr (std::is_pointer_v<T> && std::is_base_of_v<plaf::Object, std::remove_cv_t<std::remove_pointer_t<T>>>) {
        return value ? std::any(plaf::Ref<plaf::Object>(const_cast<std::remove_cv_t<std::remove_pointer_t<T>>*>(value)))
                     : std::any();
    } else if constexpr (detail::IsRef<T>::value) {
        plaf::Object* object = value.Get();
        return object ? std::any(plaf::Ref<plaf::Object>(object)) : std::any();
    } else if constexpr (detail::IsSharedPtr<T>::value) {
        using E = typename T::element_type;
        if (!value) return {};
        if constexpr (std::is_base_of_v<CodeShare::UIItemData, E>)
            return std::any(std::static_pointer_cast<CodeShare::UIItemData>(value));
        else
            return std::any(std::move(value));
    } else if constexpr (std::is_same_v<T, const char*>) {
        return value ? std::any(std::string(value)) : std::any();
    } else {
        return std::any(std::move(value));
    }
}

// --- reading back ---

template <class T> T PachuCast(const std::any& value) {
    if constexpr (std::is_same_v<T, std::any>) {
        return value;
    } else if constexpr (detail::IsRef<T>::value) {
        if (const T* exact = std::any_cast<T>(&value)) return *exact;
        if (!value.has_value()) return T{};
        bool isReference = false;
        plaf::Object* object = detail::HeldObject(value, isReference);
        if (!isReference) detail::ThrowTypeError(value, typeid(T));
        if (!object) return T{};
        using E = std::remove_pointer_t<decltype(std::declval<T>().Get())>;
        if (auto* typed = dynamic_cast<E*>(object)) return T(typed);
        detail::ThrowTypeError(value, typeid(T));
    } else if constexpr (detail::IsSharedPtr<T>::value) {
        using E = typename T::element_type;
        if (!value.has_value()) return T{};
        if (const T* exact = std::any_cast<T>(&value)) return *exact;
        if constexpr (std::is_base_of_v<CodeShare::UIItemData, E>) {
            if (const auto* record = std::any_cast<std::shared_ptr<CodeShare::UIItemData>>(&value)) {
                if (!*record) return T{};
                if (T typed = std::dynamic_pointer_cast<E>(*record)) return typed;
            }
        }
        detail::ThrowTypeError(value, typeid(T));
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!value.has_value()) return std::string();
        if (const std::string* text = std::any_cast<std::string>(&value)) return *text;
        detail::ThrowTypeError(value, typeid(T));
    } else {
        // A value kind (bool, number, enumeration) or another value type: exactly that type.
        if (const T* exact = std::any_cast<T>(&value)) return *exact;
        detail::ThrowTypeError(value, typeid(T));
    }
}

} // namespace Pachu::Extender
