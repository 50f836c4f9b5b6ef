// The host API handed to hot-fix patches (HotFixHostApi.h): the log line of version 1 and
// the registry of patch-added classes of version 2, with the value conversion at the
// boundary (HotFixValue <-> std::any), the object handles and the thread check.
#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <typeinfo>

#include "hotfix/HotFixHostApi.h"

namespace Pachu::Extender {

// The API for the patches loaded on this thread: calls from any other thread are refused.
const HotFixHostApi& HostApiForThisThread();

// An enumeration that crosses the boundary as HOTFIX_VALUE_ENUM under `name`. FormType and
// FUNC_FORM_ARG are known from the start.
class PachuEnums {
public:
    using ToInt = int64_t (*)(const std::any&);
    using FromInt = std::any (*)(int64_t);

    template <class E> static void Register(const std::string& name) { Register(typeid(E), name, &ToIntOf<E>, &FromIntOf<E>); }
    static void Register(const std::type_info& type, const std::string& name, ToInt toInt, FromInt fromInt);

    template <class E> static int64_t ToIntOf(const std::any& v) { return static_cast<int64_t>(std::any_cast<E>(v)); }
    template <class E> static std::any FromIntOf(int64_t i) { return std::any(static_cast<E>(i)); }
};

} // namespace Pachu::Extender
