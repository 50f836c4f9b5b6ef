// The argument bag handed to a window before it opens.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>

namespace CodeShare {

// Declared ahead so that the pointer alias exists for the member of the same type inside the
// class.
class FormParamter;
using FormParamterPtr = std::shared_ptr<FormParamter>;

// Carries up to six untyped arguments plus the name and arguments of a sub-window. The
// constructors fill only the arguments and the sub-window pair; the str and n fields are set by
// hand afterwards.
class FormParamter {
public:
    // ArgAs needs the exact stored type. A literal 3 is stored as int, so ArgAs<uint32_t> gives
    // null; a literal "abc" is stored as const char*, so ArgAs<std::string> gives null too.
    std::any mArg0, mArg1, mArg2, mArg3, mArg4, mArg5;
    std::string mSubFormName;
    // Shared ownership lets bags nest to any depth, but a bag that reaches itself through this
    // pointer would never be freed.
    FormParamterPtr mSubFormParamter;
    std::string strFormName;
    std::string strFormSubName;
    std::string strFormChildName;
    uint32_t nFormSubIndex = 0;
    uint32_t nFormChildIndex = 0;
    int32_t nExtValue = 0;

    FormParamter() = default;
    explicit FormParamter(std::any a0) : mArg0(std::move(a0)) {}
    FormParamter(std::any a0, std::any a1) : mArg0(std::move(a0)), mArg1(std::move(a1)) {}
    FormParamter(std::any a0, std::any a1, std::any a2)
        : mArg0(std::move(a0)), mArg1(std::move(a1)), mArg2(std::move(a2)) {}
    FormParamter(std::any a0, std::any a1, std::any a2, std::any a3)
        : mArg0(std::move(a0)), mArg1(std::move(a1)), mArg2(std::move(a2)), mArg3(std::move(a3)) {}
    FormParamter(std::any a0, std::any a1, std::any a2, std::any a3, std::any a4)
        : mArg0(std::move(a0)), mArg1(std::move(a1)), mArg2(std::move(a2)), mArg3(std::move(a3)), mArg4(std::move(a4)) {}
    FormParamter(std::any a0, std::any a1, std::any a2, std::any a3, std::any a4, std::any a5)
        : mArg0(std::move(a0)), mArg1(std::move(a1)), mArg2(std::move(a2)), mArg3(std::move(a3)), mArg4(std::move(a4)),
          mArg5(std::move(a5)) {}
    // Competes with the constructor of three std::any. A FormParamterPtr as third argument matches
    // exactly here and selects this one; with an int there, the call goes to the other.
    FormParamter(std::any a0, std::string subFormName, FormParamterPtr subFormParamter)
        : mArg0(std::move(a0)), mSubFormName(std::move(subFormName)), mSubFormParamter(std::move(subFormParamter)) {}
    FormParamter(std::any a0, std::any a1, std::string subFormName, FormParamterPtr subFormParamter)
        : mArg0(std::move(a0)), mArg1(std::move(a1)), mSubFormName(std::move(subFormName)),
          mSubFormParamter(std::move(subFormParamter)) {}
    FormParamter(std::string subFormName, FormParamterPtr subFormParamter)
        : mSubFormName(std::move(subFormName)), mSubFormParamter(std::move(subFormParamter)) {}
};

// The argument at `value` as T, or null when it is empty or of another type.
template <class T> const T* ArgAs(const std::any& value) { return std::any_cast<T>(&value); }

} // namespace CodeShare
