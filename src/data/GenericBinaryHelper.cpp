/*
 * Fills and empties the scalar registry with thin wrappers round BinaryHelper's reads and writes.
 * Captureless lambdas become the plain function pointers the slots hold, and one type list drives
 * both DoInit and Clear, so the two cover the same types.
 */
#include "data/GenericBinaryHelper.h"

#include <string>

#include "data/BinaryHelper.h"

namespace {

template <class T> void BindFrom() {
    GenericBinaryHelper::Specializer<T>::From = [](T& entity, NetBuffer& buffer) {
        BinaryHelper::ReadFromBuffer(entity, buffer);
    };
    // Keeping the same pointer makes HoldsBuiltInFrom true until someone replaces From.
    GenericBinaryHelper::Specializer<T>::BuiltInFrom = GenericBinaryHelper::Specializer<T>::From;
}

template <class T> void BindTo() {
    GenericBinaryHelper::Specializer<T>::To = [](const T& entity, NetBuffer& buffer) {
        BinaryHelper::WriteToBuffer(entity, buffer);
    };
}

template <class... Ts> void BindAll() {
    (BindFrom<Ts>(), ...);
    (BindTo<Ts>(), ...);
}

template <class... Ts> void ClearAll() {
    ((GenericBinaryHelper::Specializer<Ts>::From = nullptr, GenericBinaryHelper::Specializer<Ts>::To = nullptr),
     ...);
}

// The registry's types in their fixed order.
#define GENERIC_SCALAR_TYPES \
    char16_t, bool, float, double, int8_t, uint8_t, int16_t, uint16_t, int32_t, uint32_t, int64_t, uint64_t, \
        std::string, Bytes

} // namespace

void GenericBinaryHelper::DoInit() { BindAll<GENERIC_SCALAR_TYPES>(); }

void GenericBinaryHelper::Clear() { ClearAll<GENERIC_SCALAR_TYPES>(); }
