// The scalar codec registry: one read slot and one write slot per scalar type. The
// container operations of BinaryHelper read and write every element through it.
#pragma once

#include "data/DataErrors.h"

class NetBuffer;

class GenericBinaryHelper {
public:
    template <class T> using From = void (*)(T& entity, NetBuffer& buffer);
    template <class T> using To = void (*)(const T& entity, NetBuffer& buffer);

    // The per-type entry. Both slots stay empty until DoInit fills them; any type can be
    // named here, so an element type outside the registry fails at run time.
    template <class T> struct Specializer {
        static inline GenericBinaryHelper::From<T> From = nullptr;
        static inline GenericBinaryHelper::To<T> To = nullptr;
        // The read DoInit puts in the slot: the one the container reads may do in bulk.
        static inline GenericBinaryHelper::From<T> BuiltInFrom = nullptr;

        static bool HoldsBuiltInFrom() { return From != nullptr && From == BuiltInFrom; }

        static void CallFrom(T& entity, NetBuffer& buffer) {
            if (!From) throw NotImplementedError();
            From(entity, buffer);
        }
        static void CallTo(const T& entity, NetBuffer& buffer) {
            if (!To) throw NotImplementedError();
            To(entity, buffer);
        }
    };

    // Fills the 14 scalar entries (char8, bool, float32, float64, int8, uint8, int16,
    // uint16, int32, uint32, int64, uint64, string, bytes): every From slot in that order,
    // then every To slot. Runs once on the main thread before anything is decoded.
    static void DoInit();
    // Empties the 14 entries again (tests of the registry's absence).
    static void Clear();
};
